// Sprites of a particle system. Without a texture they are soft puffs.
@include include/Lighting.glsl
@property _Color 1 1 1 1
@property _Main texture -> TEXTURED
@property _Lit 0
@order 300

uniform vec4 _Color;
uniform float _Lit;
uniform sampler2D _Main, _Noise;

VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING float v_depth;

#ifdef VERTEX
void main() {
  gl_Position = ToClip(ToOffset(a_position));
  v_depth = gl_Position.w;
  v_uv = a_uv;
  v_color = vec4(a_color.rgb, min(a_color.a, 1.0)) * _Color;
  v_color.rgb *= mix(vec3(1.0), sqrt(ambient_up.rgb + sun_light.rgb * 0.5), _Lit);
  v_color.a *= Saturate(v_depth - 0.4);
#ifdef ADDITIVE
  v_color.a *= 1.0 - FogAmount(v_depth);
#else
  v_color.rgb = Fogged(v_color.rgb, v_depth);
#endif
}
#else
out vec4 o_color;

void main() {
  vec2 corner = v_uv * 2.0 - 1.0;
  float disc = max(1.0 - dot(corner, corner), 0.0);
#if defined(TEXTURED)
  o_color = v_color * texture(_Main, v_uv);
#elif defined(ADDITIVE)
  o_color = vec4(v_color.rgb, v_color.a * disc * disc);
#else
  float billow = textureLod(_Noise, v_uv * 0.4, 0.0).r;
  o_color = vec4(v_color.rgb * (0.8 + 0.4 * billow), v_color.a * Saturate(disc * disc * (0.2 + 2.0 * billow)));
#endif
#ifdef SOFT_PARTICLES
  o_color.a *= Saturate((SceneDepth(ivec2(gl_FragCoord.xy)) - v_depth) * 3.0);
#endif
#ifdef ADDITIVE
  o_color.rgb *= o_color.a;
#endif
}
#endif
