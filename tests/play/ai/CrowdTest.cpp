#include <cstdlib>
#include <set>
#include <string>

#include "engine/platform/Format.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/ai/TrafficItem.h"
#include "game/ai/TrafficSpawner.h"
#include "game/character/PlayerControl.h"
#include "game/character/look/PlayerMaterial.h"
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

// Two people side by side in the same clothes read as copies of one. With four to six outfits to each kind of person,
// about one pair of neighbours in a hundred does.
TEST_F(Crowd, NeighboursRarelyWearTheSameClothes) {
  constexpr int kGatherings = 150;
  constexpr float kSideBySide = 2.5f, kMostAlike = 0.015f;
  const auto look = [](const Control& person) {
    return std::pair(person.Object().Name(),
                     person.Object().GetBelow<PlayerMaterial>(Inactive::kInclude)->texture.get());
  };
  int pairs = 0, alike = 0;
  for (int i = 0; i < kGatherings; ++i) {
    Gather();
    Run(0.2s);
    std::vector<Ref<Control>> here;
    for (const Ref<Control>& actor : Control::controls) {
      if (actor->input && actor->input->ai && actor->input->ai->isHumanTraffic()) here.push_back(actor);
    }
    for (size_t a = 0; a < here.size(); ++a) {
      for (size_t b = a + 1; b < here.size(); ++b) {
        if (DistanceBetween(here[a]->body_pos, here[b]->body_pos) > kSideBySide) continue;
        ++pairs;
        alike += look(*here[a]) == look(*here[b]);
      }
    }
    for (const Ref<Control>& person : here) person->Object().Get<TrafficItem>()->MoveToCache();
    Run(1s);
  }
  ASSERT_GT(pairs, kGatherings * 10);
  EXPECT_LT(alike, pairs * kMostAlike) << alike << " of " << pairs << " neighbours look alike";
}

}  // namespace
}  // namespace kestro
