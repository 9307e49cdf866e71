// The body of every lit shader. The including file may define BLENDED, DAMAGE and LAMP, and declares the passes.
@property _Color 1 1 1 1
@property _Main texture -> TEXTURED
@property _Main_Tiling 1 1 0 0
@property _Gloss 0 -> HAS_GLOSS
@property _Mettalic 0 -> HAS_METAL
@property _GlossMask 0 -> GLOSS_MASK
@property _Emission 0 0 0 1 -> HAS_EMISSION
@property _NightEmission 0 0 0 1 -> HAS_NIGHT_EMISSION
@property _Cutoff 0 -> CUT_OUT
@property _clamp 0 0 0 0 -> HAS_HOLE
@property _Crisp 0 -> CRISP  // 1: seen close, the texels keep their edges, as a facade's windows and bricks need.
@global _Night -> NIGHT with HAS_NIGHT_EMISSION
@property _EmissionMap texture -> EMISSION_MAP with HAS_EMISSION|NIGHT
// Rows of the texture, v from x to y, whose night light falls on the surface instead of shining from it, as a lamp lights
// a shop's sign; z: the share of it that the surface gives back.
@property _Floodlit 0 0 0 0 -> FLOODLIT with EMISSION_MAP
// 1: the main texture's alpha is one less how much of the night's light shows, so that a pane's frame and the goods
// behind it keep their edges however coarse the night's map is.
@property _PaneMask 0 -> PANE_MASK with EMISSION_MAP
// The colour of the letters of the signs, in the rows that _Floodlit gives: there the texture is the bare board, and its
// alpha how far each texel lies outside the letters, a half on their edge.
@property _Letters 0 0 0 0 -> SIGN_LETTERS with TEXTURED
// 1: leaves, which a lamp lights through and round a crown, whichever way each of its faces turns.
@property _Leafy 0

// The deferred pass reads gloss, metal and the gloss mask as the values they are, zero or not: that costs it a few sums
// a pixel, and spares a program for each mix of them. Opaque.glsl leaves them out of its features.
#if (defined(HAS_GLOSS) || defined(HAS_METAL) || defined(PASS_DEFERRED)) && DETAIL >= 200
#define GLOSSY
#endif
// NIGHT is only ever defined with a night emission.
#if defined(HAS_EMISSION) || defined(NIGHT) || defined(LAMP)
#define EMISSIVE
#endif
// Matt surfaces out of the reach of shadows and lamps, most of any picture, are lit once for each vertex.
#if defined(GLOSSY) || defined(EMISSIVE) || defined(SHADOWS) || defined(LOCAL_LIGHTS) || defined(PASS_DEFERRED)
#define LIT_BY_PIXEL
#endif

@include include/Lighting.glsl
@include include/Skinning.glsl

uniform vec4 _Color, _Main_Tiling, _Emission, _NightEmission, _Data, _Floodlit, _Letters;
uniform vec4 _clamp;  // A hole in the surface: least and greatest x, then z, in the world.
uniform float _Gloss, _Mettalic, _GlossMask, _Cutoff, _Night, _Killed, _Leafy;
uniform sampler2D _Main, _EmissionMap;

VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING vec3 v_offset;
VARYING vec3 v_normal;
VARYING float v_depth;
VARYING vec3 v_damage;  // Scrapes, soot, bullet marks.
VARYING vec2 v_grain;

#ifdef VERTEX
void main() {
  vec3 position = a_position, normal = a_normal;
  Skin(position, normal);
  v_offset = ToOffset(position);
  gl_Position = ToClip(v_offset);
  v_depth = gl_Position.w;
  v_normal = ToWorldNormal(normal);
  v_uv = a_uv * _Main_Tiling.xy + _Main_Tiling.zw;
#ifdef DAMAGE
  v_color = _Color;
  v_damage = vec3(a_color.r, max(a_color.g, _Killed), a_color.b);
  v_grain = vec2(a_position.z + a_position.x * 0.7, a_position.y * 2.0 + a_position.x);
#else
  v_color = a_color * _Color;
#endif
#ifndef LIT_BY_PIXEL
  v_color.rgb *= sqrt(Ambient(v_normal) + sun_light.rgb * SunFacing(v_normal));
#endif
}
#endif

