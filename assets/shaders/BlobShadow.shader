// For a box projector: darkens whatever lies inside the box, most in the middle and near the projector.
@include include/Common.glsl
@property _Color 1 1 1 1  // Only its alpha counts.
@property _Strength 0.55
@property _Roundness 0.3
// From outside the box, its near side is drawn, over what lies beyond it: what stands before the box, such as the body
// of the car above its shadow, is not shaded at all. From inside, its far side, over what lies before it.
@pass FORWARD blend=multiply depth_test=nearer depth_write=off
@pass FORWARD_AROUND_EYE blend=multiply cull=front depth_test=farther depth_write=off

uniform vec4 _Color;
uniform float _Strength, _Roundness;

flat VARYING mat3 v_to_box;
flat VARYING vec3 v_center;

#ifdef VERTEX
void main() {
  gl_Position = ToClip(ToOffset(a_position));
  vec3 scale = 2.0 / SquaredScale();
  v_to_box = mat3(a_row0.xyz * scale, a_row1.xyz * scale, a_row2.xyz * scale);
  v_center = ToOffset(vec3(0.0));
}
#else
out vec4 o_color;

void main() {
  vec3 offset = ViewRay(gl_FragCoord.xy * target_size.zw * 2.0 - 1.0) * SceneDepth(ivec2(gl_FragCoord.xy));
  vec3 place = v_to_box * (offset - v_center);
  vec2 squared = place.xy * place.xy;
  float outward = mix(length(squared), squared.x + squared.y, _Roundness);
  float along = Saturate((place.z + 1.0) * 8.0) * Saturate(1.0 - place.z);
  float shade = (1.0 - smoothstep(0.15, 1.0, outward)) * along * _Strength * Saturate(_Color.a);
  o_color = vec4(1.0 - shade * vec3(1.0, 0.97, 0.9), 1.0);
}
#endif
