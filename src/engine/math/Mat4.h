#pragma once

#include "engine/math/Quat.h"

namespace kestro {

/// A 4 x 4 matrix that multiplies column vectors, stored by column. The default is the identity.
struct Mat4 {
  Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static const Mat4 kIdentity, kZero;

  /// Scales, then rotates, then moves.
  static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::kOne);
  /// World to view space for an eye with this pose; in view space the eye looks down -z.
  static Mat4 View(Vec3 position, Quat rotation);
  /// Both projections take view space to a clip depth of -1..1.
  static Mat4 Perspective(float vertical_degrees, float aspect, float near, float far);
  static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);

  constexpr float& operator()(int row, int column) { return columns[column][row]; }
  constexpr float operator()(int row, int column) const { return columns[column][row]; }
  constexpr Vec4 Row(int row) const { return {columns[0][row], columns[1][row], columns[2][row], columns[3][row]}; }
  const float* Data() const { return &columns[0].x; }

  constexpr Vec3 TransformVector(Vec3 v) const {
    return columns[0].XYZ() * v.x + columns[1].XYZ() * v.y + columns[2].XYZ() * v.z;
  }
  /// Ignores the bottom row.
  constexpr Vec3 TransformPoint(Vec3 p) const { return TransformVector(p) + Position(); }
  /// With the perspective division.
  Vec3 ProjectPoint(Vec3 p) const;

  constexpr Vec3 Position() const { return columns[3].XYZ(); }
  Quat Rotation() const;
  /// The lengths of the axes; x is negative for a mirroring matrix.
  Vec3 AxisScale() const;
  bool Mirrors() const { return Dot(Cross(columns[0].XYZ(), columns[1].XYZ()), columns[2].XYZ()) < 0; }
  /// The zero matrix when there is no inverse.
  Mat4 Inverse() const;
  Mat4 Transposed() const;
  constexpr bool operator==(const Mat4&) const = default;
};
inline constexpr Mat4 Mat4::kIdentity{}, Mat4::kZero{{{}, {}, {}, {}}};

constexpr Vec4 operator*(const Mat4& m, Vec4 v) {
  return m.columns[0] * v.x + m.columns[1] * v.y + m.columns[2] * v.z + m.columns[3] * v.w;
}
constexpr Mat4 operator*(const Mat4& a, const Mat4& b) {
  return {{a * b.columns[0], a * b.columns[1], a * b.columns[2], a * b.columns[3]}};
}

}  // namespace kestro
