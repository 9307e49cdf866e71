#include <cstdlib>
#include <set>
#include <string>

#include "engine/platform/Format.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/ai/TrafficSpawner.h"
#include "game/character/PlayerControl.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/PlayTest.h"
#include "harness/Streets.h"

namespace kestro {
namespace {

using Pool = ControlArray::Type;

/// Pedestrians gathered in a street downtown, as the player sees them.
class Crowd : public PlayTest {
 protected:
  static constexpr int kPeople = 14;

  void SetUp() override {
    Boot({.graphics = std::getenv("KESTRO_PICTURES") != nullptr, .scene = "Misc"});
    player = StartPlaying(*this);
    TrafficSpawner::GetByType(Pool::Car)->MaxCount = 0;
    TravelTo(*this, KerbBeside(places::kDowntown));
    Run(1s);
  }

  /// Scattered over the few metres ahead of the player, facing every way.
  void Gather() {
    for (int i = 0; i < kPeople; ++i) {
      const float across = static_cast<float>(i % 5 - 2) * 1.3f, ahead = 5.f + static_cast<float>(i / 5) * 2.2f;
      const Vec3 position = player->body_pos + player->body_dir * ahead + Cross(Vec3::kUp, player->body_dir) * across;
      const Ref<AI_Human_Traffic> mind =
          TrafficSpawner::GetByType(Pool::Human)
              ->SpawnPedestrian({position, Quat::FromEuler(0, static_cast<float>(i) * 77, 0)},
                                TrafficSpawner::ignoreLikePlayer);
      if (mind) people.insert(mind->input->current->Object().Name());
    }
  }

  /// With KESTRO_PICTURES set to a folder, leaves there what the player's camera shows.
  void Photograph(std::string_view when) {
    if (const char* const folder = std::getenv("KESTRO_PICTURES"))
      SavePicture(Format("{}/street_crowd_{}.png", folder, when));
  }

  Ref<PlayerControl> player;
  std::multiset<std::string> people;
};

TEST_F(Crowd, APedestrianCrowdMixesManyKindsOfPeople) {
  Gather();
  Run(2s);
  ASSERT_GE(people.size(), kPeople / 2);
  const std::set<std::string> kinds(people.begin(), people.end());
  EXPECT_GE(kinds.size(), 5u);
  for (const std::string& kind : kinds) EXPECT_LE(people.count(kind), people.size() / 2) << kind;
  Photograph("day");
  WeatherManager::me->MakeCurrentByName("Night");
  Run(0.5s);
  Photograph("night");
}

}  // namespace
}  // namespace kestro
