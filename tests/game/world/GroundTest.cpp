/*
 * Checks which ground tiles are loaded around the camera, and what the low-detail ground leaves
 * out for them. The fixture registers an empty template per tile and a far mesh of three
 * triangles, so tiles can simply be counted. A test sets hCamera::firstCamPos and calls Settle,
 * which announces the move and runs frames until GroundLoader::isAllLoaded holds.
 */
#include "WorldTest.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/ground/GroundDistPhysicsOverride.h"
#include "game/world/ground/GroundLoader.h"

namespace kestro {
namespace {

struct Tile : Component {};

/// A low-detail ground of three triangles, by the west end, at the start and at x 1700.
std::shared_ptr<Mesh> FarTriangles() {
  const Vec3 corners[] = {{-2000, 0, -100}, {-2100, 0, 100}, {-1900, 0, 100},  //
                          {-100, 0, -100},  {-50, 0, 100},   {100, 0, 0},      //
                          {1600, 0, 0},     {1700, 0, 100},  {1800, 0, 0}};
  MeshData data{.positions = {std::begin(corners), std::end(corners)}, .submeshes = {{0, 1, 2, 3, 4, 5, 6, 7, 8}}};
  return Mesh::Create(std::move(data));
}

/// The land is a strip of columns -20..20 and rows -1..1; the rest is sea.
class Ground : public WorldTest {
 protected:
  Ground() {
    for (int column = -20; column <= 20; ++column) {
      for (int row = -1; row <= 1; ++row) {
        templates::Register(Format("Ground/x {} z {}", column, row), [](SceneObject& root) { root.Add<Tile>(); });
      }
    }
    loader = Place<GroundLoader>([](GroundLoader& ground) {
      ground.lodFrom = SceneObject::CreateTemplate("Far");
      ground.lodFrom->Add<MeshRenderer>(FarTriangles(),
                                        Material::Create(std::make_shared<Shader>("Far", "@pass FORWARD", nullptr)));
    });
  }
  void Settle() {
    // The announcement comes first: if isAllLoaded still held from the last place, the loop would
    // end without running a frame.
    GroundLoader::CamWasMovedFar();
    for (int frame = 0; frame < 200 && !GroundLoader::isAllLoaded; ++frame) Run(1);
    ASSERT_TRUE(GroundLoader::isAllLoaded);
  }
  static size_t Tiles(Inactive inactive = Inactive::kSkip) { return scene::FindAll<Tile>(inactive).size(); }

  Ref<GroundLoader> loader;
};

TEST_F(Ground, TheTileUnderTheCameraComesFirstAndOldOnesStayUntilAllIsThere) {
  Run(3);
  EXPECT_TRUE(GroundLoader::underCamLoaded);
  EXPECT_FALSE(GroundLoader::isAllLoaded);
  EXPECT_TRUE(scene::FindObject("x 0 z 0(Clone)"));
  Settle();
  EXPECT_EQ(Tiles(), 9u);

  hCamera::firstCamPos = {-2000, 0, 0};
  GroundLoader::CamWasMovedFar();
  EXPECT_FALSE(GroundLoader::underCamLoaded);
  Run(3);
  // The tiles around the old place are still active while the new ones arrive, so there is no hole
  // in between.
  EXPECT_GT(Tiles(), 9u);
  Settle();
  EXPECT_EQ(Tiles(), 9u);
  // The nine old tiles are only hidden, not destroyed: 9 + 9 = 18.
  EXPECT_EQ(Tiles(Inactive::kInclude), 18u);
  EXPECT_EQ(loader->lodMaterial->GetVector("_clamp"), (Vec4{-2285, -1715, -285, 285}));
}

TEST_F(Ground, TheLowDetailGroundLeavesOutOnlyWhatLiesWhollyUnderTheTiles) {
  const auto drawn = [&] { return loader->lod->GetBelow<MeshRenderer>()->SharedMesh()->Data().submeshes.at(0); };
  Settle();  // The tiles reach from x -285 to 285.
  // The middle triangle, indices 3 to 5, spans x -100 to 100 and lies wholly under the tiles. Near
  // x -2000 it is the first one instead, with -2100 to -1900 inside -2285 to -1715.
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{0, 1, 2, 6, 7, 8}));
  hCamera::firstCamPos = {-2000, 0, 0};
  Settle();
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{3, 4, 5, 6, 7, 8}));
  hCamera::firstCamPos = {1450, 0, 0};
  Settle();
  // The covered part ends at 1400 + 285 = 1685, but the triangle reaches from 1600 to 1800.
  // Leaving it out would open a gap beyond the edge.
  ASSERT_EQ(loader->lodMaterial->GetVector("_clamp").y, 1685);  // The last triangle lies partly beyond.
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Ground, TheRadiusFollowsDetailAndOverrides) {
  render::Quality().lod_bias = 2;
  Settle();
  EXPECT_EQ(loader->addDist, 370);
  EXPECT_EQ(Tiles(), 15u);
  // The larger of the two radii shows: 370 gives five columns and 600 gives seven, with three rows
  // each, as there is no land beyond row 1.
  auto& far_away = SceneObject::Create("Chase").Add<GroundDistPhysicsOverride>(600);
  Settle();
  EXPECT_EQ(Tiles(), 21u);
  far_away.Object().DestroyNow();
  // No move is announced here; the loader has to notice by itself that the override is gone.
  Run(30);
  EXPECT_EQ(Tiles(), 15u);
}

TEST_F(Ground, ADeviceShortOfMemoryDestroysHiddenTilesAndLoadsThemAgain) {
  device::Set({.memory_mb = 1000});
  for (const float x : {0, 2000, 0}) {
    hCamera::firstCamPos = {x, 0, 0};
    Settle();
    Run(1);
    EXPECT_EQ(Tiles(), 9u);
    // Hidden tiles count here too, so nine means that the old ones were destroyed, and the return
    // to x 0 has to load them afresh.
    EXPECT_EQ(Tiles(Inactive::kInclude), 9u);
  }
}

TEST_F(Ground, AServerLoadsAllOfItAlsoAfterAClear) {
  NetManager::SetCurState(NetManager::CurState::Server);
  for (int round = 0; round < 2; ++round) {
    Settle();
    // All 41 columns by 3 rows, wherever the camera is. The second round shows that ClearGlobal
    // leaves the loader able to start again.
    EXPECT_EQ(Tiles(), 41u * 3);
    GroundLoader::ClearGlobal();
    EXPECT_EQ(Tiles(), 0u);
  }
}

}  // namespace
}  // namespace kestro
