#pragma once

#include "engine/math/Mat4.h"

namespace kestro {

/// A 3 x 3 matrix, stored by row, that multiplies column vectors. A rotation's columns are its turned axes.
struct nMat3 {
  float m00 = 0, m01 = 0, m02 = 0;
  float m10 = 0, m11 = 0, m12 = 0;
  float m20 = 0, m21 = 0, m22 = 0;

  static const nMat3 ZERO, IDENTITY;
  static constexpr float EPSILON = 1e-6f;

  void FromAxes(Vec3 xAxis, Vec3 yAxis, Vec3 zAxis);
  void FromQuat(Quat q);
  Quat ToQuaternion() const;
  void ToQuaternion(Quat& ret) const { ret = ToQuaternion(); }
  /// Zero outside the upper left block, in the last corner too.
  Mat4 mat4x4() const;

  // These three throw for an index outside 0..2.
  void SetColumn(int iCol, Vec3 vec);
  float At(int a, int b) const;
  void SetAt(int a, int b, float set);

  Vec3 transform(Vec3 v) const { return {Dot(Row0(), v), Dot(Row1(), v), Dot(Row2(), v)}; }
  /// With the absolute entries: turns a box's half size into that of the box around the rotated one.
  Vec3 transformAffine(Vec3 v) const { return {Dot(Abs(Row0()), v), Dot(Abs(Row1()), v), Dot(Abs(Row2()), v)}; }
  nMat3 Mul(const nMat3& rkMatrix) const;
  float Determinant() const { return Dot(Row0(), Cross(Row1(), Row2())); }
  /// False, with `rkInverse` untouched, when the determinant is within `fTolerance` of 0.
  bool Inverse(nMat3& rkInverse, float fTolerance = EPSILON) const;
  bool hasScale() const;
  static bool floatEqual(float a, float b, float tolerance) { return std::abs(b - a) <= tolerance; }

 private:
  Vec3 Row0() const { return {m00, m01, m02}; }
  Vec3 Row1() const { return {m10, m11, m12}; }
  Vec3 Row2() const { return {m20, m21, m22}; }
  Vec3 Column(int column) const { return {Row0()[column], Row1()[column], Row2()[column]}; }
};
inline constexpr nMat3 nMat3::ZERO{}, nMat3::IDENTITY{1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace kestro
