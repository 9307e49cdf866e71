#include "engine/animation/Animator.h"
#include "engine/animation/Ik.h"
#include "game/character/hooks/PlyaerAnimEventsReciver.h"
#include "game/core/hPhysics.h"
#include "game/net/NetControl.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/seats/Sitdown.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

using State = PlayerInCar::CarState;

constexpr SitID kDriver{true, 1}, kPassenger{false, 1};

class InCars : public YardTest {
 protected:
  void SetUp() override {
    EnterYard();
    car = Spawn(ControlArray::Type::Car, {4, 0.7f, 2});
    Run(1s);
  }
  [[nodiscard]] bool Reaches(State state) {
    return RunUntil([&] { return CarState() == state; }, 10s);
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

TEST_F(InCars, WalksToTheDoorGetsInHoldsTheWheelAndEndsBesideTheCar) {
  const Ref<CarDoor> door = PlayerEnterTo::FindSeat(*car, kDriver)->nearDoor;
  player->enterTo->SetSitTo(*car, kDriver);
  ASSERT_TRUE(Reaches(State::CarStartEnter));
  EXPECT_TRUE(door->isOpened());
  ASSERT_TRUE(Reaches(State::InCar));
  Run(2s);
  EXPECT_FALSE(door->isOpened());
  EXPECT_EQ(car->GetHandleInput(), player->input);
  EXPECT_TRUE(player->ik->IsEnabled());

  player->ExitFromParent();
  Run(300ms);
  player->ExitFromParent();
  ASSERT_TRUE(Reaches(State::None));
  Run(1s);
  EXPECT_FALSE(player->parent_control);
  EXPECT_TRUE(player->isCanMove());
  EXPECT_NEAR(Beside().x, -1.4f, 0.3f);
  EXPECT_NEAR(Where().y, 0, 0.04f);
}

TEST_F(InCars, ToldToLeaveWhileGettingInHeLeavesOnceSeated) {
  player->enterTo->SetSitTo(*car, kDriver);
  ASSERT_TRUE(Reaches(State::CarStartEnter));
  player->ExitFromParent();
  ASSERT_TRUE(Reaches(State::StartCarExit));
  ASSERT_TRUE(Reaches(State::None));
  EXPECT_FALSE(player->parent_control);
}

TEST_F(InCars, EntersByTheNearDoorAndMovesOverToTheWheel) {
  PutAt(*player, {7, 0, 1});
  player->enterTo->SetSitTo(*car, kPassenger, kDriver);
  ASSERT_TRUE(Reaches(State::InCar));
  Run(2s);
  EXPECT_EQ(player->enterTo->sit_data->sitID, kDriver);
  EXPECT_EQ(car->GetHandleInput(), player->input);
}

TEST_F(InCars, PullsTheDriverOutWhoFallsAndGetsUp) {
  PlayerControl& driver = SeatSomebody(kDriver);
  player->enterTo->SetSitTo(*car, kDriver);
  ASSERT_TRUE(Reaches(State::OutOfCar));
  ASSERT_TRUE(Reaches(State::InCar));
  EXPECT_TRUE(driver.ragdoll->isRagdolled());
  EXPECT_EQ(car->child_controls, std::vector<Ref<Control>>{player});
  EXPECT_TRUE(RunUntil([&] { return driver.isCanMove(); }, 8s));
}

TEST_F(InCars, GoesThroughTheWindscreenAtTheCarsSpeed) {
  player->SetParentControl(car);
  Hold(Key::W, 3s);
  const float speed = car->linM;
  ASSERT_GT(speed, 8);
  ASSERT_TRUE(player->physics->ExitTrougtWindow(true));
  ASSERT_TRUE(Reaches(State::None));
  EXPECT_TRUE(player->ragdoll->isRagdolled());
  EXPECT_GT(player->ragdoll->velocity_when_ragdolled.z, speed + 5);
  PutAt(*car, {30, 0.7f, 0});
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 12s));
}

TEST_F(InCars, DivesOutAtSpeedAndGetsUp) {
  player->SetParentControl(car);
  Press(Key::W);
  ASSERT_TRUE(RunUntil([&] { return car->linM > 50 / 3.6f; }, 10s));
  Release(Key::W);
  player->ExitFromParent();
  ASSERT_TRUE(Reaches(State::None));
  EXPECT_TRUE(player->ragdoll->isRagdolled());
  EXPECT_TRUE(RunUntil([&] { return player->isCanMove(); }, 10s));
}

TEST_F(InCars, ACarAtSpeedKnocksHimDown) {
  PutAt(*car, {0, car->body_pos.y, -6});
  car->body->SetVelocity({0, 0, 15});
  EXPECT_TRUE(RunUntil([&] { return player->ragdoll->isRagdolled(); }, 1s));
  EXPECT_LT(player->live(), Control::kStartHealth);
}

TEST_F(InCars, TheServerGivesAFreeSeatForAnUnknownOneAndNoneInAPerson) {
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

TEST_F(InCars, AWallShieldsAnOccupantFromAShot) {
  PlayerControl& driver = SeatSomebody(kDriver);
  car->weaponeCollisonMeshes.clear();
  driver.animator->culling = AnimatorCulling::kAlwaysPose;  // Nobody sees a headless game.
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
