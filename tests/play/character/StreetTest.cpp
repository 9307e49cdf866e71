#include "CharacterTest.h"
#include "content/bake/city/Places.h"
#include "content/bake/city/scenery/Scenery.h"
#include "game/actors/camera/hCamera.h"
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
  EXPECT_TRUE(Near(player->body_pos, places::kHomeStart.position, 0.1f));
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

// A newcomer has to see his car from the first moment: behind him it might as well not be there.
TEST_P(InTheStreet, HeStartsWithTheCarOnTheDriveInView) {
  constexpr float kWellInView = 0.8f;  // Cosine of the angle off the view's centre: a third of the way to its edge.
  Run(3s);
  const auto on_the_drive = [](const Ref<Control>& actor) {
    return actor->ToCar() && DistanceBetween(actor->body_pos.XZ(), places::kHomeCar.position.XZ()) < 0.5f;
  };
  const auto car = std::ranges::find_if(Control::controls, on_the_drive);
  ASSERT_NE(car, Control::controls.end()) << "no car at home";
  const Vec2 to_car = ((*car)->body_pos - hCamera::firstCamPos).XZ().Normalized();
  EXPECT_GT(Dot(to_car, hCamera::firstCamDir.XZ().Normalized()), kWellInView);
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

// A hotel's pool stands on the lawn; its water is no floor, whether he walks into it or jumps.
TEST_P(InTheStreet, NobodyWalksOnAHotelsPool) {
  const auto& placements = bake::Scenery::Island().placements;
  const auto pool = std::ranges::find_if(placements, [](const auto& each) { return each.type->name == "Pool"; });
  ASSERT_NE(pool, placements.end());
  const Quat turn = Quat::FromEuler(0, pool->euler.y, 0);
  const Vec3 side = pool->position + turn * Vec3{-2.5f, 0, -7};  // On the lawn away from the hotel, between parasols.
  TravelTo({side, pool->euler.y});
  Press(Key::W);
  for (int jump = 0; jump < 4; ++jump) {
    Run(1s);
    Tap(Key::Space);
  }
  Run(1s);
  Release(Key::W);
  const Vec3 inside = turn.Inverse() * (player->body_pos - pool->position);
  EXPECT_LT(inside.z, -pool->type->size.z / 2) << "he is on it, or went through";
  EXPECT_GT(inside.z, -pool->type->size.z / 2 - 1) << "he never reached it";
}

}  // namespace
}  // namespace kestro
