// KESTRO_FLOW_SEED=<seed> watches the streets with other random numbers.

#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "StreetWatch.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/TrafficItem.h"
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
  /// From the kerb beside the lane, looking round slowly unless told to look along it; `each_look` follows every look.
  /// A later call watches on from where he is.
  void Watch(const places::Place& lane, Duration time, bool looks_round = true,
             const std::function<void()>& each_look = nullptr) {
    constexpr int kFramesPerLook = 10;
    constexpr float kPixelsPerLook = 1;  // The player looks round slowly.
    const char* chosen = std::getenv("KESTRO_FLOW_SEED");
    if (!std::exchange(arrived, true)) {
      Boot({.scene = "Misc", .seed = chosen ? std::stoull(chosen) : 1});
      StartPlaying(*this);
      TravelTo(*this, KerbBeside(lane));
      ControlArray::RemoveCarsNear({}, kInfinity);
    }
    for (int frame = 0; frame < time.count() * 60; frame += kFramesPerLook) {
      if (looks_round) MoveMouseBy({kPixelsPerLook, 0});
      RunFrames(kFramesPerLook);
      watch.Look(kFramesPerLook * timing::kPhysicsStep);
      if (each_look) each_look();
    }
    std::cout << "Cars: " << StreetWatch::Report(watch.cars) << "People: " << StreetWatch::Report(watch.pedestrians);
  }
  void Watch(const Spot& spot, Duration time) { Watch(spot.lane, time); }

  StreetWatch watch;
  bool arrived = false;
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

// Where the player first stands, the car parked for him at the kerb has its wheels in the street; traffic drives on
// past it rather than queueing behind it as behind a car left in the road. He stands there looking up the street.
TEST_F(Flow, TrafficDrivesOnPastTheCarParkedAtHome) {
  constexpr float kNear = 30;         // From the car at home (m).
  constexpr float kLongestWait = 12;  // Longer than it waits behind one that moves off, or at a join (s).
  const char* chosen = std::getenv("KESTRO_FLOW_SEED");
  Boot({.scene = "Misc", .seed = chosen ? std::stoull(chosen) : 1});
  StartPlaying(*this);
  arrived = true;
  std::unordered_map<Handle, float> standing;  // Seconds, near the car at home.
  float longest = 0;
  int came_by = 0;
  Watch(places::kHomeStart, 2min, false, [&] {
    for (const Ref<InputControl>& controller : InputControl::inputs) {
      const Ref<Control> car = controller->currentOrParent();
      if (!car || !controller->ai->isCarTraffic()) continue;
      if (DistanceBetween(car->body_pos.XZ(), places::kHomeCar.position.XZ()) > kNear) continue;
      const auto [it, first] = standing.try_emplace(controller->GetHandle(), 0.f);
      came_by += first;
      it->second = car->linM < 0.5f ? it->second + 10 * timing::kPhysicsStep : 0;
      longest = Max(longest, it->second);
    }
  });
  EXPECT_GE(came_by, 5);
  EXPECT_LT(longest, kLongestWait);
}

/// How a car comes to be left standing in the middle of the street.
enum class Left { kDriverWentOff, kDriverShotAtTheWheel, kDriverPulledOutAndKilled };

class LeftInTheRoad : public Flow, public testing::WithParamInterface<Left> {};

