// A car's pane. Its colour is its state, not a tint: red is cracked, green shattered, and alpha how dark it is.
@include include/Lighting.glsl
@property _Color 0 0 0 0.4
@property _Main texture  // r: cracks; g: the shards that stay in the frame.
@order 300
@pass FORWARD blend=alpha depth_write=off cull=off

uniform vec4 _Color;
uniform sampler2D _Main;

VARYING vec2 v_uv;
VARYING vec3 v_offset;
VARYING vec3 v_normal;
VARYING float v_depth;

#ifdef VERTEX
void main() {
  v_offset = ToOffset(a_position);
  gl_Position = ToClip(v_offset);
  v_depth = gl_Position.w;
  v_normal = ToWorldNormal(a_normal);
  v_uv = a_uv;
}
#else
out vec4 o_color;

const vec3 kTint = vec3(0.05, 0.08, 0.11);

void main() {
  vec3 normal = normalize(v_normal);
  // Only the outside mirrors the sky. The inside is clearer too, so that a car stays see-through from behind.
  float outside = step(dot(normal, v_offset), 0.0);
  vec3 share;
  vec3 mirrored = Reflection(Surface(kTint, vec3(0.24), 0.93, normal, vec3(0.0)), v_offset, 1.0, share) * outside;
  float opacity = mix(_Color.a * mix(0.4, 1.2, outside), 1.0, Saturate(share.g * outside));
  vec3 color = sqrt(kTint * kTint * Ambient(normal) + mirrored / opacity);

  vec2 damage = texture(_Main, v_uv).rg;
  float cracked = Saturate(_Color.r + _Color.g) * (0.12 + 0.75 * damage.r);
  color = mix(color, sqrt(Ambient(normal) + sun_light.rgb * 0.3), cracked);
  opacity = mix(opacity, 1.0, cracked) * mix(1.0, damage.g, _Color.g);
  o_color = vec4(Fogged(Shoulder(color), v_depth), opacity);
}
#endif
