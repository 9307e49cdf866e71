#include "CharacterTest.h"
#include "content/bake/city/Places.h"
#include "game/character/spawn/PlayerTeleport.h"

namespace kestro {
namespace {

/// On the island itself.
class InTheStreet : public CharacterTest {
 protected:
  void SetUp() override {
    Start();
    EnterStreet();
    player = InputControl::firstUser->currentPlayer();
  }

  void TravelTo(const places::Place& place) {
    PlayerTeleport& trip = PlayerTeleport::CreatGo("Trip");
    trip.Object().SetPose(place.position, place.Rotation());
    trip.Init(true, true, player);
    ASSERT_TRUE(RunUntil([&] { return trip.WasFinish(); }));
    Cam::me->ResetRotation(place.Rotation());
    Run(1s);
  }

  void ExpectToWakeAtTheHospital() {
    ASSERT_TRUE(RunUntil([&] { return player->isAlive() && !player->input->teleport; }));
    Run(1s);
    EXPECT_TRUE(Near(player->body_pos, places::kHospital.position, 0.1f));
    EXPECT_TRUE(Near(BonePosition(HumanBone::kHips), places::kHospital.position + Vec3::kUp, 0.2f));
    EXPECT_EQ(player->live(), Control::kFullHealth);
    Hold(Key::W, 1s);
    EXPECT_GT(DistanceBetween(player->body_pos, places::kHospital.position), 3);
  }
};
RUN_HEADLESS_AND_DRAWN(InTheStreet);

TEST_P(InTheStreet, HeStartsAtHomeAndAfterDyingWakesAtTheHospital) {
  Run(1s);
  EXPECT_TRUE(Near(player->body_pos, places::kHome.position, 0.1f));
  EXPECT_TRUE(player->isCanMove());

  player->SetLive(0);
  Run(2s);
  EXPECT_TRUE(player->ragdoll->isRagdolled());
  ExpectToWakeAtTheHospital();

  player->SetParentControl(&SpawnCar("Lexi", player->body_pos - kYard + Vec3{0, 0, 4}));
  Run(1s);
  player->SetLive(0);
  ExpectToWakeAtTheHospital();
}

TEST_P(InTheStreet, WhoRunsOrDrivesOffTheQuayDrowns) {
  for (const bool drives : {false, true}) {
    SCOPED_TRACE(drives);
    TravelTo(places::kQuay);
    if (drives) {
      SpawnCar("Lexi", player->body_pos - kYard + Vec3{0, 0, -4}, places::kQuay.yaw);
      Run(500ms);
      Tap(Key::E);
      ASSERT_TRUE(Reaches(State::InCar));
    }
    Press(Key::W);
    ASSERT_TRUE(RunUntil([&] { return player->isDead(); }, 15s));
    Release(Key::W);
    EXPECT_LT(player->body_pos.y, places::kSeaLevel + 1.5f);
    ExpectToWakeAtTheHospital();
  }
}

}  // namespace
}  // namespace kestro
