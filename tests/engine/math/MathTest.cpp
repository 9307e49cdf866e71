/*
 * Pins down the conventions and edge cases of the math types: handedness, the order of Euler
 * angles, clip-space depth, curves and conversions. The tests are independent of each other and
 * use plain values without a scene. Where several representations of a result are right, they
 * compare what it does, such as the rotated vector.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

TEST(Rotation, IsLeftHandedAndAppliesEulerAnglesZThenXThenY) {
  EXPECT_TRUE(Near(Quat::FromEuler(0, 90, 0) * Vec3::kForward, Vec3::kRight));
  EXPECT_TRUE(Near(Quat::FromEuler(90, 0, 0) * Vec3::kForward, Vec3::kDown));
  // Right goes up about z, forward about x, and right again about y.
  EXPECT_TRUE(Near(Quat::FromEuler(90, 90, 90) * Vec3::kRight, Vec3::kRight));
}

TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
  EXPECT_TRUE(Near(Quat::FromEuler(-10, -20, 30).Euler(), {350, 340, 30}));
  // Looking straight down, yaw and roll turn about the same axis and cannot be told apart. The
  // angles may read back differently, so the rotations are compared.
  const Quat straight_down = Quat::FromEuler(90, 40, 15);
  EXPECT_LT(AngleBetween(Quat::FromEuler(straight_down.Euler()), straight_down), 0.05f);
}

TEST(Rotation, LookingAndBetweenSurviveDegenerateDirections) {
  // Up and down are parallel to the usual up vector, and opposite directions have no single axis
  // between them; both need a fallback.
  for (const Vec3 direction : {Vec3::kUp, Vec3::kDown, Vec3::kBack, Vec3::kLeft, Vec3{1, 2, 3}.Normalized()}) {
    EXPECT_TRUE(Near(Quat::Looking(direction) * Vec3::kForward, direction));
    EXPECT_TRUE(Near(Quat::Between(direction, -direction) * direction, -direction));
  }
  EXPECT_EQ(Quat::Looking({}), Quat::kIdentity);
  EXPECT_EQ(Vec3{}.Normalized(), Vec3::kZero);
  EXPECT_EQ(AngleBetween(Vec3::kUp, Vec3{}), 0);
}

TEST(Interpolation, ClampsAndTakesTheShortArc) {
  const Quat from = Quat::FromEuler(0, 350, 0), to = Quat::FromEuler(0, 30, 0);
  // From 350 to 30 the short way is 40 degrees through zero, so its middle is 10. A factor of 7 is
  // clamped to 1.
  EXPECT_NEAR(Slerp(from, to, 0.5f).Euler().y, 10, 0.01f);
  EXPECT_NEAR(Lerp(from, to, 7).Euler().y, 30, 0.01f);
  // Direction and length are interpolated separately: 45 degrees, and 3 between 2 and 4.
  EXPECT_TRUE(Near(Slerp(Vec3{2, 0, 0}, Vec3{0, 0, 4}, 0.5f), Vec3{1, 0, 1}.Normalized() * 3));
}

TEST(Projection, PutsRightOnTheRightAndDepthInMinusOneToOne) {
  // The camera looks along +x, so its right is -z. The first point lies at depth 1, the near
  // plane, and 1 to the right, which at 90 degrees is the picture's edge.
  const Mat4 camera = Mat4::Perspective(90, 1, 1, 100) * Mat4::View({0, 0, 5}, Quat::FromEuler(0, 90, 0));
  EXPECT_TRUE(Near(camera.ProjectPoint({1, 0.5f, 4}), {1, 0.5f, -1}));
  EXPECT_TRUE(Near(camera.ProjectPoint({100, 0, 5}), {0, 0, 1}));
  const Frustum frustum = Frustum::FromMatrix(camera);
  // At depth 10 the view reaches up to 10. The box's middle at 10.5 is outside, but its lower part
  // reaches in.
  EXPECT_TRUE(frustum.Touches(Bounds::Around({10, 10.5f, 5}, Vec3::kOne)));
  EXPECT_FALSE(frustum.Touches(Bounds::Around({-10, 0, 5}, Vec3::kOne)));
}

TEST(Curve, IsHermiteBetweenItsKeysAndConstantBeyond) {
  // Each key is a time, a value and the slopes on either side. A Hermite segment reproduces a
  // cubic exactly, hence 1.5 cubed.
  const Curve cubic{{0, 0, 0, 0}, {2, 8, 12, 12}};  // t cubed
  EXPECT_NEAR(cubic.Evaluate(1.5f), 3.375f, 1e-5f);
  EXPECT_EQ(cubic.Evaluate(9), 8);
  EXPECT_EQ(cubic.Evaluate(NAN), 0);
  // The steep first segment must not carry the curve above its highest key.
  const Curve plateau = Curve::Smooth({{0, 0}, {0.1f, 1}, {1, 1.01f}});
  for (float t = 0; t < 1; t += 0.02f) EXPECT_LE(plateau.Evaluate(t), 1.01f);
}

TEST(Curve, CopiesShareTheirKeys) {
  const Curve original = Curve::Linear({{0, 1}, {1, 3}});
  const Curve copy = original;  // As every car copied from one template has its engine's curves.
  EXPECT_EQ(copy.Keys().data(), original.Keys().data());
  EXPECT_EQ(copy.Evaluate(0.5f), 2);
}

TEST(Numbers, AwkwardInputsHaveDefinedResults) {
  // A plain cast of NaN or of a value out of range is undefined in C++; these conversions give 0
  // and the nearest limit.
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(FloorToInt(-1e30f), std::numeric_limits<int>::min());
  EXPECT_EQ(Random(1).RangeInt(4, 4), 4);
  // The hue wraps round: -2/3 is the same as 1/3, which is green.
  EXPECT_EQ(Color8::From(Color::FromHsv(-2.f / 3, 1, 1)), (Color8{0, 255, 0}));
  EXPECT_TRUE(Near(Color::FromHsv(0.8f, 0.5f, 0.25f).Hsv(), {0.8f, 0.5f, 0.25f}));
}

}  // namespace
}  // namespace kestro
