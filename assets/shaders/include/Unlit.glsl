// Texture x vertex colour x tint. The including file may define BLENDED or ADDITIVE, and declares the passes.
@include include/Common.glsl
@include include/Skinning.glsl
@property _Color 1 1 1 1
@property _Main texture -> TEXTURED
@property _Main_Tiling 1 1 0 0
@property _Fog 1 -> FOGGED

uniform vec4 _Color, _Main_Tiling;
uniform sampler2D _Main;

VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING float v_depth;

#ifdef VERTEX
void main() {
  vec3 position = a_position, normal = a_normal;
  Skin(position, normal);
  gl_Position = ToClip(ToOffset(position));
  v_depth = gl_Position.w;
  v_uv = a_uv * _Main_Tiling.xy + _Main_Tiling.zw;
#ifdef STRENGTH_IN_RED
  v_color = vec4(_Color.rgb, _Color.a * a_color.r);
#else
  v_color = a_color * _Color;
#endif
}
#else
out vec4 o_color;

void main() {
  o_color = v_color;
#ifdef TEXTURED
  o_color *= texture(_Main, v_uv);
#endif
#if defined(FOGGED) && defined(ADDITIVE)
  o_color.a *= 1.0 - FogAmount(v_depth);
#elif defined(FOGGED)
  o_color.rgb = Fogged(o_color.rgb, v_depth);
#endif
#if defined(ADDITIVE)
  o_color.rgb *= o_color.a;
#elif !defined(BLENDED)
  o_color.a = 1.0;
#endif
}
#endif
