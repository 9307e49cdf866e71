// A mesh is skinned as soon as its material has bones.
@property bones array -> BONE_MATRICES
@property bones_vec array -> BONE_VECTORS
@keyword ONE_BONE_PER_VERTEX

// Compiled in, or told with each draw where one program serves both.
#if defined(ONE_BONE_PER_VERTEX)
#define ONE_BONE true
#elif defined(BRANCHES)
#define ONE_BONE (_Branches.y > 0.5)
#else
#define ONE_BONE false
#endif

#ifdef VERTEX
const int kMaxBones = 64;

// Both give a bone's three axes, each with one coordinate of its position in w.
#if defined(BONE_VECTORS)
uniform vec4 bones_vec[3 * kMaxBones];
mat3x4 Bone(float index) {
  int first = 3 * int(index);
  return mat3x4(bones_vec[first], bones_vec[first + 1], bones_vec[first + 2]);
}
#elif defined(BONE_MATRICES)
uniform mat4 bones[kMaxBones];
mat3x4 Bone(float index) {
  mat4 m = bones[int(index)];
  return mat3x4(m[0].xyz, m[3].x, m[1].xyz, m[3].y, m[2].xyz, m[3].z);
}
#endif

void Skin(inout vec3 position, inout vec3 normal) {
#if defined(BONE_VECTORS) || defined(BONE_MATRICES)
  mat3x4 m = Bone(a_bones.x);
  if (!ONE_BONE) {
    m = m * a_bone_weights.x + Bone(a_bones.y) * a_bone_weights.y + Bone(a_bones.z) * a_bone_weights.z +
        Bone(a_bones.w) * a_bone_weights.w;
  }
  position = mat3(m) * position + vec3(m[0].w, m[1].w, m[2].w);
  normal = mat3(m) * normal;
#endif
}
#endif
