#include "CharacterTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ik.h"
#include "engine/audio/AudioSource.h"
#include "game/character/cars/PlayerDoorIK.h"
#include "game/character/hooks/PlyaerAnimEventsReciver.h"
#include "game/character/ik/PlayerIK.h"
#include "game/character/ik/PlyaerHoldIK.h"
#include "game/character/ik/TargetIK.h"
#include "game/character/sound/PlayerSoundCollision.h"
#include "game/core/physics/hPhysics.h"
#include "game/net/NetControl.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/seats/Sitdown.h"

namespace kestro {
namespace {

class InCars : public CharacterTest {
 protected:
  void SetUp() override {
    Start();
    GoToYard();
    car = SpawnCar("Lexi", {4, 0, 2});
    Run(1s);
  }
  /// Gets in and puts his foot down.
  [[nodiscard]] bool DrivesAt(float km_h) {
    Tap(Key::E);
    if (!Reaches(State::InCar)) return false;
    Press(Key::W);
    const bool fast = RunUntil([&] { return car->linM > km_h / 3.6f; }, 15s);
    Release(Key::W);
    return fast;
  }
  /// How far the hand is from what it was told to hold.
  float Miss(const PlyaerHoldIK& holder, HumanBone hand) const {
    return holder.targets.empty() ? kInfinity
                                  : DistanceBetween(BonePosition(hand), holder.targets.back()->GetPosToIK());
  }
  PlayerControl& SeatSomebody(SitID seat) {
    auto& person = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, {20, 0, 0}));
    person.SetParentControlV({.control = car, .sitID = seat});
    RunFrames(30);
    return person;
  }
  /// In the car's frame.
  Vec3 Beside() const { return car->body_rot_inv * (player->body_pos - car->body_pos); }

  Ref<Control> car;
};
RUN_HEADLESS_AND_DRAWN(InCars);

using InCarsRules = InCars;
RUN_HEADLESS(InCarsRules);

TEST_P(InCars, OpensTheDoorHoldsTheWheelDrivesChangesSeatAndLeaves) {
  const Ref<CarDoor> door = PlayerEnterTo::FindSeat(*car, kDriver)->nearDoor;
  const PlayerIK& hands = *player->player_ik;
  Tap(Key::E);
  constexpr float kHandLength = 0.16f;
  EXPECT_TRUE(RunUntil([&] { return Miss(*hands.ik_hand_left, HumanBone::kLeftHand) < kHandLength; }, 5s));
  EXPECT_EQ(CarState(), State::None);
  ASSERT_TRUE(Reaches(State::CarStartEnter));
  EXPECT_TRUE(door->isOpened());
  ASSERT_TRUE(Reaches(State::InCar));
  Run(2s);
  EXPECT_FALSE(door->isOpened());
  EXPECT_LT(Miss(*hands.ik_hand_left, HumanBone::kLeftHand), 0.03f);
  EXPECT_LT(Miss(*hands.ik_hand_right, HumanBone::kRightHand), 0.03f);

  Hold(Key::W, 2s);
  Hold(Key::Space, 3s);
  EXPECT_GT(Where().z, 8);

  ChooseOnWheel(Choice::Sit_f_r);
  Run(1s);
  EXPECT_EQ(player->enterTo->sit_data->sitID, kPassenger);
  EXPECT_NE(car->GetHandleInput(), player->input);

  Tap(Key::E);
  Run(300ms);
  player->ExitFromParent();  // A second request changes nothing.
  ASSERT_TRUE(Reaches(State::None));
  Run(1s);
  EXPECT_TRUE(player->isCanMove());
  EXPECT_NEAR(Beside().x, 1.4f, 0.3f);
  EXPECT_NEAR(Where().y, 0, 0.04f);
  EXPECT_FALSE(PlayerEnterTo::FindSeat(*car, kPassenger)->nearDoor->isOpened());
}

TEST_P(InCarsRules, SteeringAwayEndsTheWalk) {
  Tap(Key::E);
  Run(600ms);
  Hold(Key::S, 200ms);
  EXPECT_FALSE(Reaches(State::CarStartEnter, 4s));
  EXPECT_FALSE(player->animator->GetBool(PlayerControl::id_now_move));
}

