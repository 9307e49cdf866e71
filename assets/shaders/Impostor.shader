// Pictures of far objects, from a texture array. The vertex colour has the slice in blue and the opacity in alpha.
@include include/Common.glsl
@property _Main texture
@order 250
@pass FORWARD blend=premultiplied cull=off

uniform sampler2DArray _Main;

VARYING vec3 v_uv;
VARYING vec2 v_veil;  // Opacity and fog.

#ifdef VERTEX
void main() {
  gl_Position = ToClip(ToOffset(a_position));
  v_uv = vec3(a_uv, a_color.b);
  v_veil = vec2(a_color.a, FogAmount(max(gl_Position.w, 0.0)));
}
#else
out vec4 o_color;

void main() {
  vec4 picture = texture(_Main, v_uv);
  if (picture.a < 0.02) discard;
  o_color = vec4(mix(picture.rgb, fog_color.rgb * picture.a, v_veil.y), picture.a) * v_veil.x;
}
#endif
