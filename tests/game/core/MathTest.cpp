/*
 * Checks the maths helpers against values that can be worked out by hand, with emphasis on
 * degenerate input: opposite directions, singular matrices, flat scales, empty boxes and touching
 * segments. Nodes are checked as parent and child, because their world values are derived through
 * the parent and have to follow its changes.
 */
#include "game/core/help/nHelp.h"
#include "game/core/math/Geom.h"
#include "game/core/math/LineVector2.h"
#include "game/core/math/Spline.h"
#include "game/core/math/hBounds.h"
#include "game/core/math/nMatrix4.h"
#include "game/core/math/nuBase.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

TEST(Headings, AreSignedFromForward) {
  // The height is ignored. A direction without any horizontal part still gets a defined heading, a
  // quarter turn.
  const std::pair<Vec3, float> cases[] = {
      {{0, 5, 1}, 0}, {{1, 5, 0}, kPi / 2}, {{-1, 5, 0}, -kPi / 2}, {{0, 5, -1}, kPi}, {{0, 5, 0}, kPi / 2}};
  for (const auto& [direction, heading] : cases) EXPECT_NEAR(nVec2::GetAngeInRadiansXZ(direction), heading, 1e-5);
  EXPECT_NEAR(nVec2::Angle({1, 0}, {0, 1}), -90, 1e-4);
  EXPECT_EQ(nVec2::Angle({2, 0}, {2, 0}), 0);
}

TEST(Headings, StraightBehindIsNeverStraightAhead) {
  for (int degrees = 0; degrees < 360; ++degrees) {
    const Vec2 direction = nVec2::Rot({0, 1}, degrees * kDegToRad);
    // The cross product is nearly zero both straight ahead and straight behind, so rounding must
    // not turn half a turn into none. Either sign is accepted.
    EXPECT_GT(std::abs(nVec2::GetAngeInRadians(direction * -3, direction)), 3.1f) << degrees;
  }
}

TEST(FloatStep, GrowsWithTheDistanceAndNeverOvershoots) {
  EXPECT_EQ(nuBase::FloatStep(0, 10, 3, 0), 3);
  // The fixed step of 3 is joined by half of the distance of 10, which makes 8 in the direction of
  // the target.
  EXPECT_EQ(nuBase::FloatStep(0, -10, 3, 0.5f), -8);
  EXPECT_EQ(nuBase::FloatStep(0, 10, 30, 0), 10);
}

TEST(Matrices, KeepARotationAndMultiplyInOrder) {
  const Quat turns[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, Quat::FromEuler(20, 130, -40)};
  nMat3 first, second;
  second.FromQuat(turns[3]);
  for (const Quat turn : turns) {
    first.FromQuat(turn);
    // The angle between the rotations is compared, not their components, since a quaternion and
    // its negative are the same turn.
    EXPECT_LT(AngleBetween(first.Mul(second).ToQuaternion(), turn * turns[3]), 0.1f);
    EXPECT_NEAR(first.Determinant(), 1, 1e-5);
    EXPECT_FALSE(first.hasScale());
  }
  EXPECT_THROW(first.At(0, 3), std::out_of_range);
}

TEST(Matrices, HaveAnInverseUnlessTheyAreSingular) {
  // The determinant is 26 and the rows are not perpendicular, so a mere transpose would not pass
  // as the inverse.
  const nMat3 shear{2, 1, 0, 0, 3, 4, 5, 0, 1};
  nMat3 inverse;
  ASSERT_TRUE(shear.Inverse(inverse));
  EXPECT_TRUE(Near(inverse.transform(shear.transform({1, -2, 3})), {1, -2, 3}));
  EXPECT_FALSE(nMat3::ZERO.Inverse(inverse));
}

TEST(Matrices, ViewLooksDownNegativeZ) {
  // The viewer faces along +x after the quarter turn. The point is 5 ahead and 1 above, hence (0,
  // 1, -5).
  const Mat4 view = nMatrix4::makeInverseTransform({1, 2, 3}, Vec3::kOne, Quat::FromEuler(0, 90, 0));
  EXPECT_TRUE(Near(view.TransformPoint({6, 3, 3}), {0, 1, -5}));
}