TEST_P(InCarsRules, ACarThatDrivesOffIsLetGo) {
  Tap(Key::E);
  Run(600ms);
  ASSERT_TRUE(player->enterTo->enter_to_control);
  // As far as a car that passed him at town speed is after five seconds.
  PutAt(*car, {4, car->body_pos.y - kYard.y, 40});
  Run(1s);
  EXPECT_FALSE(player->enterTo->enter_to_control);
  EXPECT_FALSE(Reaches(State::CarStartEnter, 20s)) << "he ran all the way after it";
  EXPECT_LT(Where().z, 10);
}

TEST_P(InCarsRules, EPassesOverABurningWreckForTheCarBesideItButTakesItWhenAlone) {
  const Ref<Control> sound = SpawnCar("Pipit", {-5, 0, 2});
  Run(1s);
  car->SetLive(CarControl::kBurningLife - 1);
  Tap(Key::E);
  RunFrames();
  EXPECT_EQ(player->enterTo->enter_to_control, sound) << "he went for the nearer wreck";

  Run(600ms);
  Hold(Key::S, 200ms);
  Run(1s);
  ASSERT_FALSE(player->enterTo->enter_to_control);
  PutAt(*sound, {-40, sound->body_pos.y - kYard.y, 2});
  PutAt(*player, {});
  Run(500ms);
  Tap(Key::E);
  RunFrames();
  EXPECT_EQ(player->enterTo->enter_to_control, car);
}

TEST_P(InCarsRules, AStepAsideAtTheDoorEndsTheWalkAndPushingOnTowardsTheCarDoesNot) {
  const PlayerDoorIK& hand = *player->player_ik->door_ik;
  Tap(Key::E);
  ASSERT_TRUE(RunUntil([&] { return hand.state == PlayerDoorIK::State::OpenDoor; }, 5s));
  Tap(Key::D);
  EXPECT_EQ(hand.state, PlayerDoorIK::State::Unused);
  EXPECT_FALSE(player->enterTo->enter_to_control);
  EXPECT_FALSE(Reaches(State::CarStartEnter, 2s));

  Press(Key::W);
  Tap(Key::E);
  EXPECT_TRUE(Reaches(State::InCar, 6s));
}

TEST_P(InCarsRules, GetsOutOfAnOverturnedCarAndOfOneAgainstAWall) {
  for (const float roll : {180.f, 90.f, -90.f, 0.f}) {
    SCOPED_TRACE(roll);
    if (roll == 0) AddBlock({2.5f, 2, 2}, {1, 4, 20});
    player->SetParentControl(car);
    car->body->SetPose(kYard + Vec3{4, 1.1f, 2}, Quat::FromEuler(0, 0, roll));
    Run(1500ms);
    Tap(Key::E);
    ASSERT_TRUE(Reaches(State::None));
    Run(2s);
    ASSERT_TRUE(RunUntil([&] { return player->isCanMove(); }, 8s));
    EXPECT_GT(Where().y, -0.05f);
    EXPECT_LT(Beside().Length(), 4);
    EXPECT_GT(Beside().Length(), 1);
  }
  EXPECT_GT(Beside().x, 1) << "He is in the wall.";
}

// A lorry drawn up against his door is as much in the way as a wall: he does not climb out into it, nor up onto it.
TEST_P(InCarsRules, GetsOutAwayFromALorryAgainstHisDoor) {
  const Control& lorry = SpawnCar("Mammet", {1.6f, 0, 2});
  player->SetParentControl(car);
  Run(1500ms);
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::None));
  ASSERT_TRUE(RunUntil([&] { return player->isCanMove(); }, 8s));
  Run(1s);
  EXPECT_LT(Where().y, 0.2f) << "He stands on something.";
  EXPECT_GT(Beside().x, 1) << "He is beside the lorry.";
  EXPECT_GT(DistanceBetween(player->body_pos.XZ(), lorry.body_pos.XZ()), 2.5f);
}