#ifdef FRAGMENT
#ifdef DAMAGE
uniform sampler2D _Noise;

// Wears the paint, and returns how much of its shine is left.
float Wear(inout vec3 albedo) {
  vec4 grain = texture(_Noise, v_grain * 0.45);
  float scraped = Saturate((v_damage.r * 0.8 - grain.b) * 7.0);
  float holed = Saturate((v_damage.b * 0.36 - grain.a) * 25.0);
  float sooty = Saturate(v_damage.g * (0.6 + grain.r));
  albedo = mix(albedo, vec3(0.47, 0.47, 0.49), scraped * 0.8);
  albedo = mix(albedo, vec3(0.2, 0.15, 0.12) * (0.2 + grain.a), max(sooty, holed));
  return (1.0 - scraped * 0.6) * (1.0 - max(sooty, holed));
}
#endif

#ifdef CRISP
// Where the texture is magnified, the blend between two texels is squeezed into the pixel that straddles their
// border, so that a small texture still shows sharp window frames, brick courses and the goods in a shop's window
// along a street. Magnified more than six times, right by a wall, the blend widens again, or each texel would show as
// a block; minified, it reads as usual. Where `plain` is 1, it is read as usual throughout.
vec4 Sample(sampler2D map, vec2 uv, float plain) {
  vec2 size = vec2(textureSize(map, 0)), texels = uv * size;
  vec2 centre = floor(texels - 0.5) + 0.5;
  vec2 footprint = max(fwidth(texels), vec2(1e-3));  // Texels to a pixel.
  vec2 across = min(max(footprint, max(smoothstep(6.0, 12.0, 1.0 / footprint), vec2(plain))), vec2(1.0));
  vec2 blend = clamp((texels - centre - 0.5) / across + 0.5, 0.0, 1.0);
  return textureGrad(map, (centre + blend) / size, dFdx(uv), dFdy(uv));
}
#else
vec4 Sample(sampler2D map, vec2 uv, float plain) { return texture(map, uv); }
#endif
vec4 Sample(sampler2D map, vec2 uv) { return Sample(map, uv, 0.0); }

#ifdef SIGN_LETTERS
// The letters drawn from their distance, read smoothly, with an edge about a pixel wide however near they are seen.
vec4 WithLetters(vec2 uv) {
  float on_sign = step(_Floodlit.x, uv.y) * step(uv.y, _Floodlit.y);
  vec4 texel = Sample(_Main, uv, on_sign);
  float edge = max(fwidth(texel.a) * 0.7, 1e-3);
  float letter = (1.0 - smoothstep(0.5 - edge, 0.5 + edge, texel.a)) * on_sign;
  return vec4(mix(texel.rgb, _Letters.rgb, letter), mix(texel.a, 1.0, on_sign));
}
#endif

// `covered`: the main texture's alpha.
vec3 Emission(vec3 albedo, float intact, float covered) {
#if defined(LAMP)
  return max((albedo * 1.15 + 0.22) * _Data.r, albedo * _NightEmission.rgb * _Night) * ((1.0 - _Data.g) * intact);
#elif defined(EMISSIVE) && defined(EMISSION_MAP)
  vec3 glow = (_Emission.rgb + _NightEmission.rgb * _Night) * Sample(_EmissionMap, v_uv).rgb * intact;
#ifdef FLOODLIT
  if (v_uv.y > _Floodlit.x && v_uv.y < _Floodlit.y) return glow * albedo * _Floodlit.z;
#endif
#ifdef PANE_MASK
  glow *= 1.0 - covered;
#endif
  return glow;
#elif defined(EMISSIVE)
  return (_Emission.rgb + _NightEmission.rgb * _Night) * intact;
#else
  return vec3(0.0);
#endif
}