TEST(ShortestArc, ReachesItsTargetEvenWhenThatIsOpposite) {
  // For the opposite direction the cross product vanishes and gives no axis, so one has to be
  // chosen in another way.
  for (const Vec3 target : {Vec3::kLeft, Vec3::kRight, Vec3{0, 0.6f, 0.8f}}) {
    EXPECT_TRUE(Near(nQuat::getRotationTo(Vec3::kRight * 3, target) * Vec3::kRight, target));
  }
}

TEST(Nodes, FollowAParentThatChangesAfterTheyWereRead) {
  nNode parent, child;
  child.SetParentNode(&parent);
  child.SetPos({1, 0, 0});
  // Reading before the parent changes matters: a world position remembered from here would be
  // wrong afterwards.
  EXPECT_TRUE(Near(child.GetPosW(), {1, 0, 0}));
  parent.SetLocalTransform({Vec3::kOne * 2, Quat::FromEuler(0, 90, 0), {0, 0, 10}});
  // The offset (1, 0, 0) is doubled, turned to (0, 0, -2) and moved by 10, giving 8.
  EXPECT_TRUE(Near(child.GetPosW(), {0, 0, 8}));
  child.SetPosW({4, 0, 10});
  EXPECT_TRUE(Near(child.GetPos(), {0, 0, 2}));
}

TEST(Nodes, UnderAFlatParentStayFinite) {
  nNode parent, child;
  child.SetParentNode(&parent);
  parent.SetLocalTransform({{2, 0, 1}, Quat::kIdentity, {}});
  child.SetPosW({4, 3, 5});
  child.SetScaleW({1, 1, 1});
  // The parent's y scale is zero and cannot be divided by, so y becomes 0, while x is 4 / 2 and z
  // is 5 / 1.
  EXPECT_TRUE(Near(child.GetPos(), {2, 0, 5}));
  EXPECT_TRUE(Near(child.GetScale(), {0.5f, 0, 1}));
}

TEST(Nodes, TurnAndAimInTheSpaceAskedFor) {
  nNode parent, child;
  child.SetParentNode(&parent);
  parent.SetYaw(90);
  child.SetPitch(90, nNode::TS_WORLD);
  // The child already faces right through its parent, so a pitch about the world's x axis leaves
  // its forward alone and tips its up forward.
  EXPECT_TRUE(Near(child.GetRotW() * Vec3::kForward, Vec3::kRight));
  EXPECT_TRUE(Near(child.GetRotW() * Vec3::kUp, Vec3::kForward));
  child.SetDirection(Vec3::kLeft, nNode::TS_WORLD);
  EXPECT_TRUE(Near(child.GetRotW() * Vec3::kForward, Vec3::kLeft));
  EXPECT_TRUE(Near(child.GetRotW() * Vec3::kUp, Vec3::kForward)) << "a half turn is about the node's own up";
  child.SetLookAt({7, 0, 0}, nNode::TS_PARENT);
  // Right in the parent's space is back in the world, as the parent is turned by 90 degrees.
  EXPECT_TRUE(Near(child.GetRotW() * Vec3::kForward, Vec3::kBack));
}

TEST(Nodes, OutliveTheirParent) {
  nNode child;
  {
    nNode parent;
    parent.SetPos({5, 0, 0});
    child.SetParentNode(&parent);
    EXPECT_TRUE(Near(child.GetPosW(), {5, 0, 0}));
  }
  // The destroyed parent has let go of its child, whose world position is its own local one again.
  EXPECT_TRUE(Near(child.GetPosW(), {}));
}

TEST(Boxes, WithoutExtentsMergeAsNothingAndMeetNothing) {
  const AABB unit({1, 1, 1}, {2, 2, 2});
  AABB box;
  // A default box has no extent and is not a point at the origin, so it misses even a box that
  // contains the origin.
  EXPECT_FALSE(box.intersects(AABB({-1, -1, -1}, {1, 1, 1})));
  box.Merge(unit);
  box.Merge({});
  EXPECT_EQ(box.GetMin(), unit.GetMin());
  // The nearest face is at x = 2, exactly 1 from the centre, so touching counts.
  EXPECT_TRUE(box.intersectSphere({3, 1.5f, 1.5f}, 1));
  EXPECT_FALSE(box.intersectSphere({3, 1.5f, 1.5f}, 0.99f));
  EXPECT_EQ(box.getCorner(AABB::CornerEnum::NEAR_LEFT_TOP), (Vec3{1, 2, 2}));
  EXPECT_EQ(box.getCorner(AABB::CornerEnum::FAR_RIGHT_BOTTOM), (Vec3{2, 1, 1}));
  EXPECT_THROW(hBounds::GetCornerPoint(box.bounds(), 8), std::out_of_range);
}

