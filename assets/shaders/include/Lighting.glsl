// The one lighting model of both paths.
@include include/Common.glsl

struct Surface {
  vec3 albedo;
  vec3 specular;
  float gloss;
  vec3 normal;
  vec3 emission;
};

vec3 Ambient(vec3 normal) {
  return ambient_side.rgb + (ambient_up.rgb - ambient_side.rgb) * max(normal.y, 0.0) +
         (ambient_side.rgb - ambient_down.rgb) * min(normal.y, 0.0);
}

// Rises quickly from the terminator, so that walls in a grazing sun still read as lit.
float SunFacing(vec3 normal) {
  float facing = max(dot(normal, sun_direction.xyz), 0.0);
  return facing * (1.3 - 0.45 * facing);
}

// Rolls the brightest colours off instead of clipping them.
vec3 Shoulder(vec3 color) {
  vec3 over = clamp(color - 0.8, 0.0, 0.4);
  return min(color, 1.2) - over * over * 1.25;
}

// place: offset, 1 / range. light: amount, sharpness of the cone's edge. cone: axis, cosine of half its angle.
vec3 LocalLight(vec4 place, vec4 light, vec4 cone, vec3 offset, vec3 normal) {
  vec3 to_light = place.xyz - offset;
  float squared = dot(to_light, to_light) + 1e-4;
  vec3 direction = to_light * inversesqrt(squared);
  float reached = squared * place.w * place.w;
  float falloff = Square(max(1.0 - reached, 0.0)) / (1.0 + 8.0 * reached);
  float beam = Square(Saturate((-dot(direction, cone.xyz) - cone.w) * light.w));
  // Wrapped a little: headlights only graze the road, and should still light it.
  return light.rgb * (falloff * beam * Saturate(dot(normal, direction) * 0.8 + 0.2));
}

// A forward picture's alpha just short of one marks leaves, which take a lamp's light through and round a crown rather
// than facet by facet: the lamps that brighten the finished picture see only the facets, in its depth.
const float kLeafyMark = 2.0 / 255.0;

// However many lamps shine on a surface, their light comes to less than kMostLamplight, so that paving under
// headlamps keeps its colour and grain instead of turning white. Up to kLamplightKnee it is left as it is, and the
// light keeps its own colour: a street lamp's stays warm.
const float kLamplightKnee = 0.6, kMostLamplight = 1.2;

vec3 Lamplight(vec3 sum) {
  const float kRoom = kMostLamplight - kLamplightKnee;
  float most = max(sum.r, max(sum.g, sum.b)), over = max(most - kLamplightKnee, 0.0);
  return sum * ((min(most, kLamplightKnee) + over * kRoom / (over + kRoom)) / max(most, 1e-4));
}

// Whether lamps reach what is drawn: compiled in, or told with each draw where one program serves both.
#if !defined(LOCAL_LIGHTS)
#define LAMPS_REACH false
#elif defined(BRANCHES)
#define LAMPS_REACH (_Branches.x > 0.5)
#else
#define LAMPS_REACH true
#endif

#ifdef FRAGMENT
vec3 ForwardLights(vec3 offset, vec3 normal) {
  vec3 sum = vec3(0.0);
#ifdef LOCAL_LIGHTS
  if (LAMPS_REACH) {
    sum += LocalLight(lights[0], lights[1], lights[2], offset, normal);
    sum += LocalLight(lights[3], lights[4], lights[5], offset, normal);
    sum = Lamplight(sum);
  }
#endif
  return sum;
}

#ifdef SHADOWS
uniform sampler2DShadow _ShadowMap;

float Sunlit(vec3 offset, vec3 normal) {
  float distance = length(offset);
  bvec3 beyond = greaterThan(vec3(distance), cascade_ends.xyz);
  vec4 window = beyond.z ? cascade_windows[3] : beyond.y ? cascade_windows[2] : beyond.x ? cascade_windows[1] : cascade_windows[0];
  float texel = beyond.z ? cascade_texels.w : beyond.y ? cascade_texels.z : beyond.x ? cascade_texels.y : cascade_texels.x;
  vec3 point = vec4(offset + normal * (texel * 1.2), 1.0) * mat3x4(shadow_rows[0], shadow_rows[1], shadow_rows[2]);
  point.xy = point.xy * window.xy + window.zw;
#ifdef SOFT_SHADOWS
  vec3 a = vec3(shadow_terms.xy * vec2(0.8, 0.35), 0.0), b = vec3(shadow_terms.xy * vec2(-0.35, 0.8), 0.0);
  float lit = 0.25 * (texture(_ShadowMap, point + a) + texture(_ShadowMap, point - a) +
                      texture(_ShadowMap, point + b) + texture(_ShadowMap, point - b));
#else
  float lit = texture(_ShadowMap, point);
#endif
  return mix(1.0, lit, sun_direction.w * Saturate(5.0 - 5.0 * distance * shadow_terms.z));
}
#else
float Sunlit(vec3 offset, vec3 normal) { return 1.0; }
#endif

uniform sampler2D _SkyReflection;

// The light that comes from a direction: the sky above, the dim street below.
vec3 Surroundings(vec3 direction) {
#if DETAIL >= 300
  vec3 sky = textureLod(_SkyReflection, direction.xz / (1.0 + abs(direction.y)) * 0.5 + 0.5, 0.0).rgb;
#else
  vec3 sky = mix(fog_color.rgb, sky_zenith.rgb, sqrt(abs(direction.y)));
#endif
  return mix(ambient_down.rgb * 0.7, sky * sky, Saturate(direction.y * 9.0 + 0.9)) * sky_zenith.w;
}

// What a glossy surface mirrors. `share` is how much of the light it takes from the diffuse part.
vec3 Reflection(Surface surface, vec3 offset, float sunlit, out vec3 share) {
  vec3 view = eye_forward.w > 0.0 ? normalize(offset) : eye_forward.xyz;
  vec3 mirrored = reflect(view, surface.normal);
  float polish = surface.gloss * surface.gloss;
  float grazing = Square(Square(1.0 - abs(dot(view, surface.normal))));
  share = mix(surface.specular * surface.specular, vec3(1.0), grazing * polish * 0.7);

  float sharpness = 3.0 + 700.0 * polish * polish * polish;
  float glint = 0.12 * sharpness / Square(1.0 + sharpness * (1.0 - dot(mirrored, sun_direction.xyz)));
  return share * (mix(ambient_side.rgb, Surroundings(mirrored), surface.gloss) + sun_light.rgb * (glint * sunlit));
}

vec3 Shade(Surface surface, vec3 offset, float sunlit, vec3 local_light) {
  float facing = SunFacing(surface.normal);
  vec3 light = Ambient(surface.normal) + sun_light.rgb * (facing * sunlit) + local_light;
  vec3 sum = surface.albedo * surface.albedo * light;
#ifdef GLOSSY
  vec3 share;
  vec3 mirrored = Reflection(surface, offset, sunlit * Saturate(facing * 8.0), share);
  sum = sum * (1.0 - share * 0.7) + mirrored;
#endif
  return Shoulder(sqrt(sum + surface.emission * surface.emission));
}

#ifdef PASS_DEFERRED
layout(location = 0) out vec4 o_albedo;    // a: 1 where shadows fall.
layout(location = 1) out vec4 o_specular;  // a: roughness.
layout(location = 2) out vec4 o_normal;
layout(location = 3) out vec4 o_emission;
#endif
#endif