// Returns the opacity.
float ReadSurface(out Surface surface) {
#ifdef HAS_HOLE
  vec2 place = eye.xz + v_offset.xz;
  if (all(greaterThan(place, _clamp.xz)) && all(lessThan(place, _clamp.yw))) discard;
#endif
  vec4 color = v_color;
  float shine = 1.0, covered = 0.0;
#ifdef TEXTURED
#ifdef SIGN_LETTERS
  vec4 texel = WithLetters(v_uv);
#else
  vec4 texel = Sample(_Main, v_uv);
#endif
  covered = texel.a;
#ifdef GLOSS_MASK
  shine -= texel.a * _GlossMask;
  texel.a = 1.0;
#elif defined(PASS_DEFERRED)
  shine -= texel.a * _GlossMask;
  if (_GlossMask != 0.0) texel.a = 1.0;  // The alpha is the mask, and no longer cuts out.
#endif
  color *= texel;
#endif
#ifdef CUT_OUT
  if (color.a < _Cutoff) discard;
#endif
  float intact = 1.0;
#ifdef DAMAGE
  intact = Wear(color.rgb);
#endif
  surface.emission = Emission(color.rgb, intact, covered);
#ifdef LAMP
  color.rgb *= 0.7 - 0.5 * _Data.g;
  intact *= 1.0 - _Data.g;
#endif
  surface.albedo = color.rgb;
  surface.normal = normalize(v_normal);
#ifdef GLOSSY
  surface.gloss = _Gloss * shine * intact;
  surface.specular = mix(vec3(0.27 * surface.gloss), color.rgb * 0.7 + 0.3, _Mettalic * shine * intact);
#else
  surface.gloss = 0.0;
  surface.specular = vec3(0.0);
#endif
  return color.a;
}

#if defined(PASS_SHADOW)
void main() {
#if defined(CUT_OUT) && defined(TEXTURED)
  if (texture(_Main, v_uv).a < _Cutoff) discard;
#endif
}
#elif defined(PASS_DEFERRED)
void main() {
  Surface surface;
  ReadSurface(surface);
#ifdef SHADOWS
  o_albedo = vec4(surface.albedo, 1.0);
#else
  o_albedo = vec4(surface.albedo, 0.0);
#endif
  o_specular = vec4(surface.specular, 1.0 - surface.gloss);
  o_normal = vec4(surface.normal * 0.5 + 0.5, 1.0 - _Leafy);  // Leaves mark themselves for the lamps.
  o_emission = vec4(surface.emission, 1.0);
}
#else
out vec4 o_color;

void main() {
  Surface surface;
  float opacity = ReadSurface(surface);
#ifdef LIT_BY_PIXEL
  float sunlit = Sunlit(v_offset, surface.normal);
#endif
#if defined(BLENDED) && defined(GLOSSY)
  // Glass mirrors however clear it is, and hides what is behind it as much as it mirrors.
  vec3 share;
  Reflection(surface, v_offset, 0.0, share);
  float covered = max(mix(opacity, 1.0, Saturate(share.g * 1.6 * Saturate(opacity * 8.0))), 1e-3);
  surface.albedo *= opacity / covered;
  surface.specular = min(surface.specular * inversesqrt(covered), 1.0);
  opacity = covered;
#elif !defined(BLENDED)
  opacity = 1.0 - _Leafy * kLeafyMark;
#endif
#ifdef LIT_BY_PIXEL
  vec3 color = Shade(surface, v_offset, sunlit, ForwardLights(v_offset, surface.normal));
#else
  vec3 color = Shoulder(surface.albedo);
#endif
  o_color = vec4(Fogged(color, v_depth), opacity);
}
#endif
#endif
