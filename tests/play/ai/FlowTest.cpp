// KESTRO_FLOW_SEED=<seed> watches the streets with other random numbers.

#include <cstdlib>
#include <string>

#include "StreetWatch.h"
#include "game/actors/Control.h"
#include "game/ai/TrafficSpawner.h"
#include "harness/PlayTest.h"
#include "harness/Streets.h"

namespace kestro {
namespace {

struct Spot {
  const char* name;
  places::Place lane;
};
constexpr Spot kSpots[] = {{"Downtown", places::kDowntown},
                           {"OldTown", places::kOldTown},
                           {"BrickQuarter", places::kBrickQuarter},
                           {"Suburb", places::kSuburb},
                           {"Harbour", places::kHarbour}};

class Flow : public PlayTest {
 protected:
  void Watch(const Spot& spot, Duration time) {
    constexpr int kFramesPerLook = 10;
    constexpr float kPixelsPerLook = 1;  // The player looks round slowly.
    const char* chosen = std::getenv("KESTRO_FLOW_SEED");
    Boot({.scene = "Misc", .seed = chosen ? std::stoull(chosen) : 1});
    StartPlaying(*this);
    TravelTo(*this, KerbBeside(spot.lane));
    ControlArray::RemoveCarsNear({}, kInfinity);
    for (int frame = 0; frame < time.count() * 60; frame += kFramesPerLook) {
      MoveMouseBy({kPixelsPerLook, 0});
      RunFrames(kFramesPerLook);
      watch.Look(kFramesPerLook * timing::kPhysicsStep);
    }
    std::cout << "Cars: " << StreetWatch::Report(watch.cars) << "People: " << StreetWatch::Report(watch.pedestrians);
  }

  StreetWatch watch;
};

TEST_F(Flow, TrafficAppearsFarOffKeepsToItsWaysAndIsRetired) {
  Watch(kSpots[0], 90s);
  for (const auto& [type, trips] :
       {std::pair{ControlArray::Type::Car, &watch.cars}, std::pair{ControlArray::Type::Human, &watch.pedestrians}}) {
    const TrafficSpawner& spawner = *TrafficSpawner::GetByType(type);
    int retired = 0;
    for (const auto& [controller, trip] : *trips) {
      EXPECT_GT(trip.appeared_at, spawner.MinDist - 1);
      retired += trip.retired;
    }
    EXPECT_GE(retired, 3);
    EXPECT_NEAR(spawner.count, spawner.useMaxCount() - 2, 2);
    EXPECT_GE(StreetWatch::ShareWithoutMishap(*trips), 0.8f) << "Too few for more: see the long runs";
  }
  const auto looks_like_the_player = [](const Ref<Control>& actor) { return actor->Name() == "Male"; };
  EXPECT_EQ(std::ranges::count_if(Control::controls, looks_like_the_player), 1);
}

class LongFlow : public Flow, public testing::WithParamInterface<Spot> {};

TEST_P(LongFlow, TenMinutesPassWithHardlyAMishap) {
  Watch(GetParam(), 10min);
  EXPECT_GE(watch.cars.size(), 50u);
  EXPECT_GE(StreetWatch::ShareWithoutMishap(watch.cars), 0.95f);
  EXPECT_GE(watch.pedestrians.size(), 30u);
  EXPECT_GE(StreetWatch::ShareWithoutMishap(watch.pedestrians), 0.95f);
}
INSTANTIATE_TEST_SUITE_P(, LongFlow, testing::ValuesIn(kSpots), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kestro