TEST_P(InCarsRules, DivesOutOfAFastOrWreckedCarAndStepsOutOfAnyOther) {
  struct Case {
    float km_h, health;
    bool dives;
  };
  for (const auto [km_h, health, dives] : {Case{36, Control::kFullHealth, false}, Case{44, Control::kFullHealth, true},
                                           Case{0, 14, true}, Case{0, 16, false}}) {
    SCOPED_TRACE(testing::Message() << km_h << " km/h, health " << health);
    PutAt(*car, {4, car->body_pos.y - kYard.y, 2});
    player->SetParentControl(car);
    ASSERT_TRUE(Reaches(State::InCar));
    car->SetLive(health);
    car->body->SetVelocity(car->body_dir * (km_h / 3.6f));
    Tap(Key::E);
    ASSERT_TRUE(Reaches(State::None));
    EXPECT_EQ(player->ragdoll->isRagdolled(), dives);
    ASSERT_TRUE(RunUntil([&] { return player->isCanMove(); }, 10s));
  }
}

TEST_P(InCarsRules, TheCatapultLaunchesFromAFrontSeatAndPushesHarderInASlowerCar) {
  const auto ahead = [](float speed, float degrees_up) {
    return Quat::FromEuler(-degrees_up, 0, 0) * Vec3::kForward * speed;
  };
  struct Case {
    float speed;
    bool catapult;
    Vec3 flight;
  };
  // He keeps the car's speed, 5 degrees up; the catapult adds 8 m/s at 20 degrees, less 0.7 of the car's speed, at
  // most 1 m/s less.
  for (const auto [speed, catapult, flight] :
       {Case{0, true, ahead(8, 20)}, Case{10, true, ahead(10, 5) + ahead(7, 20)}, Case{10, false, ahead(10, 5)}}) {
    SCOPED_TRACE(testing::Message() << speed << " m/s, catapult " << catapult);
    player->SetParentControlV({.control = car, .sitID = kDriver});
    ASSERT_EQ(CarState(), State::InCar);
    car->body_linear = {0, 0, speed};
    ASSERT_TRUE(player->physics->ExitTrougtWindow(catapult));
    EXPECT_EQ(CarState(), State::StartExit_Window);
    EXPECT_TRUE(Near(car->body_rot_inv * player->physics->carLinearWhenStartExitWindow, flight, 0.01f));
    player->SetParentControlV({});
  }
  player->SetParentControlV({.control = car, .sitID = {true, 2}});
  EXPECT_FALSE(player->physics->ExitTrougtWindow(true));
  EXPECT_EQ(CarState(), State::InCar);
}

TEST_P(InCarsRules, ToldToLeaveWhileGettingInHeLeavesOnceSeated) {
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::CarStartEnter));
  player->ExitFromParent();
  ASSERT_TRUE(Reaches(State::StartCarExit));
  ASSERT_TRUE(Reaches(State::None));
  EXPECT_FALSE(player->parent_control);
}

TEST_P(InCarsRules, SomebodyLeavingTheWheelOutOfSightIsOutOnceTheCarStands) {
  PlayerControl& driver = SeatSomebody(kDriver);
  // Far enough off that nobody seated in it is drawn, nor animated.
  PutAt(*car, {4, car->body_pos.y - kYard.y, 40});
  Run(1s);
  ASSERT_FALSE(driver.AnimatorActive());
  car->body->SetVelocity(car->body_dir * 6);
  RunFrames();
  driver.ExitFromParent();
  float speed = kInfinity;
  ASSERT_TRUE(RunUntil(
      [&] {
        speed = car->linM;
        return !driver.parent_control;
      },
      5s));
  EXPECT_LT(speed, 1);
  EXPECT_EQ(driver.InCar->carState(), State::None);
}

TEST_P(InCarsRules, WhereHeStoodBeforeHeWasSeatedDoesNotMoveHimOnTheWayOut) {
  // First from far away, then from where he got out, which is less than a stride from his seat.
  std::vector<Vec3> ends;
  Vec3 stood = {-6, 0, 2};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    PutAt(*player, stood);
    Run(500ms);
    ASSERT_TRUE(player->isCanMove());
    player->SetParentControl(car);
    ASSERT_TRUE(Reaches(State::InCar));
    Run(500ms);
    Tap(Key::E);
    ASSERT_TRUE(Reaches(State::None));
    Run(1s);
    ends.push_back(Beside());
    stood = Where();
  }
  EXPECT_LT(ends[0].x, -1);
  EXPECT_LT(DistanceBetween(ends[0], ends[1]), 0.1f) << testing::PrintToString(ends);
}

