/*
 * Checks the baked city map by itself, then the world that loads around the player and camera as
 * they move. The map test reads the data without booting the game, while the Streaming tests boot
 * it and then cross the island, probe the colliders of a street, or leave a car or walkers behind
 * and come back. Positions are recorded before a trip and compared after it. Where a test looks
 * for something that must not happen, such as a fallen body, it also asks for a minimum of
 * subjects, so that an empty world cannot pass.
 */
#include <gmock/gmock.h>

#include <map>

#include "content/bake/city/Places.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"
#include "game/actors/ControlArray.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/TrafficItem.h"
#include "game/character/PlayerControl.h"
#include "game/character/spawn/PlayerTeleport.h"
#include "game/core/physics/hPhysics.h"
#include "game/vehicles/CarControl.h"
#include "game/world/environment/WaterSettings.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"
#include "game/world/map/MapProXZ.h"
#include "harness/IslandCrossing.h"
#include "harness/PlayTest.h"

namespace kestro {
namespace {

class Streaming : public PlayTest {
 protected:
  /// Takes the player there as the game's own teleport does, without the fade, and waits for the world there.
  void Travel(Vec3 place) {
    const Ref<PlayerTeleport> trip = PlayerTeleport::CreatGo("Trip");
    trip->Object().SetPose(place, {});
    trip->Init(/*setNeedAutoFade=*/false, /*isClearParentControl=*/false, nullptr);
    // The trip object must live until it reports its end, so it is destroyed only after this wait,
    // which gives up at 60 seconds.
    ASSERT_TRUE(RunUntil([&] { return trip->WasFinish(); }, 60s));
    trip->Object().Destroy();
  }
};

struct CityCount {
  int separated_cells = 0;
  std::map<std::string, int> instances_by_type;
};

// Adds a cell and all the cells below it to the count. A separated file is loaded before the items
// and children are walked, so whatever it adds to them is counted too.
void LoadEverything(MapProXZ& cell, CityCount& count) {
  if (cell.separatedFile) {
    ++count.separated_cells;
    cell.LoadSeparated(files::ReadData(MapPro::FileOf(*cell.separatedFile)));
  }
  for (const auto& group : cell.objItems) count.instances_by_type[group->objGUID] += std::ssize(group->items);
  for (const auto& child : cell.childs) LoadEverything(*child, count);
}

/// The object and everything below it.
int TreeSize(const SceneObject& object) {
  // Starting at one counts the object itself: a leaf gives 1, a parent of two leaves 3.
  int count = 1;
  for (int child = 0; child < object.ChildCount(); ++child) count += TreeSize(object.Child(child));
  return count;
}

/// What the map and the ground have made.
int StreamedObjects() { return TreeSize(MapProLoader::me->Object()) + TreeSize(GroundLoader::me->Object()); }

TEST(BakedMap, HoldsAWholeCityWithEveryInstanceInsideItsCell) {
  MapPro map;
  map.LoadBinary();
  EXPECT_EQ(MapPro::curLoadingVersion, 14);
  CityCount count;
  for (const auto& top : map.xzArr) {
    LoadEverything(*top, count);
    // This comes after LoadEverything, so that items from the separated files are checked against
    // their cells as well.
    top->ForEachItem([](const Items_By_GUID::Item& item) { EXPECT_TRUE(item.parent->parentXZ->Holds(item.pos.XZ())); });
  }
  int instances = 0;
  for (const auto& [type, placed] : count.instances_by_type) instances += placed;
  EXPECT_GE(instances, 20'000);
  EXPECT_GE(count.instances_by_type.size(), 60u);
  EXPECT_GT(count.separated_cells, 0);
}

TEST_F(Streaming, CrossingTheIslandNeverOutrunsTheGroundAndASecondTripCreatesLittle) {
  Boot();
  IslandCrossing crossing(*this);
  int frames_over_a_hole = 0, bodies_seen = 0;
  std::vector<std::string> fallen;
  const auto run_frame = [&] {
    RunFrames();
    // The tile is looked up where the view is heading, up to 100 units off, so ground that loads
    // only on arrival counts as late. The ray below tests the land under the camera itself.
    const Vec3 ahead = hCamera::firstCamPos + hCamera::firstCamDir * 100;
    const GroundItem& tile =
        GroundLoader::me->items.at({GroundLoader::PosToInt(ahead.x), GroundLoader::PosToInt(ahead.z)});
    const bool solid = physics::CastRay({hCamera::firstCamPos.WithY(200), Vec3::kDown}, 300).has_value();
    // A frame counts once, however many of the three conditions fail in it.
    frames_over_a_hole += !tile.isLoaded || !tile.isVisibled || !solid;
    // Searching the whole scene for bodies is left to one frame in 30; the hole check above still
    // runs in all of them.
    if (timing::FrameCount() % 30 != 0) return;
    for (const Ref<RigidBody>& body : scene::FindAll<RigidBody>()) {
      ++bodies_seen;
      // Nothing that keeps to the land comes as low as a car that has gone into the sea.
      RayHit land;
      const Vec3 at = body->Position();
      // Being low is not enough to have fallen: the body must also be moved by the physics, and
      // there must be static land above the limit at the same x and z. A car in the open sea
      // therefore does not count.
      if (at.y < WaterSettings::fallDown && !body->IsKinematic() &&
          hPhysics::RaycastOnlyStatic({at.WithY(200), Vec3::kDown}, land, 300) &&
          land.point.y > WaterSettings::fallDown) {
        fallen.push_back(Format("{} at {}, {}", body->Object().Name(), at.x, at.z));
      }
    }
  };
  crossing.ThereAndBack(run_frame);
  // Taken after the first round trip as the measure for the second. Had it left 2000 instances,
  // the count after the second would have to stay below 2100.
  const int created = MapProLoader::me->Instance_Count, objects = StreamedObjects();
  crossing.ThereAndBack(run_frame);
  EXPECT_EQ(frames_over_a_hole, 0);
  EXPECT_GT(bodies_seen, 1000);
  EXPECT_THAT(fallen, testing::IsEmpty());
  EXPECT_GT(created, 1000);
  EXPECT_LT(MapProLoader::me->Instance_Count, created * 1.05);
  EXPECT_LT(StreamedObjects(), objects * 1.05);
}

TEST_F(Streaming, WithoutGraphicsTheStreetAroundThePlayerIsSolid) {
  constexpr float kAround = 80;
  Boot();
  EnterStreet();
  const Vec3 feet = InputControl::firstUser->currentPlayer()->body_pos;
  RayHit ground;
  // The ray starts 1 above the feet and is 2 long, so the ground must lie within 1 below them.
  ASSERT_TRUE(hPhysics::RaycastOnlyStatic({feet + Vec3::kUp, Vec3::kDown}, ground, 2));

  // The physics finds each collider that the map has placed nearby where it stands.
  int solid = 0, found = 0;
  std::array<Ref<Collider>, 256> met;
  for (const Ref<Collider>& collider : scene::FindAll<Collider>()) {
    if (collider->IsTrigger() || !collider->Object().GetAbove<MapProLoader>()) continue;
    const Bounds bounds = collider->WorldBounds();
    if (DistanceBetween(bounds.Center().XZ(), feet.XZ()) > kAround) continue;
    ++solid;
    // The query box is the collider's own bounds, so a collider that the physics holds elsewhere,
    // or not at all, is missed and leaves `found` short of `solid`.
    found += std::ranges::count(physics::OverlapBox({bounds.Center(), bounds.HalfSize()}, met), collider);
  }
  EXPECT_GT(solid, 30);
  EXPECT_EQ(found, solid);
}

TEST_F(Streaming, ACarLeftFarBehindWaitsOnItsRoadUntilTheCameraComesBack) {
  Boot();
  EnterStreet();
  PlayerControl& player = *InputControl::firstUser->currentPlayer();
  Ref<TrafficItem> item;
  ASSERT_TRUE(RunUntil(
      [&] { return (item = ControlArray::byType(ControlArray::Type::Car)->GetOrCreateByName("Lexi")) != nullptr; }));
  item->holdNotBackToCach = true;
  CarControl& car = *item->control->ToCar();
  car.Align(player.body_pos + Vec3{8, 0, 0}, {}, 5);
  // The car settles on its wheels first, so that `parked` is where it rests and not where it was
  // put.
  Run(2s);
  const Vec3 parked = car.body_pos;

  Travel(places::kDowntown.position);
  car.WakeUpBody();  // As a car on the move would be.
  Run(5s);
  // Shows that the ground really went away; otherwise the car's staying in place would prove
  // nothing.
  EXPECT_FALSE(GroundLoader::IsShownAt(parked));
  EXPECT_LT(DistanceBetween(car.body_pos, parked), 0.1f);

  // The car was put 8 to the side of the player, so this returns him to about where he stood,
  // slightly above the ground.
  Travel(parked + Vec3{-8, 0.1f, 0});
  Run(2s);
  EXPECT_TRUE(car.body->Object().IsActive());
  EXPECT_LT(DistanceBetween(car.body_pos, parked), 0.1f);
}

TEST_F(Streaming, WalkersLeftFarBehindStayOnTheirPavementUntilTheCameraComesBack) {
  Boot();
  EnterStreet();
  Run(5s);
  PlayerControl& player = *InputControl::firstUser->currentPlayer();
  const Vec3 home = player.body_pos;
  std::vector<Ref<Control>> walkers;
  for (const Ref<Control>& actor : Control::controls) {
    // Leaves out cars, actors attached to another control, and the user's own character.
    if (actor->ToCar() || actor->parent_control || actor->isInputFromUser()) continue;
    if (DistanceBetween(actor->body_pos, home) > 60) continue;
    actor->Object().Get<TrafficItem>()->holdNotBackToCach = true;
    walkers.push_back(actor);
  }
  ASSERT_GE(walkers.size(), 3u);
  // Counts the walkers more than 1 below zero height, which is how a fall through missing ground
  // shows.
  const auto sunk = [&] {
    return std::ranges::count_if(walkers, [](const Ref<Control>& walker) { return walker->body_pos.y < -1; });
  };

  Travel(places::kDowntown.position);
  Run(5s);
  EXPECT_EQ(sunk(), 0);

  Travel(home);
  Run(2s);
  EXPECT_EQ(sunk(), 0);
  EXPECT_TRUE(
      std::ranges::all_of(walkers, [](const Ref<Control>& walker) { return walker->body->Object().IsActive(); }));
}

}  // namespace
}  // namespace kestro
