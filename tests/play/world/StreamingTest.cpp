#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "game/actors/camera/hCamera.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"
#include "game/world/map/MapProXZ.h"
#include "harness/IslandCrossing.h"
#include "harness/PlayTest.h"

namespace kestro {
namespace {

class Streaming : public PlayTest {};

int LoadEverything(MapProXZ& cell) {
  if (cell.separatedFile) cell.LoadSeparated(files::ReadData(MapPro::FileOf(*cell.separatedFile)));
  int instances = 0;
  for (const auto& group : cell.objItems) instances += std::ssize(group->items);
  for (const auto& child : cell.childs) instances += LoadEverything(*child);
  return instances;
}

TEST(BakedMap, HoldsAWholeCityWithEveryInstanceInsideItsCell) {
  MapPro map;
  map.LoadBinary();
  int instances = 0;
  for (const auto& top : map.xzArr) {
    instances += LoadEverything(*top);
    top->ForEachItem([](const Items_By_GUID::Item& item) { EXPECT_TRUE(item.parent->parentXZ->Holds(item.pos.XZ())); });
  }
  EXPECT_GE(instances, 20'000);
  EXPECT_GE(map.objInfos.size(), 60u);
}

TEST_F(Streaming, CrossingTheIslandNeverOutrunsTheGroundAndASecondTripCreatesLittle) {
  Boot();
  IslandCrossing crossing(*this);
  int frames_over_a_hole = 0;
  const auto run_frame = [&] {
    RunFrames();
    const Vec3 ahead = hCamera::firstCamPos + hCamera::firstCamDir * 100;
    const GroundItem& tile =
        GroundLoader::me->items.at({GroundLoader::PosToInt(ahead.x), GroundLoader::PosToInt(ahead.z)});
    const bool solid = physics::CastRay({hCamera::firstCamPos.WithY(200), Vec3::kDown}, 300).has_value();
    frames_over_a_hole += !tile.isLoaded || !tile.isVisibled || !solid;
  };
  crossing.ThereAndBack(run_frame);
  const int created = MapProLoader::me->Instance_Count;
  crossing.ThereAndBack(run_frame);
  EXPECT_EQ(frames_over_a_hole, 0);
  EXPECT_GT(created, 1000);
  EXPECT_LT(MapProLoader::me->Instance_Count, created * 1.05);
}

}  // namespace
}  // namespace kestro
