// Light that only shows after dark, such as the pool under a street lamp: the vertex colour, added. With _FadeIn
// above 0 it shows only from about that far (m), where the lamps that it stands for are no longer drawn.
@include include/Common.glsl
@global _Night -> NIGHT
@property _FadeIn 0
// 1: what lies flat is the pool of a lamp that lights the ground with its own light while the eye is within
// _LampReach (m), and that only stands in for it beyond; what stands upright, its halo, always shows. An added colour
// takes nothing from what it falls on, and turned dark asphalt cream. A test rather than a feature: it costs only
// vertices, and spares a program for the pools beside the one for the lamps from afar, each drawn every night picture.
@property _Pool 0
@order 300
@pass FORWARD blend=add depth_write=off cull=off

uniform float _Night;
uniform float _FadeIn;
uniform float _Pool;
uniform float _LampReach;

VARYING vec4 v_color;

#ifdef VERTEX
void main() {
#ifdef NIGHT
  gl_Position = ToClip(ToOffset(a_position));
  float shown = 1.0;
  if (_Pool != 0.0) {
    // As a lamp's light fades out over the last quarter of its reach, its pool fades in. Nearer, it would only add
    // black; one corner of a pool lies within its width of the others.
    const float kPoolWidth = 12.0;
    bool pool = abs(a_normal.y) > 0.5 && _LampReach > 0.0;
    if (pool) shown = smoothstep(0.75 * _LampReach, _LampReach, gl_Position.w);
    if (pool && gl_Position.w < 0.75 * _LampReach - kPoolWidth) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
  } else if (_FadeIn > 0.0) {
    shown = smoothstep(0.8 * _FadeIn, _FadeIn, gl_Position.w);
    // Well short of where it shows it would only add black to every pixel that it covers. A triangle is far smaller
    // than this margin, so one that reaches across it is black at every corner that stays.
    if (gl_Position.w < 0.7 * _FadeIn) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
  }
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
