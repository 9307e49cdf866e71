/*
 * Puts an actor into a state by hand, then checks what its control code makes of it: which buttons
 * reach a car's weapon, what is left after disarming, and how bodies out of bounds, camera
 * distance and the player's death are dealt with. EnterYard comes first in each test, because
 * player and the spawned actors are used after it. Only the hospital test then lets time pass,
 * since fade and respawn are spread over seconds.
 */
#include "engine/canvas/UiText.h"
#include "game/actors/camera/hCamera.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/garage/GunShop_Item.h"
#include "game/net/NetControl.h"
#include "game/startup/FadeUI.h"
#include "game/startup/Localize.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/WeaponeInfo.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

using AnActor = YardTest;
using enum ControlArray::Type;

struct CountingWeapon : Weapone {
  int shots = 0;
  void Fire() override { ++shots; }
};

TEST_F(AnActor, ACarHeedsOnlyTheVehicleButtonsOfItsDriver) {
  EnterYard();
  Control& car = Spawn(Car, {4, 0.7f, 0});
  auto& rockets = car.Object().Add<CountingWeapon>();
  car.SetSelectWeapone(&rockets);
  player->SetParentControl(&car);
  const auto tap = [&](InputBut::But but) {
    // Press, then release, so a tap leaves the button at 0; one shot per tap shows that the
    // release does not fire again.
    for (const float value : {1.f, 0.f}) player->input->buts->SetValExternal(but, value);
  };

  tap(InputBut::But::Human_Fire);
  EXPECT_EQ(rockets.shots, 0);
  tap(InputBut::But::Car_Fire);
  EXPECT_EQ(rockets.shots, 1);
  EXPECT_NO_THROW(tap(InputBut::But::Ditonator)) << "The car has no controller whose bombs could go off";
}

TEST_F(AnActor, AReplicatedOneThatLosesItsGunsHoldsNone) {
  EnterYard();
  GunShop_Item::Take("Gun");
  ASSERT_TRUE(player->tr_view->GetBelow<WeaponeInfo>());
  // Present only during RemoveWeapones, so that the removal runs as for a replicated actor.
  player->net_control = player->Object().Add<NetControl>();
  player->RemoveWeapones();
  player->net_control = nullptr;

  EXPECT_TRUE(player->selectWeapone->isDefWeapone());
  EXPECT_EQ(player->weapones.size(), 1u);
  EXPECT_FALSE(player->tr_view->GetBelow<WeaponeInfo>());
}

TEST_F(AnActor, OneWhoseBodyLeavesTheWorldIsKilledAndBroughtBack) {
  EnterYard();
  // NaN compares false with every limit, so a check for great heights alone would miss the second
  // case.
  for (const Vec3 nowhere : {Vec3{0, 3e6f, 0}, Vec3{NAN, 0, 0}}) {
    Control& car = Spawn(Car, {10, 0.7f, 0});
    car.body->SetPosition(nowhere);
    car.UpBodyInfo();
    EXPECT_TRUE(car.isDead());
    EXPECT_EQ(car.body->Position(), Vec3::kZero);
  }
}

TEST_F(AnActor, KeepsItsDistanceClassInTheBandBeyondItsRange) {
  using enum Control::DistType2Cam;
  EnterYard();
  // One walker goes through the list in order, as the class depends on the one before: 76 m is
  // still Far coming from 29, but 71 m stays Far_Unvisible coming from 78.
  Control& walker = Spawn(Human, {0, 0, 5});
  // Someone on foot is seen for 70 m.
  for (const auto& [metres, expected] :
       {std::pair{27, Near}, {29, Far}, {76, Far}, {78, Far_Unvisible}, {71, Far_Unvisible}, {69, Far}}) {
    walker.body_pos = hCamera::firstCamPos + hCamera::firstCamDir * static_cast<float>(metres);
    EXPECT_EQ(walker.isNeedUpdateViewPos(), expected != Far_Unvisible) << metres;
    EXPECT_EQ(walker.Dist2CamType, expected) << metres;
  }
}

TEST_F(AnActor, TheDeadPlayerWakesAtAHospitalBehindABlackScreen) {
  using enum FadeUI::FadeState;
  EnterYard();
  player->SetParentControl(&Spawn(Car, {4, 0.7f, 0}));
  Run(1s);
  // Taken before he dies, since waking moves body_pos.
  const Vec3 hospital = SpawnPos::NearHospital(player->body_pos).pos;
  player->SetLive(0);
  Run(1.2s);
  EXPECT_EQ(FadeUI::fadeState, Unfaded);

  ASSERT_TRUE(RunUntil([&] { return player->isAlive(); }, 2s));
  EXPECT_EQ(FadeUI::fadeState, Faded);
  ASSERT_TRUE(RunUntil([&] { return !player->input->teleport && FadeUI::fadeState == Unfaded; }));
  EXPECT_FALSE(player->parent_control);
  EXPECT_EQ(player->live(), 100);
  EXPECT_LT(DistanceBetween(player->body_pos, hospital), 1.5f);
  EXPECT_TRUE(PopupMessage::used) << "a word says what happened";
  EXPECT_EQ(GameUI::me->popup->txtCenter->ui()->text, "You came round at the hospital.");
}

}  // namespace
}  // namespace kestro
