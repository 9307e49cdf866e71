// The deferred path's lighting: VOLUMES sums up the point and spot lights, SCENE shades every covered pixel.
// BRIGHTEN adds to a finished forward picture the light of the lamps that its passes had no room for.
#if DETAIL >= 200
#define GLOSSY
#endif
@include include/Lighting.glsl
@property _Fog 1 -> FOGGED
@property _Occlusion texture -> OCCLUDED  // At half size: how much darker each crease is, in alpha.
@pass VOLUMES blend=add depth_test=nearer depth_write=off
@pass VOLUMES_AROUND_EYE blend=add cull=front depth_test=farther depth_write=off
@pass SCENE depth_test=farther depth_write=off
@pass BRIGHTEN blend=add depth_test=nearer depth_write=off
@pass BRIGHTEN_AROUND_EYE blend=add cull=front depth_test=farther depth_write=off

// The sum is kept in 0..1 as a share of this much light.
const float kMaxLocalLight = 3.0;

uniform sampler2D _SurfaceAlbedo, _SurfaceSpecular, _SurfaceNormal, _SurfaceEmission, _LocalLight, _Occlusion;
uniform sampler2D _ForwardPicture;  // A copy of what BRIGHTEN adds to.

flat VARYING vec4 v_place;
flat VARYING vec4 v_light;
flat VARYING vec4 v_cone;

#if defined(PASS_BRIGHTEN) || defined(PASS_BRIGHTEN_AROUND_EYE)
#define BRIGHTENING
#endif
#if defined(PASS_VOLUMES) || defined(PASS_VOLUMES_AROUND_EYE) || defined(BRIGHTENING)
#define VOLUME
#endif

#if defined(VERTEX) && defined(VOLUME)
// As the dome's mesh is made: its segments round the axis and its rings, and the cosine below which a spot takes the
// ball of a point light.
const float kDomeSegments = 16.0, kDomeRings = 4.0, kDomeCone = 0.1;

void main() {
  v_place = a_row0;
  v_light = a_row1;
  v_cone = a_row2;
  // Round a point light, a ball of at least its range. Round a spot, a cone from the lamp as wide as its beam and capped
  // by that ball: its rim is widened until the flat faces of the cone touch the beam's edge, and the whole is pushed out
  // until those of the cap clear the ball.
  float range = 1.0 / v_place.w;
  vec3 corner = a_position * 2.0;
  if (v_cone.w > kDomeCone) {
    float half_step = 3.14159265 / kDomeSegments;
    float rim = atan(sqrt(1.0 - v_cone.w * v_cone.w) / (v_cone.w * cos(half_step)));
    float polar = a_position.z * rim;
    float reach = 1.0 / (cos(half_step) * cos(rim / (2.0 * kDomeRings)));
    corner = a_position.z < 0.0 ? vec3(0.0) : vec3(a_position.xy * sin(polar), cos(polar)) * reach;
  }
  vec3 right = normalize(cross(abs(v_cone.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(0.0, 0.0, 1.0), v_cone.xyz));
  gl_Position = ToClip(v_place.xyz + mat3(right, cross(v_cone.xyz, right), v_cone.xyz) * corner * range);
}
#elif defined(VERTEX)
void main() { gl_Position = FullScreen(); }
#else
out vec4 o_color;

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  float depth = SceneDepth(pixel);
  vec3 offset = ViewRay(gl_FragCoord.xy * target_size.zw * 2.0 - 1.0) * depth;
#ifdef BRIGHTENING
  // The surface's slope from the depth beside it, facing the eye.
  vec3 normal = normalize(cross(dFdx(offset), dFdy(offset)));
  normal = dot(normal, offset) > 0.0 ? -normal : normal;
  vec4 picture = texelFetch(_ForwardPicture, pixel, 0);
  // Leaves take three quarters of the light that a face turned to the lamp would, whichever way they face, as the
  // crown's own passes light them: by their faces in the depth a crown would come out in lit and black plates.
  float leafy = step(picture.a, 1.0 - kLeafyMark * 0.5);
  normal = leafy > 0.0 ? normalize(v_place.xyz - offset) : normal;
  vec3 light = LocalLight(v_place, v_light, v_cone, offset, normal) * (1.0 - 0.25 * leafy);
  if (max(light.r, max(light.g, light.b)) < 1e-3) discard;
  // What lit the pixel, the ambient light, the moon and the lamps of the forward passes, and so how light the surface
  // is: taken for the ambient light alone, a road in the player's own beams read as white, and others' beams over them
  // turned it cream. What is brighter than white would be shines by itself, as a lit window does, and the lamp adds
  // the less to it the brighter it is. Lamps are near, and their light is added as if there were no fog.
  vec3 own = picture.rgb;
  vec3 lit_by = Ambient(normal) + sun_light.rgb * SunFacing(normal) + ForwardLights(offset, normal);
  vec3 lightness = own * own / max(lit_by, 1e-3);
  light = Lamplight(light);
  light *= min(lightness, 1.0) * Saturate(2.0 - max(lightness.r, max(lightness.g, lightness.b)));
  o_color = vec4(sqrt(own * own + light) - own, 0.0);
#elif defined(VOLUME)
  // Leaves, whose normal has an alpha of zero, take three quarters of what a face turned to the lamp would, whichever
  // way they face, as the lamps that brighten a forward picture light them.
  vec4 stored = texelFetch(_SurfaceNormal, pixel, 0);
  float leafy = step(stored.a, 0.5);
  vec3 normal = leafy > 0.0 ? normalize(v_place.xyz - offset) : normalize(stored.xyz - 0.5);
  o_color = vec4(LocalLight(v_place, v_light, v_cone, offset, normal) * ((1.0 - 0.25 * leafy) / kMaxLocalLight), 0.0);
#else
  vec4 stored = texelFetch(_SurfaceNormal, pixel, 0);
  vec3 normal = normalize(stored.xyz - 0.5);
  vec4 albedo = texelFetch(_SurfaceAlbedo, pixel, 0), specular = texelFetch(_SurfaceSpecular, pixel, 0);
  Surface surface = Surface(albedo.rgb, specular.rgb, 1.0 - specular.a, normal, texelFetch(_SurfaceEmission, pixel, 0).rgb);
  vec3 local_light = vec3(0.0);
#ifdef LOCAL_LIGHTS
  if (LAMPS_REACH) local_light = Lamplight(texelFetch(_LocalLight, pixel, 0).rgb * kMaxLocalLight);
#endif
  o_color = vec4(Shade(surface, offset, mix(1.0, Sunlit(offset, normal), albedo.a), local_light), 1.0);
#ifdef FOGGED
  o_color.rgb = Fogged(o_color.rgb, depth);
#endif
#ifdef OCCLUDED
  // Between four texels, the filter takes their plain average. The sums are those of darkening a picture kept in eight
  // bits, as it was when the creases were a pass of their own.
  vec2 size = vec2(textureSize(_Occlusion, 0));
  float crease = textureLod(_Occlusion, floor(gl_FragCoord.xy * target_size.zw * size + 0.5) / size, 0.0).a;
  // Leaves keep only a quarter of it, as on the forward path, or each lobe of a crown wears a dark seam round it.
  crease *= 1.0 - 0.75 * step(stored.a, 0.5);
  vec3 lit = floor(clamp(o_color.rgb, 0.0, 1.0) * 255.0 + 0.5);
  o_color.rgb = floor(lit * (255.0 - floor(crease * 255.0 + 0.5)) / 255.0 + 0.5) / 255.0;
#endif
#endif
}
#endif
