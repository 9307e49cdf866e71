/*
 * Runs each real car design through the same checks on the fixture's track: resting height,
 * climbing and recovery from a swerve. ForEachCar swaps the fixture's car for one of the design
 * and lets it settle, then calls the check, which works on the inherited `car` and `model`.
 * Failures carry the design's name through the trace.
 */
#include <iostream>

#include "TestTrack.h"
#include "content/bake/cars/CarDesign.h"
#include "content/templates/Content.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"
#include "game/vehicles/physics/CarEngine.h"

namespace kestro {
namespace {

using bake::CarDesign;

constexpr CarPh::UserInput kFullThrottle{.v_up = 1};

/// The game's real cars on the test track, as traffic drives them. tests/play/vehicles has them under the player's
/// hands.
class Fleet : public TestTrack {
 protected:
  // GoogleTest constructs the fixture before SetUp and destroys it after TearDown, so the content
  // is registered before any car is spawned and cleared only once the scene has been torn down.
  Fleet() { RegisterContent(); }
  ~Fleet() override { assets::Clear(); }

  void ForEachCar(const std::function<void(const CarDesign&)>& check) {
    for (const CarDesign& design : bake::CarDesigns()) {
      SCOPED_TRACE(design.name);
      car->Object().DestroyNow();
      model = templates::Require("Actors/Cars/" + design.name);
      // The ground ends at z = -4000 and 4000, so a car facing +z from here has 7500 m ahead for
      // its runs at full speed.
      car = Spawn({0, 0, -3500});
      Wait(3);
      check(design);
    }
  }
};

TEST_F(Fleet, EachCarSettlesAtItsDrawnHeightEvenFarFromTheCamera) {
  ForEachCar([&](const CarDesign& design) {
    EXPECT_TRUE(car->body->IsSleeping());
    EXPECT_NEAR(car->body_pos.y, design.OriginHeight(), 0.02f);
    car->Align({0, 0.2f, 0}, {}, 0);
    car->distToCam = 80;
    car->is_view_visibled_in_cam = false;
    Wait(10);
    EXPECT_TRUE(car->body->IsSleeping());
  });
}

TEST_F(Fleet, EachCarPullsUpASteepSlopeAtFullThrottle) {
  ForEachCar([&](const CarDesign& design) {
    ground->Object().SetRotation(Quat::FromEuler(-7, 0, 0));  // 12 %, up towards +z.
    // The ground turns about the origin, which lies on its surface, so the car is moved there; at
    // its spawn point the slope is some 430 m lower.
    car->Align({}, {}, 5);
    Wait(3);
    const float foot = car->body_pos.y;
    Drive(kFullThrottle, 12);
    std::cout << design.name << ": " << Kmh() << " km/h, " << car->body_pos.y - foot << " m up, gear "
              << car->ph_car->engine->cur_gear << "\n";
    // Five metres up at 7 degrees are about 41 m along the slope.
    EXPECT_GT(car->body_pos.y - foot, 5);
    EXPECT_GT(Kmh(), design.category == CarDesign::Category::kLorry ? 40 : 55) << "well above town speed";
  });
}

TEST_F(Fleet, EachCarStraightensOutAfterASwerveAtFullSpeed) {
  ForEachCar([&](const CarDesign&) {
    Drive(kFullThrottle, 25);
    Drive({.v_up = 1, .v_left = 1}, 0.3f);
    // Drive keeps the car's motion, so these four seconds begin in the middle of the swerve.
    Drive(kFullThrottle, 4);
    EXPECT_LT(std::abs(car->body_angularW.y), 0.02f);
  });
}

}  // namespace
}  // namespace kestro