TEST(Boxes, GrowAroundTheirRotation) {
  AABB box(-Vec3::kOne, Vec3::kOne);
  box.transformAffine({10, 0, 0}, Quat::FromEuler(0, 45, 0));
  // A square of half width 1 turned by 45 degrees reaches the root of 2 along x and z.
  EXPECT_TRUE(Near(box.GetMax(), {10 + std::sqrt(2.f), 1, std::sqrt(2.f)}));
}

TEST(Segments, OnlyAProperCrossingCounts) {
  Vec2 point;
  EXPECT_TRUE((LineVector2{{0, 0}, {4, 4}}.intersection({{0, 2}, {2, 0}}, point)));
  EXPECT_EQ(point, (Vec2{1, 1}));
  // Sharing an end point or lying on top of each other is not a crossing.
  EXPECT_FALSE((LineVector2{{0, 0}, {1, 0}}.intersection({{1, 0}, {1, 1}})));
  EXPECT_FALSE((LineVector2{{0, 0}, {2, 0}}.intersection({{1, 0}, {3, 0}})));
}

TEST(PixelRectangles, ClipAndOverlap) {
  const Geom square(0, 0, 10, 10);
  EXPECT_FALSE(square.Intersest(10, 5));
  // The clipped part spans 6 to 10 and 0 to 3. Its centre is (8, 1), because half of 3 is cut to a
  // whole number.
  EXPECT_EQ(square.ClipRect({6, -5, 20, 8}).GetCenter(), (Vec2{8, 1}));
  EXPECT_EQ(square.ClipRect({20, 0, 5, 5}).w, 0);
  // A negative width extends to the left: 15 down to 10 touches the square's edge, 16 down to 11
  // does not.
  EXPECT_TRUE(square.intersects({15, 0, -5, 5}));
  EXPECT_FALSE(square.intersects({16, 0, -5, 5}));
}

TEST(Splines, HaveTheSlopeOfTheirPoints) {
  const Vec3 a{}, b{1, 2, 0}, c{3, 2, 1}, d{4, 0, 0};
  // A parameter beyond 1 is held at the last point.
  EXPECT_EQ(Spline::GetPoint(a, b, c, d, 2), d);
  const Vec3 slope = (Spline::GetPoint(a, b, c, d, 0.31f) - Spline::GetPoint(a, b, c, d, 0.29f)) / 0.02f;
  EXPECT_TRUE(Near(Spline::GetFirstDerivative(a, b, c, d, 0.3f), slope));
}

TEST(Triangles, AreMetOnTheSidesAskedFor) {
  const Vec3 a{0, 0, 2}, b{0, 1, 2}, c{1, 0, 2};
  const Ray front({0.2f, 0.2f, 0}, Vec3::kForward), back({0.2f, 0.2f, 5}, Vec3::kBack);
  float distance = 0;
  EXPECT_TRUE(nHelp::isIntersects(back, a, b, c, distance));
  EXPECT_FLOAT_EQ(distance, 3);
  EXPECT_TRUE(nHelp::isIntersects(front, a, b, c, distance, true, false));
  EXPECT_FLOAT_EQ(distance, 2);
  EXPECT_FALSE(nHelp::isIntersects(back, a, b, c, distance, true, false));
  // Each coordinate is below 1, but their sum of 1.2 lies beyond the slanted edge.
  EXPECT_FALSE(nHelp::isIntersects({{0.6f, 0.6f, 0}, Vec3::kForward}, a, b, c, distance, true, true));
  EXPECT_FALSE(nHelp::isIntersects({back.origin, Vec3::kForward}, a, b, c, distance));
  // The distance is written even for a triangle behind the ray, so it means a hit only when the
  // result is true.
  EXPECT_FLOAT_EQ(distance, -3);
}

TEST(Circles, GiveThePointNearestToARay) {
  // A ray that misses gives the point of the circle nearest to it. One that passes through gives
  // its own point nearest to the centre.
  EXPECT_EQ(nHelp::RayCastSphere({10, 3}, 1, {}, {1, 0}), (Vec2{10, 2}));
  EXPECT_EQ(nHelp::RayCastSphere({10, 0.5f}, 1, {}, {1, 0}), (Vec2{10, 0}));
}

}  // namespace
}  // namespace kestro
