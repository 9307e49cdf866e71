/*
 * Builds poses, views and projections, and takes matrices apart again. GLM also stores by column,
 * so matrices pass to and from it without transposing.
 */
#include "engine/math/Mat4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace kestro {
namespace {

Mat4 FromGlm(const glm::mat4& m) {
  Mat4 result;
  for (int i = 0; i < 4; ++i) result.columns[i] = {m[i].x, m[i].y, m[i].z, m[i].w};
  return result;
}

}  // namespace

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const auto [x, y, z, w] = rotation;
  // Each column is a turned axis times its own scale, which is why scaling comes before rotation.
  return {{Vec4{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0} * scale.x,
           Vec4{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0} * scale.y,
           Vec4{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0} * scale.z, Extend(position, 1)}};
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
  // This inverts the pose: the opposite position is itself turned back, because Compose moves
  // last.
  Mat4 view = Compose(rotation.Inverse() * -position, rotation.Inverse());
  // Negating the z row turns the eye's forward +z into view space's -z.
  for (Vec4& column : view.columns) column.z = -column.z;
  return view;
}

Mat4 Mat4::Perspective(float vertical_degrees, float aspect, float near, float far) {
  constexpr float kNarrowest = 1e-4f;
  // The projection divides by the aspect, so it is kept above 0.
  return FromGlm(glm::perspectiveRH_NO(vertical_degrees * kDegToRad, Max(aspect, kNarrowest), near, far));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
  return FromGlm(glm::orthoRH_NO(left, right, bottom, top, near, far));
}

Vec3 Mat4::ProjectPoint(Vec3 p) const {
  const Vec4 clip = *this * Extend(p, 1);
  return clip.w == 0 ? Vec3::kZero : clip.XYZ() / clip.w;
}

Quat Mat4::Rotation() const { return Quat::Looking(columns[2].XYZ(), columns[1].XYZ()); }

Vec3 Mat4::AxisScale() const {
  // Lengths can't tell which axis was mirrored, so x takes the sign: an unrotated scale of (1, -2,
  // 1) reads back as (-1, 2, 1).
  return {columns[0].XYZ().Length() * (Mirrors() ? -1 : 1), columns[1].XYZ().Length(), columns[2].XYZ().Length()};
}

Mat4 Mat4::Inverse() const {
  const glm::mat4 inverse = glm::inverse(glm::make_mat4(Data()));
  // Dividing by a zero determinant leaves infinity or NaN in every element, so testing one is
  // enough.
  return std::isfinite(inverse[3][3]) ? FromGlm(inverse) : kZero;
}

Mat4 Mat4::Transposed() const { return {{Row(0), Row(1), Row(2), Row(3)}}; }

}  // namespace kestro
