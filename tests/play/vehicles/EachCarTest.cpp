/*
 * Puts every car in one table through the same trials on the proving ground: rest, sprint,
 * braking, horn, steering, slalom, kerb, jump, seams and handbrake. The fixture boots and settles
 * the car named by the parameter; each trial then builds what scenery it needs, works the buttons
 * and compares the motion with shared bounds, the car's own row or its baked design. Buttons keep
 * their values until pushed again, so the order of pushes matters within a trial.
 */
#include "AtTheWheel.h"
#include "content/bake/cars/CarDesign.h"
#include "content/templates/Surfaces.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Mesh.h"
#include "game/core/physics/Layers.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/sound/CarSound.h"

namespace kestro {
namespace {

/// What a driver may expect of a car.
struct Expectation {
  std::string_view name;
  float least_sprint, most_sprint;  ///< 0-100 km/h (s).
  float least_top_speed;            ///< (km/h)
  float longest_stop;               ///< From 100 km/h (m).
};

constexpr Expectation kCars[] = {
    {"Lexi", 6, 9, 170, 45},   {"Pipit", 8, 10, 150, 45},  {"Vesper", 3.5f, 5, 240, 38}, {"Brawler", 4.5f, 6, 210, 42},
    {"Skarn", 7, 10, 150, 45}, {"Harrow", 7, 10, 160, 45}, {"Dunlin", 10, 13, 130, 48},  {"Mammet", 11, 16, 105, 55},
};

// GoogleTest finds this by its name and PrintToStringParamName makes the test's name from it, so
// car names must be unique and hold only letters, digits or underscores.
void PrintTo(const Expectation& car, std::ostream* out) { *out << car.name; }

class EachCar : public AtTheWheel, public testing::WithParamInterface<Expectation> {
 protected:
  void SetUp() override { StartOnProvingGround(GetParam().name); }
  // The search result is dereferenced unchecked: each name in kCars must also be the name of a
  // design.
  static const bake::CarDesign& Design() {
    return *std::ranges::find(bake::CarDesigns(), GetParam().name, &bake::CarDesign::name);
  }
};
INSTANTIATE_TEST_SUITE_P(, EachCar, testing::ValuesIn(kCars), testing::PrintToStringParamName());

TEST_P(EachCar, SettlesAndSleepsAndHoldsOnASlope) {
  EXPECT_TRUE(car->isBodySleep);
  EXPECT_NEAR(car->body_pos.y, Design().OriginHeight(), 0.02f);

  AddBlock({50, 5, 0}, {30, 1, 30}, "Asphalt", Quat::FromEuler(-15, 0, 0));
  // Facing up the slope, across it and down it. The tilt is 15 degrees each time, so one cosine
  // serves all three.
  for (const float yaw : {0.f, 90.f, 180.f}) {
    SCOPED_TRACE(yaw);
    car->Align({50, 6, 0}, Quat::FromEuler(0, yaw, 0), 5);
    Run(2s);
    // Taken after 2 s, so that the springs' settling does not count as creeping.
    const Vec3 start = car->body_pos;
    Run(10s);
    EXPECT_LT(DistanceBetween(car->body_pos, start), 0.05f);
    EXPECT_NEAR(Uprightness(), std::cos(15 * kDegToRad), 0.015f);
  }
}

TEST_P(EachCar, AcceleratesThroughTheGearsBrakesAndReverses) {
  const CarEngine& engine = *car->ph_car->engine;
  const float idle_pitch = engine.source->Pitch();
  const float sprint = AccelerateTo(100);
  EXPECT_TRUE(engine.source->IsPlaying());
  EXPECT_GT(engine.source->Pitch(), 2 * idle_pitch);

  const Vec3 braking_from = car->body_pos;
  Push(But::Car_Tormoz);
  // The brake button also reverses the car, so the first negative speed marks the end of the stop.
  ASSERT_TRUE(RunUntil([&] { return Kmh() < 0; }));
  const float stop = DistanceBetween(car->body_pos, braking_from);
  Run(3s);
  EXPECT_LT(Kmh(), -15);
  EXPECT_EQ(engine.cur_gear, -1);

  Push(But::Car_Tormoz, 0);
  Push(But::Car_Gaz);
  std::set<int> gears;
  // The car is still rolling backwards here, so -1 may be among the gears; hence a test for
  // inclusion, not equality.
  RunWhile(45s, [&] { gears.insert(engine.cur_gear); });
  std::cout << Format("{:8} 0-100 km/h in {:4.1f} s, {:3.0f} km/h at most, stops from 100 km/h in {:.0f} m\n",
                      GetParam().name, sprint, Kmh(), stop);
  EXPECT_TRUE(std::ranges::includes(gears, std::set{1, 2, 3, 4}));
  EXPECT_GT(sprint, GetParam().least_sprint);
  EXPECT_LT(sprint, GetParam().most_sprint);
  EXPECT_GT(Kmh(), GetParam().least_top_speed);
  EXPECT_LT(stop, GetParam().longest_stop);
}

TEST_P(EachCar, SoundsItsOwnHorn) {
  Push(But::Car_Horn);
  Run(0.2s);
  const AudioSource& horn = *car->sound->horn;
  EXPECT_TRUE(horn.IsPlaying());
  EXPECT_TRUE(horn.Name().starts_with(Design().voice.horn));
  Push(But::Car_Horn, 0);
  Run(0.2s);
  EXPECT_FALSE(horn.IsPlaying());
}

TEST_P(EachCar, TurnsToTheSideThatIsPressed) {
  for (const float left : {1.f, -1.f}) {
    car->Align({}, {}, 5);
    // Releases the button of the previous turn, which would otherwise bend the second run-up.
    Steer(0);
    AccelerateTo(40);
    Steer(left);
    RunWhile(1.2s, [&] { Cruise(40); });
    // Multiplying by `left` folds both sides into one bound: a right turn to x = 0.5 gives -0.5,
    // which passes.
    EXPECT_LT(car->body_dir.x * left, -0.4f);
    EXPECT_LT(car->body_pos.x * left, -2);
  }
}

TEST_P(EachCar, StaysOnItsWheelsInASlalomAndThenStraightensOut) {
  AccelerateTo(90);
  Push(But::Car_Gaz);
  float least_upright = 1;
  for (int swerve = 0; swerve < 9; ++swerve) {
    Steer(swerve % 2 ? 1 : -1);
    // The first swerve leaves the straight line and lasts half as long; the later ones must first
    // undo the swerve before.
    RunWhile(swerve == 0 ? 0.6s : 1.2s, [&] { least_upright = Min(least_upright, Uprightness()); });
  }
  EXPECT_GT(least_upright, 0.95f);
  Steer(0);
  Run(3s);
  EXPECT_LT(std::abs(car->body_angularW.y), 0.02f);
  EXPECT_GT(Kmh(), 40);
}

TEST_P(EachCar, ClimbsAKerbUnharmed) {
  constexpr float kKerb = 0.15f;
  // Centred on ground level, the block shows only its upper half, 0.15 m, and its edge lies at z =
  // 50.
  AddBlock({0, 0, 150}, {400, 2 * kKerb, 200}, "Paving");
  const float life = car->live();
  // A start 4 m short of the kerb, one with an 80 m run-up, and one at a slant. The last reaches
  // about x = 137 by z = 80, still on the block, which ends at 200.
  for (const auto& [start, yaw] : {std::pair{46.f, 0.f}, {-30.f, 0.f}, {30.f, 70.f}}) {
    SCOPED_TRACE(start);
    car->Align({0, 0, start}, Quat::FromEuler(0, yaw, 0), 5);
    Push(But::Car_Gaz);
    ASSERT_TRUE(RunUntil([&] { return car->body_pos.z > 80; }, 15s));
    EXPECT_NEAR(car->body_pos.y, Design().OriginHeight() + kKerb, 0.06f);
    EXPECT_GT(Dot(car->body_dir, Quat::FromEuler(0, yaw, 0) * Vec3::kForward), 0.98f);
    EXPECT_EQ(car->live(), life);
  }
}

TEST_P(EachCar, LandsAJumpAndDrivesOn) {
  const float life = car->live();
  AccelerateTo(70);
  // Placed only now, because it must lie ahead of wherever the car reached 70 km/h. The top meets
  // the ground near the ramp's middle, so there is no step, and its lip is about 1.5 m up (8 m ×
  // sin 11°).
  AddBlock(car->body_pos.WithY(-0.5f) + Vec3{0, 0, 20}, {10, 1, 16}, "Metal", Quat::FromEuler(-11, 0, 0));
  Push(But::Car_Gaz);
  int frames_in_the_air = 0;
  RunWhile(5s, [&] { frames_in_the_air += car->ph_car->is_fly; });
  EXPECT_GT(frames_in_the_air, 35);
  EXPECT_EQ(car->ph_car->num_wheel_contacts, 4);
  EXPECT_GT(car->body_dir.z, 0.98f);
  EXPECT_GT(Kmh(), 65);
  EXPECT_GT(car->live(), life - 12);
}

TEST_P(EachCar, IsNotKickedBySeamsInTheGround) {
  constexpr float kTile = 8, kHeight = 1;
  const auto tile = Mesh::Create(
      {.positions = {{-9, 0, 0}, {-9, 0, kTile}, {9, 0, kTile}, {9, 0, 0}}, .submeshes = {{0, 1, 2, 0, 2, 3}}});
  // The tiles run from z = -8 to 480, which puts ground under the tail at the start and beyond the
  // finish at 450.
  for (int i = -1; i < 60; ++i) {
    SceneObject& object = SceneObject::Create("Tile");
    object.SetLayer(layers::kStatic);
    object.SetPosition({100, kHeight, kTile * static_cast<float>(i)});
    object.Add<MeshCollider>(tile).SetSurface(SurfaceNamed(i % 3 ? "Asphalt" : "Paving"));
  }
  car->Align({100, kHeight, 0}, {}, 5);
  Push(But::Car_Gaz);
  // Settling and pulling away also move the body up and down, so measuring starts after them.
  Run(2s);
  float hardest_kick = 0;
  ASSERT_TRUE(RunUntil([&] {
    hardest_kick = Max(hardest_kick, std::abs(car->body_linearW.y));
    return car->body_pos.z > 450;
  }));
  EXPECT_LT(hardest_kick, 0.1f);
  EXPECT_NEAR(car->body_pos.x, 100, 0.5f);
}

TEST_P(EachCar, SwingsItsTailRoundOnTheHandbrake) {
  AccelerateTo(70);
  Steer(1);
  Run(0.2s);
  Push(But::Car_HandBreak);
  float widest_drift = 0;
  RunWhile(3s, [&] {
    // The angle between the car's nose and its travel: 3.5 m/s sideways at 5 m/s forward is 35
    // degrees. Near a standstill the ratio of two tiny speeds would give any angle, so slow frames
    // are left out.
    if (car->linM > 3) widest_drift = Max(widest_drift, std::atan2(car->body_linear.x, car->body_linear.z) * kRadToDeg);
  });
  EXPECT_GT(widest_drift, 35);
  // Below zero, the nose has turned more than 90 degrees from its first heading.
  EXPECT_LT(car->body_dir.z, 0);
  EXPECT_GT(Uprightness(), 0.99f);
}

}  // namespace
}  // namespace kestro