TEST_P(InCarsRules, EntersByTheNearDoorAndMovesOverToTheWheel) {
  PutAt(*player, {7, 0, 1});
  RunFrames(5);
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::InCar));
  Run(2s);
  EXPECT_EQ(player->enterTo->sit_data->sitID, kDriver);
  EXPECT_EQ(car->GetHandleInput(), player->input);
}

// From before or behind the car the wheel's own door is his way in, unless it opens against a wall, or into a gap
// beside another car too narrow to stand in with the door open.
TEST_P(InCarsRules, WhenTheDoorToTheWheelIsBlockedHeGetsInByTheOtherAndMovesOver) {
  struct Case {
    const char* what;
    bool lorry;     // Else a wall.
    Vec3 from_car;  // The car faces +z, its wheel on the left.
  };
  for (const auto [what, by_lorry, from_car] :
       {Case{"a wall", false, {0, 0, 5}}, Case{"a lorry", true, {0.5f, 0, -6}}}) {
    SCOPED_TRACE(what);
    SceneObject* wall = by_lorry ? nullptr : &AddBlock({2.5f, 2, 2}, {1, 4, 20});
    Control* lorry = by_lorry ? &SpawnCar("Mammet", {1.3f, 0, 2}) : nullptr;  // 0.75 m from the car's side.
    PutAt(*player, Vec3{4, 0, 2} + from_car);
    RunFrames(5);
    Tap(Key::E);
    ASSERT_TRUE(Reaches(State::InCar, 12s)) << "He is at " << Where().x << ", " << Where().z;
    Run(2s);
    EXPECT_EQ(player->enterTo->sit_data->sitID, kDriver);
    EXPECT_EQ(car->GetHandleInput(), player->input);
    player->SetParentControl(nullptr);
    if (wall) wall->DestroyNow();
    if (lorry) ControlArray::byType(ControlArray::Type::Car)->ToFreeArr(lorry->Object());
    PutAt(*car, {4, car->body_pos.y - kYard.y, 2});
    Run(1s);
  }
}

// A hedge or a garden wall between him and the door: he goes round its end, and does not run on against it. The long
// hedge reaches further either side of the car than he would look for a way when the car's own length was all.
TEST_P(InCarsRules, HeWalksRoundAHedgeOrAWallOnHisWayToTheDoor) {
  struct Case {
    const char* what;
    int layer;
    Vec3 size;  // Thick, high and long.
  };
  for (const auto [what, layer, size] :
       {Case{"a hedge", layers::kDefault, {0.8f, 0.6f, 9}}, Case{"a wall", layers::kStatic, {0.3f, 1.2f, 9}},
        Case{"a long hedge", layers::kDefault, {0.8f, 0.6f, 23}}}) {
    SCOPED_TRACE(what);
    // Along the car's left, a metre from its side.
    SceneObject& block = AddBlock({2.1f - size.x / 2, size.y / 2, 2.5f}, size);
    block.SetLayer(layer);
    PutAt(*player, {-1, 0, 2});
    RunFrames(5);
    Tap(Key::E);
    ASSERT_TRUE(Reaches(State::InCar, 25s)) << "He is at " << Where().x << ", " << Where().z;
    player->SetParentControl(nullptr);
    block.DestroyNow();
    PutAt(*car, {4, car->body_pos.y - kYard.y, 2});
    Run(1s);
  }
}