// The cars that come up behind it wait a moment, then go round it, rather than standing in a queue behind it for as
// long as anybody is there to see.
TEST_P(LeftInTheRoad, ACarLeftInTheRoadIsDrivenRound) {
  constexpr float kNear = 40, kBeside = 4;  // m
  Watch(kSpots[3], 20s);
  Ref<Control> left;
  const auto pick = [&] {
    std::vector<Ref<Control>> traffic;
    for (const Ref<InputControl>& controller : InputControl::inputs) {
      if (controller->ai->isCarTraffic() && controller->currentOrParent())
        traffic.push_back(controller->currentOrParent());
    }
    for (const Ref<Control>& car : traffic) {
      // With nobody close behind: one that was, stands nose to tail, and may have no room to back off.
      const auto close_behind = [&](const Ref<Control>& other) {
        const Vec3 offset = car->body_pos - other->body_pos;
        return other != car && Dot(offset, car->body_dir) > 0 && offset.Length() < kNear;
      };
      if (car->distToCam < kNear && car->linM > 3 && std::ranges::none_of(traffic, close_behind)) left = car;
    }
    return !!left;
  };
  // Such a car comes by now and then; it may take a while with traffic in a bunch.
  ASSERT_TRUE(RunUntil(pick, 1min)) << "no car comes by";
  const Ref<Control> driver = left->child_controls.front();
  const Handle left_by = left->GetHandleInput()->GetHandle();
  if (GetParam() == Left::kDriverShotAtTheWheel) {
    // Stopped, as for somebody in front of it, when he is shot, it stays in its lane.
    ASSERT_TRUE(RunUntil(
        [&] {
          left->body->SetVelocity({});
          return left->linM < 0.1f;
        },
        2s));
    driver->SetLive(0);
    // He may slump onto the gas for a few seconds; it is held where it stopped meanwhile.
    constexpr int kSlumpFrames = 6 * 60;
    for (int frame = 0; frame < kSlumpFrames; ++frame) {
      left->body->SetVelocity({});
      RunFrames(1);
    }
    ASSERT_TRUE(RunUntil([&] { return left->linM < 0.1f; }, 20s));
  } else {
    driver->ExitFromParent();
    ASSERT_TRUE(RunUntil([&] { return !driver->parent_control && left->linM < 0.1f; }, 10s));
    if (GetParam() == Left::kDriverWentOff) {
      driver->Object().Get<TrafficItem>()->SetEnabled(false);
    } else {
      driver->SetLive(0);  // He lies beside it.
    }
  }
  const Vec2 at = left->body_pos.XZ(), along = left->body_dir.XZ().Normalized();
  std::unordered_set<Handle> behind, past;
  Watch(kSpots[3].lane, 2min, true, [&] {
    for (const Ref<InputControl>& controller : InputControl::inputs) {
      const Ref<Control> car = controller->currentOrParent();
      if (!car || !controller->ai->isCarTraffic() || car == left) continue;
      const Vec2 offset = car->body_pos.XZ() - at;
      if (std::abs(Dot(offset, {-along.y, along.x})) > kBeside || Dot(car->body_dir.XZ(), along) < 0) continue;
      if (Dot(offset, along) < -1) behind.insert(controller->GetHandle());
      if (Dot(offset, along) > 8 && behind.contains(controller->GetHandle())) past.insert(controller->GetHandle());
    }
  });
  EXPECT_LT(DistanceBetween(left->body_pos.XZ(), at), 0.5f) << "the car was moved";
  EXPECT_GE(past.size(), 2u) << behind.size() << " came up behind it";
  // Each waits its turn to go round while cars come the other way, but nobody stands for good.
  constexpr float kTurnToGoRound = 45;  // s
  for (const auto& [controller, trip] : watch.cars) {
    if (controller == left_by) continue;
    EXPECT_LT(trip.longest_stand, kTurnToGoRound);
  }
}
std::string NameOf(const testing::TestParamInfo<Left>& info) {
  constexpr const char* kNames[] = {"DriverWentOff", "DriverShotAtTheWheel", "DriverPulledOutAndKilled"};
  return kNames[static_cast<int>(info.param)];
}
INSTANTIATE_TEST_SUITE_P(, LeftInTheRoad,
                         testing::Values(Left::kDriverWentOff, Left::kDriverShotAtTheWheel,
                                         Left::kDriverPulledOutAndKilled),
                         NameOf);

class LongFlow : public Flow, public testing::WithParamInterface<Spot> {};

TEST_P(LongFlow, TenMinutesPassWithHardlyAMishap) {
  Watch(GetParam(), 10min);
  EXPECT_GE(watch.cars.size(), 50u);
  EXPECT_GE(StreetWatch::ShareWithoutMishap(watch.cars), 0.95f);
  EXPECT_GE(watch.pedestrians.size(), 30u);
  EXPECT_GE(StreetWatch::ShareWithoutMishap(watch.pedestrians), 0.95f);
}
INSTANTIATE_TEST_SUITE_P(, LongFlow, testing::ValuesIn(kSpots), [](const auto& info) { return info.param.name; });

/// The crossroads nearest to the spot, watched from the kerb of a lane that runs into it.
class LongJunction : public Flow, public testing::WithParamInterface<Spot> {};

TEST_P(LongJunction, TrafficCrossesAJunctionForFiveMinutesAndNobodyWaitsLong) {
  constexpr float kBeforeIt = 15, kWithin = 12;
  const bake::StreetPlan& plan = bake::StreetPlan::Island();
  const Vec2 spot = GetParam().lane.position.XZ();
  const bake::Lane& lane = *std::ranges::min_element(plan.lanes, {}, [&](const bake::Lane& l) {
    return plan.junctions[l.to].arms.size() < 4 ? kInfinity : DistanceBetween(plan.junctions[l.to].position, spot);
  });
  const Vec2 junction = plan.junctions[lane.to].position;
  const bake::Station approach = lane.path.At(lane.path.Length() - kBeforeIt);
  std::unordered_set<Handle> crossed;
  Watch({FromXZ(approach.point), bake::YawOf(approach.direction)}, 5min, false, [&] {
    for (const Ref<InputControl>& controller : InputControl::inputs) {
      const Ref<Control> actor = controller->currentOrParent();
      if (actor && controller->ai->isCarTraffic() && DistanceBetween(actor->body_pos.XZ(), junction) < kWithin) {
        crossed.insert(controller->GetHandle());
      }
    }
  });
  int waited_long = 0;
  for (const Handle controller : crossed)
    waited_long += watch.cars.at(controller).longest_stand > StreetWatch::kLongWait;
  std::cout << crossed.size() << " cars crossed, " << waited_long << " of them stood over " << StreetWatch::kLongWait
            << " s\n";
  EXPECT_GE(crossed.size(), 20u);
  EXPECT_EQ(waited_long, 0);
  EXPECT_GE(StreetWatch::ShareWithoutMishap(watch.cars), 0.9f);
}
INSTANTIATE_TEST_SUITE_P(, LongJunction, testing::ValuesIn(kSpots), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kestro
