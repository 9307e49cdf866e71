// Light that only shows after dark, such as the pool under a street lamp: the vertex colour, added. With _FadeIn
// above 0 it shows only from about that far (m), where the lamps that it stands for are no longer drawn.
@include include/Common.glsl
@global _Night -> NIGHT
@property _FadeIn 0
@order 300
@pass FORWARD blend=add depth_write=off cull=off

uniform float _Night;
uniform float _FadeIn;

VARYING vec4 v_color;

#ifdef VERTEX
void main() {
#ifdef NIGHT
  gl_Position = ToClip(ToOffset(a_position));
  float shown = _FadeIn > 0.0 ? smoothstep(0.8 * _FadeIn, _FadeIn, gl_Position.w) : 1.0;
  // Well short of where it shows it would only add black to every pixel that it covers. A triangle is far smaller
  // than this margin, so one that reaches across it is black at every corner that stays.
  if (_FadeIn > 0.0 && gl_Position.w < 0.7 * _FadeIn) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
  v_color = vec4(a_color.rgb * (_Night * shown * (1.0 - FogAmount(gl_Position.w))), a_color.a);
#else
  gl_Position = vec4(2.0, 2.0, 2.0, 1.0);  // Out of sight, so that by day it fills no pixel.
  v_color = vec4(0.0);
#endif
}
#else
out vec4 o_color;

void main() { o_color = vec4(v_color.rgb * (v_color.a * v_color.a * (3.0 - 2.0 * v_color.a) * v_color.a), 0.0); }
#endif
