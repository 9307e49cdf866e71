/*
 * Drives one test car over flat or tilted ground and checks its rest, gears, steering, stability
 * control, reduced-rate physics, seats, steering wheel and shadow mesh. A test begins with the car
 * that SetUp has spawned and let settle for two seconds. Some tests run whole steps through Wait,
 * Drive and DriveUntil; others write fields of the car's physics and call a single update, so that
 * one formula can be checked by its numbers. Wait steps all controls without driver input, while
 * DriveUntil updates only `car` and lets it skip physics only once level_of_detail is set.
 */
#include "TestTrack.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarShadowLod.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/physics/ParamCar.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/vehicles/seats/SteeringWheel.h"

namespace kestro {
namespace {

using Driving = TestTrack;

constexpr CarPh::UserInput kFullThrottle{.v_up = 1};
// Held on after the car has stopped, this same input drives it backwards in gear -1.
constexpr CarPh::UserInput kFullBrake{.v_break = 1};

// At full compression the springs give 4 x 0.115 x 30 = 13.8 m/s², of which 9.81 is 71 %. That
// leaves 29 % of the 0.14 m travel, so the height comes to 0.14 + 0.32 + 0.04 = 0.50 m.
TEST_F(Driving, APlacedCarSettlesOnItsSpringsAndSleeps) {
  EXPECT_TRUE(car->body->IsSleeping());
  // Four springs of 0.115 x 30 m/s² at full compression carry 9.81 m/s².
  EXPECT_NEAR(car->body_pos.y, 0.14f + 0.32f + 0.14f * (1 - 0.71f), 0.01f);
  EXPECT_EQ(car->ph_car->num_wheel_contacts, 4);
}

TEST_F(Driving, AnEmptyCarHoldsOnASlope) {
  ground->Object().SetRotation(Quat::FromEuler(-15, 0, 0));
  // The rotation passed in is the default one, yet the body must lean with the slope by 15 degrees
  // before any step has run.
  car->Align({}, {}, 5);
  EXPECT_NEAR(AngleBetween(car->body_rot * Vec3::kUp, Vec3::kUp), 15, 0.1f);
  // Three seconds let the car settle; creeping more than 5 cm from there in the next ten fails the
  // test.
  Wait(3);
  const Vec3 settled = car->body_pos;
  Wait(10);
  EXPECT_TRUE(Near(car->body_pos, settled, 0.05f));
  EXPECT_LT(settled.XZ().Length(), 0.5f);
}

TEST_F(Driving, TheSaloonAcceleratesThroughTheGearsBrakesAndReverses) {
  const float sprint = DriveUntil(kFullThrottle, [&] { return Kmh() > 100; });
  EXPECT_GT(sprint, 6);
  // Also catches a car that never reaches 100 km/h, since DriveUntil then returns kInfinity.
  EXPECT_LT(sprint, 9);
  EXPECT_GE(car->ph_car->engine->cur_gear, 3);
  EXPECT_LT(std::abs(car->body_pos.x), 1);

  const float braking_from = car->body_pos.z;
  // Kmh() is signed, so the run ends once the car rolls backwards and the distance covers the
  // whole stop.
  DriveUntil(kFullBrake, [&] { return Kmh() < 0; });
  EXPECT_LT(car->body_pos.z - braking_from, 45);
  Drive(kFullBrake, 4);
  EXPECT_LT(Kmh(), -15);
  EXPECT_EQ(car->ph_car->engine->cur_gear, -1);

  EXPECT_LT(DriveUntil(kFullThrottle, [&] { return Kmh() > 170; }), kInfinity);
}

TEST_F(Driving, LeftTurnsLeftAndASlalomDoesNotRollTheCar) {
  DriveUntil(kFullThrottle, [&] { return Kmh() > 80; });
  Drive({.v_up = 0.5f, .v_left = 1}, 1);
  // The car set off facing +z, so its left is towards -x.
  EXPECT_LT(car->body_dir.x, -0.1f);
  for (int bend = 0; bend < 8; ++bend) {
    Drive({.v_up = 1, .v_left = bend % 2 ? 1.f : -1.f}, 1.2f);
    // An up vector with y above 0.9 leans less than about 26 degrees in any direction.
    ASSERT_GT((car->body_rot * Vec3::kUp).y, 0.9f);
  }
}

TEST_F(Driving, SteeringFollowsTheInputWithinTheLimitOfTheSpeed) {
  // The angle before and after one UpdateAng. At rest, full input adds 1.02 to zero; no input
  // takes a quarter off, 30 to 22.5; opposite input first cuts 30 to 25.5 and then adds its own
  // -1.02; a remainder of 0.012 becomes exactly 0.
  const struct {
    float speed, from, input, to;
  } cases[] = {{0, 0, 1, 1.02f},  {20, 0, 1, 0.595f},         {20, 35, 1, 35},   {0, 30, 0, 22.5f},
               {0, 40, 0.5f, 20}, {0, 30, -1, 25.5f - 1.02f}, {0, 0.012f, 0, 0}, {120, 5, 1, 0}};
  CarPh& ph = *car->ph_car;
  for (const auto& c : cases) {
    ph.speed = c.speed;
    ph.ang = c.from;
    ph.user_input.v_left = c.input;
    // Called on its own, with no step in between, so the speed set above need not match how the
    // car really moves.
    ph.UpdateAng();
    EXPECT_NEAR(ph.ang, c.to, 1e-4f) << c.speed << " " << c.from << " " << c.input;
  }
}

TEST_F(Driving, ACarThatIsGivenAPointSteersToIt) {
  const Vec3 target{40, 0, 20};
  car->ph_car->to_point = {.enabled = true, .point = target, .ange_dead_zone = 0.05f};
  // No v_left is given, so the turn has to come from to_point. The target lies about 63 degrees to
  // the right of the starting heading.
  EXPECT_LT(DriveUntil({.v_up = 0.3f}, [&] { return DistanceBetween(car->body_pos, target) < 2; }), 15);
}

TEST_F(Driving, StabilityControlCounterSteersUnlessTheDriverWantsTheSlide) {
  // The second row mirrors the first. Each later row changes one value of the first, low speed,
  // slide direction or driver steering, and that alone must bring the correction to 0.
  const struct {
    float speed, yaw, sideways, steering, counter_steer;
  } cases[] = {{10, 0.5f, -1, 0, 7.8f},
               {10, -0.5f, 1, 0, -7.8f},
               {3, 0.5f, -1, 0, 0},
               {10, 0.5f, 1, 0, 0},
               {10, 0.5f, -1, -1, 0}};
  CarPh& ph = *car->ph_car;
  for (const auto& c : cases) {
    ph.val_ang = c.steering;
    // val_ang_vsc is not reset between rows, so the third row also shows that it gets back from
    // -7.8 to 0 within thirty updates.
    for (int i = 0; i < 30; ++i) ph.paramCar->vsc.Update(ph, {0, c.yaw, 0}, {c.sideways, 0, c.speed});
    EXPECT_NEAR(ph.val_ang_vsc, c.counter_steer, 1e-3f);
  }
}

TEST_F(Driving, FarAndUnseenCarsRunTheirFullPhysicsLessOftenAndStillSettle) {
  // Out of 60 steps, 30 means every second one, 15 every fourth and 12 every fifth.
  const struct {
    float distance;
    bool visible;
    int full_steps;
  } cases[] = {{19, true, 60}, {60, true, 30}, {12, false, 15}, {80, false, 12}};
  for (const auto& c : cases) {
    car->Align({}, {}, 5);
    car->distToCam = c.distance;
    car->is_view_visibled_in_cam = c.visible;
    int full_steps = 0;
    for (int step = 0; step < 60; ++step) {
      Wait(1.f / 60);
      // The two times are equal just when the full physics ran in this step.
      full_steps += car->last_time_up_ph == nTime::GameThisFrame;
    }
    EXPECT_NEAR(full_steps, c.full_steps, 1) << c.distance;
    Wait(8);
    EXPECT_TRUE(car->body->IsSleeping()) << c.distance;
  }
}

TEST_F(Driving, FarAndUnseenCarsPullAwayTakeABendAndStopAsNearOnesDo) {
  // The first row is driven twice, as the reference and again in the loop, which shows that a run
  // can be repeated on the same car.
  const struct {
    float distance;
    bool visible;
  } cases[] = {{0, true}, {60, true}, {12, false}, {80, false}};
  struct Run {
    float seconds_to_50_kmh;
    float turned;  ///< Degrees, in 1.5 s of full lock.
    Vec2 bend;     ///< From where it began.
    float braking_metres;
  };
  const auto drive_round = [&](const auto& c) {
    car->Align({}, {}, 5);
    Wait(1);
    car->distToCam = c.distance;
    car->is_view_visibled_in_cam = c.visible;
    // Without this DriveUntil would never ask whether to skip, and the rows would say nothing
    // about skipped steps.
    level_of_detail = true;
    Run run{.seconds_to_50_kmh = DriveUntil(kFullThrottle, [&] { return Kmh() > 50; })};
    EXPECT_LT(std::abs(car->body_pos.x), 0.5f) << c.distance;
    const Vec3 bend_from = car->body_pos;
    Drive({.v_up = 0.3f, .v_left = 1}, 1.5f);
    run.turned = AngleBetween(car->body_dir.XZ(), Vec2{0, 1});
    run.bend = (car->body_pos - bend_from).XZ();
    const Vec3 braking_from = car->body_pos;
    DriveUntil(kFullBrake, [&] { return Kmh() < 1; });
    run.braking_metres = DistanceBetween(car->body_pos, braking_from);
    return run;
  };
  const Run near = drive_round(cases[0]);
  // The tolerances below scale with this run, so an infinite time here would let every other time
  // pass.
  ASSERT_LT(near.seconds_to_50_kmh, kInfinity);
  ASSERT_GT(near.turned, 45);
  for (const auto& c : cases) {
    const Run run = drive_round(c);
    const std::string where = std::to_string(c.distance) + (c.visible ? " m in view" : " m unseen");
    EXPECT_NEAR(run.seconds_to_50_kmh, near.seconds_to_50_kmh, 0.1f * near.seconds_to_50_kmh) << where;
    EXPECT_NEAR(run.turned, near.turned, 0.05f * near.turned) << where;
    EXPECT_LT(DistanceBetween(run.bend, near.bend), 0.5f) << where;
    EXPECT_NEAR(run.braking_metres, near.braking_metres, 0.15f * near.braking_metres + 0.3f) << where;
  }
}

TEST_F(Driving, ACarPlacedFarAwayForgetsItsOldMotionEvenIfItsNextStepIsSkipped) {
  DriveUntil(kFullThrottle, [&] { return Kmh() > 60; });
  car->Align({200, 0, 0}, {}, 5);
  // Makes the full physics look as if it had just run, so that the next step may be skipped.
  car->last_time_up_ph = nTime::Game();
  Wait(1);
  // At 60 km/h any motion left over would carry the car metres away within the second.
  EXPECT_TRUE(Near(car->body_pos.WithY(0), {200, 0, 0}, 0.05f));
}

TEST_F(Driving, ACarWithANanPoseIsWreckedAtTheOriginAndHarmsNoOther) {
  CarControl& other = Spawn({20, 0, 0});
  car->body->SetPosition({NAN, 0, 0});
  Wait(8);
  EXPECT_TRUE(car->isDead());
  EXPECT_TRUE(car->body_pos.IsFinite() && car->body_linearW.IsFinite());
  // 0.5 m is the resting height, so the neighbour must not have been moved at all.
  EXPECT_TRUE(Near(other.body_pos, {20, 0.5f, 0}, 0.05f));
}

TEST_F(Driving, SeatsAreNumberedFromTheFrontAndFindTheirDoorAndSteeringWheel) {
  // The fixture names all its seats "Seat" and adds the rear left one first, so these names and
  // numbers come from where the seats are, not from the order of adding.
  EXPECT_EQ(car->hadnle_sit, &Part<Sitdown>("Sit_L_1"));
  EXPECT_EQ(Part<Sitdown>("Sit_L_2").sitID, (SitID{true, 2}));
  EXPECT_EQ(Part<Sitdown>("Sit_R_1").sitID, (SitID{false, 1}));
  // The only door spans z from -0.2 to 0.8 on the left: beside the front seat at 0.1, but not the
  // rear one at -1.2.
  EXPECT_TRUE(car->hadnle_sit->nearDoor);
  EXPECT_FALSE(Part<Sitdown>("Sit_L_2").nearDoor);
  EXPECT_TRUE(car->hadnle_sit->IsGoodSide(PlayerEnterTo::Side::Middle));
  EXPECT_FALSE(car->hadnle_sit->IsGoodSide(PlayerEnterTo::Side::Right));
}

TEST_F(Driving, TheSteeringWheelTurnsHalfAgainAsFarAsTheFrontWheelsAndIgnoresATremor) {
  SteeringWheel& wheel = Part<SteeringWheel>("SteeringWheel");
  ASSERT_EQ(wheel.data->Object().Parent(), &wheel.Object()) << "The hands' targets turn with it";
  const float tilt = wheel.baseRot.x;
  car->ph_car->ang = 20;
  RunFrames();
  EXPECT_FLOAT_EQ(wheel.rot, 6.5f);  // 2 degrees, and 0.15 of the 30 to go.
  RunFrames(30);
  EXPECT_FLOAT_EQ(wheel.rot, 30);
  EXPECT_NEAR(wheel.Object().LocalRotation().Euler().z, 30, 1e-3f);
  EXPECT_NEAR(wheel.Object().LocalRotation().Euler().x, tilt, 1e-3f);

  // One and a half times 20.05 is 30.075, and a difference of 0.075 degrees must leave the wheel
  // at 30.
  car->ph_car->ang = 20.05f;
  RunFrames();
  EXPECT_FLOAT_EQ(wheel.rot, 30);
}

TEST_F(Driving, TheShadowMeshStandsInForTheCarsShadowAndGlassAndLampsNeverCastOne) {
  SceneObject& shadow = car->tr_view->AddChild("Shadow");
  shadow.Add<MeshRenderer>(Mesh::Cube(), Material::Create("Vehicle"));
  CarShadowLod& lod = shadow.Add<CarShadowLod>();
  const auto casting = [&](std::string_view part) { return Part<MeshRenderer>(part).shadows; };
  EXPECT_EQ(lod.lod->shadows, ShadowCasting::kShadowsOnly);
  EXPECT_EQ(casting("Shell"), ShadowCasting::kOff);
  // The text names the state that Next would switch to, not the present one.
  EXPECT_EQ(lod.GetTextForButton(), "All meshs");

  lod.Next();
  EXPECT_FALSE(lod.lod->IsEnabled());
  EXPECT_EQ(casting("Shell"), ShadowCasting::kOn);
  EXPECT_EQ(casting("Screen"), ShadowCasting::kOff);
  EXPECT_EQ(casting("Headlamp"), ShadowCasting::kOff);
  EXPECT_EQ(lod.GetTextForButton(), "Only Lod");

  lod.Next();
  EXPECT_TRUE(lod.lod->IsEnabled());
  EXPECT_EQ(casting("Shell"), ShadowCasting::kOff);
}

}  // namespace
}  // namespace kestro