// Shut off from the door, walled round or behind a hedge whose end lies beyond how far the car holds him, he does not
// set off to run against it for good: the walk ends where he stands.
TEST_P(InCarsRules, WhenNoWayLeadsToTheDoorHeStaysWhereHeIs) {
  struct Block {
    Vec3 center, size;  // From the car.
  };
  struct Case {
    const char* what;
    std::vector<Block> blocks;
  };
  const Case cases[] = {
      {"walls round the car",
       {{{-5, 0.6f, 0}, {0.3f, 1.2f, 10}},
        {{5, 0.6f, 0}, {0.3f, 1.2f, 10}},
        {{0, 0.6f, -5}, {10, 1.2f, 0.3f}},
        {{0, 0.6f, 5}, {10, 1.2f, 0.3f}}}},
      {"a hedge 40 m long", {{{-2.3f, 0.3f, 0}, {0.8f, 0.6f, 40}}}},
  };
  for (const auto& [what, blocks] : cases) {
    SCOPED_TRACE(what);
    std::vector<SceneObject*> placed;
    for (const Block& block : blocks) {
      placed.push_back(&AddBlock(Vec3{4, 0, 2} + block.center, block.size));
      placed.back()->SetLayer(layers::kStatic);
    }
    PutAt(*player, {-3, 0, 2});
    RunFrames(5);
    Tap(Key::E);
    Run(2s);
    EXPECT_FALSE(player->enterTo->enter_to_control);
    EXPECT_LT(DistanceBetween(Where().XZ(), Vec2{-3, 2}), 1.f) << "He is at " << Where().x << ", " << Where().z;
    for (SceneObject* block : placed) block->DestroyNow();
    Run(1s);
  }
}

// However tall, wide or long, each car's doors are reached: none lies so far inside the car that the way to it seems to
// stop short.
TEST_P(InCarsRules, EveryCarIsGotIntoFromEitherSide) {
  PutAt(*car, {40, 0, 2});
  for (const char* name : {"Lexi", "Pipit", "Vesper", "Brawler", "Skarn", "Harrow", "Dunlin", "Mammet"}) {
    Control& other = SpawnCar(name, {4, 0, 2});
    Run(1s);
    for (const float side : {-5.f, 5.f}) {
      SCOPED_TRACE(Format("{} from {}", name, side));
      PutAt(*player, {4 + side, 0, 1});
      RunFrames(5);
      Tap(Key::E);
      EXPECT_TRUE(Reaches(State::InCar)) << "He is at " << Where().x << ", " << Where().z;
      player->SetParentControl(nullptr);
      Run(1s);
    }
    ControlArray::byType(ControlArray::Type::Car)->ToFreeArr(other.Object());
    Run(1s);
  }
}

TEST_P(InCarsRules, HeRunsToTheDoorAndWalksTheLastMetreAndAHalf) {
  // Where the clips of getting in begin: beside the seat, lower and further back.
  const Vec3 entry =
      car->locaToGlobal(PlayerEnterTo::FindSeat(*car, kDriver)->GetZopaPos() - Vec3{0.82f, 0.54f, 0.68f});
  PutAt(*player, {-1, 0, 6});
  RunFrames(5);
  Tap(Key::E);
  // The forward move value is four times the push on the stick: half a push runs, a quarter walks.
  float far_pace = 0, near_pace = -1;
  const auto arrived = [&] {
    const float left = DistanceBetween(player->body_pos.XZ(), entry.XZ()), pace = player->physics->animator_move_val.y;
    if (left > 2) far_pace = Max(far_pace, pace);
    if (left < 0.7f && near_pace < 0) near_pace = pace;
    return CarState() == State::CarStartEnter;
  };
  ASSERT_TRUE(RunUntil(arrived, 15s));
  EXPECT_NEAR(far_pace, 2, 0.1f);
  EXPECT_NEAR(near_pace, 1, 0.15f);
}

TEST_P(InCarsRules, TheSideHeStandsOnIsThatOfTheDoorHeFaces) {
  using enum PlayerEnterTo::Side;
  struct Case {
    Vec3 from_car;  // The car faces +z.
    PlayerEnterTo::Side side;
  };
  // Within a metre of the middle, and within 25 degrees of the long axis, he is before or behind it.
  for (const auto [from_car, side] :
       {Case{{0.9f, 0, 0}, Middle}, Case{{1, 0, 3}, Middle}, Case{{-1, 0, -3}, Middle}, Case{{2, 0, 0.5f}, Right},
        Case{{2, 0, -3}, Right}, Case{{-2, 0, 3}, Left}, Case{{-1.1f, 0, 0}, Left}}) {
    PutAt(*player, Vec3{4, 0, 2} + from_car);
    EXPECT_EQ(player->enterTo->GetSideByCar(*car), side) << from_car.x << ", " << from_car.z;
  }
}

