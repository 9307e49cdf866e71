// Where a shadow caster stands, skinned or not, and nothing else. The shadow passes of the opaque lit and plain
// shaders draw the same, so each is drawn with this one, and they share its programs.
@include include/Common.glsl
@include include/Skinning.glsl
@pass SHADOW offset=1.5

#ifdef VERTEX
void main() {
  vec3 position = a_position, normal = a_normal;
  Skin(position, normal);
  gl_Position = ToClip(ToOffset(position));
}
#else
void main() {}
#endif
