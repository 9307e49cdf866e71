// The halo of a lamp: the unit quad, turned to the eye and drawn a little in front of the lamp.
@include include/Common.glsl
@property _Color 1 1 1 1
@property _Facing 0  // 1: the halo fades as the eye goes round behind the lamp, which shines along its z.
@order 310
@pass FORWARD blend=add depth_write=off cull=off

uniform vec4 _Color;
uniform float _Facing;

VARYING vec2 v_corner;
VARYING vec3 v_color;

#ifdef VERTEX
void main() {
  vec2 size = sqrt(SquaredScale().xy);
  vec3 center = ToOffset(vec3(0.0));
  float facing = dot(normalize(ToWorldAxes(vec3(0.0, 0.0, 1.0))), -normalize(center));
  float shown = mix(1.0, smoothstep(-0.15, 0.35, facing), _Facing);
  center -= normalize(center) * min(0.3 * size.y, 0.5 * length(center));
  gl_Position = ToClip(center + eye_right.xyz * (a_position.x * size.x) + eye_up.xyz * (a_position.y * size.y));
  v_corner = a_uv * 2.0 - 1.0;
  v_color = _Color.rgb * (_Color.a * shown * (1.0 - FogAmount(gl_Position.w)));
}
#else
out vec4 o_color;

void main() {
  float squared = dot(v_corner, v_corner);
  o_color = vec4(v_color * (Square(max(1.0 - squared, 0.0)) / (1.0 + 14.0 * squared)), 0.0);
}
#endif
