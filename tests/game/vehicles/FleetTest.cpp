#include <iostream>

#include "TestTrack.h"
#include "content/bake/cars/CarDesign.h"
#include "content/templates/Content.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"
#include "game/core/Layers.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/lights/CarLight.h"

namespace kestro {
namespace {

using bake::CarDesign;

constexpr CarPh::UserInput kFullThrottle{.v_up = 1};

/// The game's real cars on the test track.
class Fleet : public TestTrack {
 protected:
  Fleet() { RegisterContent(); }
  ~Fleet() override { assets::Clear(); }

  void ForEachCar(const std::function<void(const CarDesign&)>& check) {
    for (const CarDesign& design : bake::CarDesigns()) {
      SCOPED_TRACE(design.name);
      car->Object().DestroyNow();
      model = templates::Require("Actors/Cars/" + design.name);
      car = Spawn({0, 0, -3500});
      Wait(3);
      check(design);
    }
  }
  float Uprightness() const { return (car->body_rot * Vec3::kUp).y; }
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

TEST_F(Fleet, EachCarKeepsToTownSpeedInTraffic) {
  ForEachCar([&](const CarDesign&) {
    Drive({.v_up = 0.3f}, 40);
    EXPECT_NEAR(Kmh(), 31, 6);
  });
}

TEST_F(Fleet, EachCarPerformsAsItsKindShould) {
  std::map<std::string, float> sprints;
  ForEachCar([&](const CarDesign& design) {
    const float sprint = sprints[design.name] = DriveUntil(kFullThrottle, [&] { return Kmh() > 100; });
    const float braking_from = car->body_pos.z;
    DriveUntil({.v_break = 1}, [&] { return Kmh() < 0; });
    const float braking = car->body_pos.z - braking_from;
    Drive(kFullThrottle, 40);
    std::cout << Format("{:8} 0-100 km/h in {:4.1f} s, {:3.0f} km/h at most, stops from 100 km/h in {:.0f} m\n",
                        design.name, sprint, Kmh(), braking);
    EXPECT_NEAR(Kmh(), design.handling.top_speed, 15);
    EXPECT_LT(braking, design.name == "Lexi" ? 45 : 60);
  });
  EXPECT_NEAR(sprints["Lexi"], 7.5f, 1.5f);
  EXPECT_LT(sprints["Vesper"], sprints["Lexi"] - 2);
  EXPECT_GT(sprints["Mammet"], sprints["Lexi"] + 4);
}

TEST_F(Fleet, EachCarStraightensOutAfterASwerveAtFullSpeed) {
  ForEachCar([&](const CarDesign&) {
    Drive(kFullThrottle, 25);
    Drive({.v_up = 1, .v_left = 1}, 0.3f);
    Drive(kFullThrottle, 4);
    EXPECT_LT(std::abs(car->body_angularW.y), 0.02f);
  });
}

TEST_F(Fleet, NoCarRollsOverInASlalom) {
  ForEachCar([&](const CarDesign&) {
    DriveUntil(kFullThrottle, [&] { return Kmh() > 90; });
    float least = 1;
    for (int step = 0; step < 90; ++step) {
      Drive({.v_up = 1, .v_left = (step + 5) / 10 % 2 ? 1.f : -1.f}, 0.12f);
      least = Min(least, Uprightness());
    }
    EXPECT_GT(least, 0.95f);
  });
}

TEST_F(Fleet, AWallBreaksALampAndCracksTheWindscreenButLeavesTheBackWhole) {
  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetLayer(layers::kStatic);
  wall.Add<BoxCollider>(Vec3{20, 10, 2});
  ForEachCar([&](const CarDesign&) {
    wall.SetPosition({});
    DriveUntil(kFullThrottle, [&] { return Kmh() > 80; });
    wall.SetPosition(car->body_pos + Vec3{0, 0, 6});
    const float life = car->live();
    Wait(2);
    EXPECT_LT(car->live(), life);
    EXPECT_TRUE(car->isAlive());
    EXPECT_NE(Part<CarWindow>("Pane_Front").state, CarWindow::State::Normal);
    const auto is_broken = [&](const char* lamp) { return Part<CarLight>(lamp).curState == CarLight::State::Dead; };
    EXPECT_TRUE(is_broken("HeadLamp_L") || is_broken("HeadLamp_R"));
    EXPECT_FALSE(is_broken("TailLamp_L") || is_broken("TailLamp_R"));
  });
}

TEST_F(Fleet, EachCarClimbsAKerbUnharmed) {
  constexpr float kKerb = 0.15f;
  SceneObject& pavement = SceneObject::Create("Pavement");
  pavement.SetLayer(layers::kStatic);
  pavement.Add<BoxCollider>(Vec3{20, 2 * kKerb, 100}, Vec3{0, 0, -3430});
  ForEachCar([&](const CarDesign& design) {
    const float life = car->live();
    EXPECT_LT(DriveUntil(kFullThrottle, [&] { return car->body_pos.z > -3440; }), 10);
    EXPECT_NEAR(car->body_pos.y, design.OriginHeight() + kKerb, 0.06f);
    EXPECT_EQ(car->live(), life);
  });
}

}  // namespace
}  // namespace kestro
