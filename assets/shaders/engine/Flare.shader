// The shapes of lens flares. An instance has: centre, size and shape; colour; the source's place and depth (-1: the sky).
@include include/Common.glsl
@pass FORWARD blend=add depth_test=off cull=off

VARYING vec2 v_corner;
flat VARYING vec4 v_look;  // Colour and shape.

#ifdef VERTEX
// The share of a small patch around the source that nothing covers.
float Uncovered(vec2 uv, float depth) {
  const float kHousing = 0.4;  // A lamp's own glass does not hide it (m).
  float sum = 0.0;
  for (int i = 0; i < 9; ++i) {
    vec2 tap = uv + vec2(i % 3 - 1, i / 3 - 1) * vec2(0.004, 0.007) * (depth < 0.0 ? 1.5 : 0.4);
    sum += float(depth < 0.0 ? textureLod(_SceneDepth, tap, 0.0).r == 1.0 : SceneDepth(tap) > depth - kHousing);
  }
  return sum / 9.0;
}

void main() {
  float uncovered = Uncovered(a_row2.xy * 0.5 + 0.5, a_row2.z);
  v_corner = a_position.xy * 2.0;
  v_look = vec4(a_row1.rgb * uncovered, a_row0.w);
  float size = uncovered > 0.0 ? a_row0.z : 0.0;
  gl_Position = vec4(a_row0.xy + v_corner * vec2(target_size.y * target_size.z, 1.0) * size, 0.0, 1.0);
}
#else
out vec4 o_color;

void main() {
  float radius = length(v_corner);
  float glow = Square(max(1.0 - radius, 0.0));
  vec2 turned = abs(mat2(0.96, 0.28, -0.28, 0.96) * v_corner);
  float star = glow * (0.55 * glow + 0.6 / (1.0 + 70.0 * min(turned.x, turned.y)) + 0.3 / (1.0 + 60.0 * abs(turned.x - turned.y)));
  float disc = Saturate((1.0 - radius) * 7.0) * (0.6 + 0.4 * radius);
  float ring = Square(max(1.0 - abs(radius - 0.85) * 7.0, 0.0));
  o_color = vec4(v_look.rgb * (v_look.w < 0.5 ? glow : v_look.w < 1.5 ? star : v_look.w < 2.5 ? disc : ring), 0.0);
}
#endif