TEST_P(InCarsRules, TheSeatForWhereHeStandsIsTheWheelThenAFreeOneOnHisSide) {
  const auto seat_from = [&](Vec3 from_car, bool only_free) {
    PutAt(*player, Vec3{4, 0, 2} + from_car);
    return player->enterTo->GetNearSitFreePlace(*car, only_free);
  };
  constexpr Vec3 kLeft{-2, 0, 0}, kRight{2, 0, 0}, kAhead{0, 0, 4};
  EXPECT_EQ(seat_from(kLeft, true), kDriver);
  EXPECT_EQ(seat_from(kAhead, true), kDriver);
  EXPECT_EQ(seat_from(kRight, true), kPassenger);

  SeatSomebody(kDriver);
  EXPECT_EQ(seat_from(kLeft, true), (SitID{true, 2}));
  const SitID from_ahead = seat_from(kAhead, true);
  EXPECT_TRUE(from_ahead.isValid() && from_ahead != kDriver) << "From the front any free seat will do.";
  SeatSomebody(kPassenger);
  SeatSomebody({true, 2});
  SeatSomebody({false, 2});
  EXPECT_FALSE(seat_from(kLeft, true).isValid());
  EXPECT_TRUE(seat_from(kLeft, false).isValid()) << "One may still be pulled out.";

  const std::vector seats = std::exchange(car->sitdowns, {});
  EXPECT_FALSE(seat_from(kLeft, false).isValid());
  car->sitdowns = seats;
}

TEST_P(InCarsRules, OnlyWhoSitsAtTheWheelDrives) {
  const CarControl& saloon = *car.As<CarControl>();
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::InCar));
  Run(1s);
  EXPECT_TRUE(saloon.nowHandleUser);

  ChooseOnWheel(Choice::Sit_f_r);
  Run(1s);
  ASSERT_EQ(player->enterTo->sit_data->sitID, kPassenger);
  const Vec3 parked = car->body_pos;
  Hold(Key::W, 2s);
  EXPECT_FALSE(saloon.nowHandleUser);
  EXPECT_LT(DistanceBetween(car->body_pos, parked), 0.1f);

  PlayerControl& driver = SeatSomebody(kDriver);
  InputControl::Create("Driver", InputControl::Type::Ai, &driver)->buts->SetValExternal(InputBut::But::Car_Gaz, 1);
  Run(2s);
  EXPECT_GT(DistanceBetween(car->body_pos, parked), 1);
  EXPECT_FALSE(saloon.nowHandleUser);
}

TEST_P(InCars, PullsTheDriverOutWhoFallsAndGetsUp) {
  PlayerControl& driver = SeatSomebody(kDriver);
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::OutOfCar));
  ASSERT_TRUE(Reaches(State::InCar));
  EXPECT_TRUE(driver.ragdoll->isRagdolled());
  EXPECT_EQ(car->child_controls, std::vector<Ref<Control>>{player});
  EXPECT_TRUE(RunUntil([&] { return driver.isCanMove(); }, 8s));
}

// Let go from his knees or a crouch by the door, he was held up in that pose for a second or more.
TEST_P(InCars, APulledOutDriverGoesDownAtOnce) {
  car->Object().SetActive(false);
  car = SpawnCar("Pipit", {4, 0, 2});
  for (const CarExitType way :
       {CarExitType::OutOfCar_ExitAndGo, CarExitType::OutOfCar_UnderHands, CarExitType::OutOfCar_Kik}) {
    SCOPED_TRACE(EnumName(way));
    PlayerControl& driver = SeatSomebody(kDriver);
    player->enterTo->SetSitTo(*car, kDriver);
    player->enterTo->SetExitType(way);
    ASSERT_TRUE(RunUntil([&] { return !driver.parent_control; }, 15s));
    Run(0.5s);
    EXPECT_LT(driver.animator->Bone(HumanBone::kHips)->Position().y - kYard.y, 0.3f);
    ASSERT_TRUE(Reaches(State::InCar));
    player->ExitFromParent();
    ASSERT_TRUE(Reaches(State::None));
    driver.SetEnabled(false);
    PutAt(*player, {});
  }
}

