/*
 * Builds, multiplies and inverts 3 x 3 matrices, mostly by whole columns. `FromAxes` lays three
 * columns into the fields stored by row, and the quaternion conversion, the product and the
 * inverse each hand it their columns. Access by index goes through `Entry`, which checks both
 * indexes before it picks a field.
 */
#include "game/core/math/nMat3.h"

#include <stdexcept>

#include "engine/platform/Format.h"

namespace kestro {
namespace {

float nMat3::*Entry(int row, int column) {
  // The entries are separate fields and not an array, so a table of member pointers maps the
  // indexes to them.
  static constexpr float nMat3::*kEntries[3][3] = {{&nMat3::m00, &nMat3::m01, &nMat3::m02},
                                                   {&nMat3::m10, &nMat3::m11, &nMat3::m12},
                                                   {&nMat3::m20, &nMat3::m21, &nMat3::m22}};
  if (row < 0 || row > 2 || column < 0 || column > 2)
    throw std::out_of_range(Format("Out of Mat3[{},{}]", row, column));
  return kEntries[row][column];
}

}  // namespace

void nMat3::FromAxes(Vec3 xAxis, Vec3 yAxis, Vec3 zAxis) {
  *this = {xAxis.x, yAxis.x, zAxis.x, xAxis.y, yAxis.y, zAxis.y, xAxis.z, yAxis.z, zAxis.z};
}

void nMat3::FromQuat(Quat q) { FromAxes(q * Vec3::kRight, q * Vec3::kUp, q * Vec3::kForward); }

Quat nMat3::ToQuaternion() const { return Quat::FromAxes(Column(0), Column(1), Column(2)); }

Mat4 nMat3::mat4x4() const { return {{Extend(Column(0), 0), Extend(Column(1), 0), Extend(Column(2), 0), {}}}; }

void nMat3::SetColumn(int iCol, Vec3 vec) {
  if (iCol < 0 || iCol > 2) throw std::out_of_range(Format("iCol over 2, iCol = {}", iCol));
  for (int row = 0; row < 3; ++row) SetAt(row, iCol, vec[row]);
}

float nMat3::At(int a, int b) const { return this->*Entry(a, b); }

void nMat3::SetAt(int a, int b, float set) { this->*Entry(a, b) = set; }

nMat3 nMat3::Mul(const nMat3& rkMatrix) const {
  nMat3 product;
  // Each column of the product is this matrix applied to that column of `rkMatrix`, so the product
  // applies `rkMatrix` first.
  product.FromAxes(transform(rkMatrix.Column(0)), transform(rkMatrix.Column(1)), transform(rkMatrix.Column(2)));
  return product;
}

bool nMat3::Inverse(nMat3& rkInverse, float fTolerance) const {
  const float determinant = Determinant();
  if (std::abs(determinant) <= fTolerance) return false;
  // The columns of the inverse are cross products of rows over the determinant. For a diagonal of
  // 2, 4, 5 the determinant is 40 and the first column is (20, 0, 0) / 40 = (0.5, 0, 0). They are
  // all computed before `FromAxes` writes, so `rkInverse` may be this matrix itself.
  rkInverse.FromAxes(Cross(Row1(), Row2()) / determinant, Cross(Row2(), Row0()) / determinant,
                     Cross(Row0(), Row1()) / determinant);
  return true;
}

bool nMat3::hasScale() const {
  constexpr float kTolerance = 1e-4f;
  // The tolerance applies to the square: a length of 1.0001 gives about 1.0002 and counts as
  // scale. A mirrored axis of length 1 does not.
  const auto is_unit = [this](int column) { return floatEqual(Column(column).LengthSquared(), 1, kTolerance); };
  return !is_unit(0) || !is_unit(1) || !is_unit(2);
}

}  // namespace kestro
