/*
 * Checks that a car's outline is moved ahead by its velocity, and that it then meets obstacles the
 * unmoved one misses.
 */
#include "engine/scene/SceneObject.h"
#include "game/actors/CarLines2D.h"
#include "game/actors/Control.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using Outlines = SceneTest;

TEST_F(Outlines, AnOutlineLiesAheadAlongTheVelocity) {
  Control &moving = SceneObject::CreateTemplate("a").Add<Control>(),
          &parked = SceneObject::CreateTemplate("b").Add<Control>();
  moving.body_linearW = {0, 0, 10};
  parked.body_pos = {1, 0, 8};
  CarLines2D now{.car = moving}, soon{.car = moving, .mul_linear = 0.5f}, obstacle{.car = parked};
  for (CarLines2D* outline : {&now, &soon, &obstacle}) outline->FrameStep();
  // Half of the velocity of 10 moves the centre 5 ahead, and the front edge lies 2.4 beyond it:
  // 7.4.
  EXPECT_EQ(soon.car_up_left, (Vec2{-1.3f, 7.4f}));
  EXPECT_TRUE(soon.Intersection(obstacle) && soon.Intersection(Vec3{0, 9, 5}));
  EXPECT_FALSE(now.Intersection(obstacle) || now.Intersection(Vec3{0, 9, 5}));
}

}  // namespace
}  // namespace kestro