TEST_P(InCars, AHeadOnCrashThrowsHimThroughTheWindscreen) {
  ASSERT_TRUE(DrivesAt(90));
  const float barrier = Where().z + 10;
  AddBlock({4, 0, barrier}, {20, 1.8f, 1});
  ASSERT_TRUE(Reaches(State::StartExit_Window, 1s));
  player->SetLive(Control::kFullHealth);
  ASSERT_TRUE(Reaches(State::None));
  EXPECT_TRUE(player->ragdoll->isRagdolled());
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 12s));
  EXPECT_GT(Where().z, barrier + 15);
}

TEST_P(InCars, DivesOutAtSpeedAndGetsUp) {
  ASSERT_TRUE(DrivesAt(50));
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::None));
  EXPECT_TRUE(player->ragdoll->isRagdolled());
  EXPECT_GT(player->ragdoll->velocity_when_ragdolled.z, 8);
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 10s));
}

TEST_P(InCars, RunOverHeIsHurtWithAThudAndGetsUp) {
  PutAt(*car, {0, car->body_pos.y, -4});
  car->body->SetVelocity({0, 0, 9});
  ASSERT_TRUE(RunUntil([&] { return player->ragdoll->isRagdolled(); }, 1s));
  EXPECT_LT(player->live(), Control::kStartHealth);
  EXPECT_TRUE(std::ranges::any_of(PlayerSoundCollision::arr, [](auto& voice) { return voice->sound->IsPlaying(); }));
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 10s)) << player->live();
}

TEST_P(InCarsRules, SomebodyStandingInTheWayIsKnockedDownAndTheCarDrivesOn) {
  // Just ahead of the bumper he is met slowly and pushed before he falls; further off, the car runs into him.
  Tap(Key::E);
  ASSERT_TRUE(Reaches(State::InCar));
  const Vec3 start = car->body_pos;
  for (const float ahead : {3.3f, 8.f}) {
    SCOPED_TRACE(ahead);
    auto& walker = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, start - kYard + Vec3{0, 0, ahead}));
    Run(1s);
    Press(Key::W);
    EXPECT_TRUE(RunUntil([&] { return walker.ragdoll->isRagdolled(); }, 2s));
    Run(1s);
    EXPECT_GT(car->linM, 8);
    Release(Key::W);
    ControlArray::byType(ControlArray::Type::Human)->ToFreeArr(walker.Object());
    PutAt(*car, start - kYard);
    Run(1s);
  }
}

TEST_P(InCarsRules, TheServerGivesAFreeSeatForAnUnknownOneAndNoneInAPerson) {
  Control::SetParentData request{.control = car, .sitID = {true, 9}};
  EXPECT_TRUE(player->enterTo->TrySetParentByThisData(request));
  EXPECT_EQ(request.sitID, kDriver);
  PlayerControl& driver = SeatSomebody(kDriver);
  EXPECT_TRUE(player->enterTo->TrySetParentByThisData(request));
  EXPECT_NE(request.sitID, kDriver);
  car->net_control = car->Object().Add<NetControl>();
  car->net_control->isLocked = true;
  EXPECT_FALSE(player->enterTo->TrySetParentByThisData(request));
  request.control = driver;
  EXPECT_FALSE(player->enterTo->TrySetParentByThisData(request));
}

TEST_P(InCarsRules, AWallShieldsAnOccupantFromAShot) {
  PlayerControl& driver = SeatSomebody(kDriver);
  car->weaponeCollisonMeshes.clear();
  driver.animator->culling = AnimatorCulling::kAlwaysPose;  // He may be out of the picture.
  driver.animator->Advance(0);
  const Vec3 chest = driver.anims->Chest->Position();
  const Ray shot(chest + Vec3::kRight * 6, Vec3::kLeft);
  EXPECT_TRUE(hPhysics::RaycastShot(shot, 7, nullptr).isHitPlayer);
  AddBlock(chest - kYard + Vec3::kRight * 4.5f, Vec3::kOne);
  const hPhysics::RayShotResult blocked = hPhysics::RaycastShot(shot, 7, nullptr);
  EXPECT_FALSE(blocked.isHitPlayer);
  EXPECT_NEAR(blocked.hitDist, 1, 0.01f);
}

}  // namespace
}  // namespace kestro
