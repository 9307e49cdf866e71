/*
 * Checks the pictures that stand in for distant objects: when they are taken, where the atlas puts
 * them and which quads are drawn. Look sets the view in hCamera and runs frames, in which the
 * distance job decides between mesh and picture, ImposterManager counts the pictures taken and
 * ImposterMesh uploads the quads. Tests then compare DrawnQuads with ShowsItself. Results arrive
 * some frames after a change, so Settle comes before most checks.
 */
#include <deque>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/camera/hCamera.h"
#include "game/world/distance/Distance.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/impostors/ImposterAtlas.h"
#include "game/world/impostors/ImposterJob.h"
#include "game/world/impostors/ImposterManager.h"
#include "game/world/impostors/ImposterMesh.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

class Impostors : public SceneTest {
 protected:
  void SetUp() override {
    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<DistanceManager>();
    manager = managers.Add<ImposterManager>();
    atlas = managers.Add<ImposterAtlas>();
    quads = managers.Add<ImposterMesh>();
    quads->shaderForMesh = Shader::Find("Impostor");
    // The atlas is set up before the first Look, so that it is ready when frames run.
    UseAtlas(1024);
    Look({}, Vec3::kForward);
  }
  void UseAtlas(int size) {
    atlas->usedSize = size;
    atlas->isArrayTexturesNotFail = true;
    atlas->Init();
  }
  /// Moves the camera, and runs until the job's answer is on the screen.
  void Look(Vec3 from, Vec3 at, int frames = 2) {
    hCamera::firstCamPos = from;
    hCamera::firstCamDir = (at - from).Normalized();
    hCamera::pixelHeight = 720;
    hCamera::cameraPlanes =
        Frustum::FromMatrix(Mat4::Perspective(60, 2, 0.3f, 5000) * Mat4::View(from, Quat::Looking(at - from)));
    Settle(frames);
  }
  void Settle(int frames = 3) {
    RunFrames(frames);
    // Waits for the job after the last frame, so that it is not still writing while a test reads
    // the results.
    DistanceManager::WaitForJob();
  }
  /// Seen for 1,000 m.
  Distance& AddTower(Vec3 position, Vec3 size = {20, 40, 20}) {
    SceneObject& object = SceneObject::Create("Tower");
    // Inactive until the areas and the renderer are set. An area of 100 gives the range of 10 *
    // 100 m, and is large enough for an impostor without asking for one.
    object.SetActive(false);
    object.SetPosition(position);
    SceneObject& body = object.AddChild("Body");
    // The size goes on a child, so the tower keeps a scale of 1 whatever its size.
    body.SetLocalScale(size);
    Distance& tower = object.Add<Distance>();
    tower.distances.fill(100);
    tower.lod_0 = {body.Add<MeshRenderer>(Mesh::Cube(), Material::Create("Lit"))};
    object.SetActive(true);
    return tower;
  }
  static bool ShowsItself(const Distance& tower) { return tower.lod_0[0]->IsEnabled(); }
  /// The centres of the uploaded quads, in the order of drawing.
  std::vector<Vec3> DrawnQuads() const {
    std::vector<Vec3> centres;
    if (!quads->mesh || quads->mesh->TriangleCount() == 0) return centres;
    const MeshData& data = quads->mesh->Data();
    const std::vector<uint32_t>& indices = data.submeshes[0];
    // A quad has six indices. The first and the third are opposite corners, so half their sum is
    // the centre.
    for (size_t i = 0; i < indices.size(); i += 6)
      centres.push_back((data.positions.at(indices[i]) + data.positions.at(indices[i + 2])) / 2);
    return centres;
  }

  Ref<ImposterManager> manager;
  Ref<ImposterAtlas> atlas;
  Ref<ImposterMesh> quads;
};

TEST_F(Impostors, ATowerIsDrawnExactlyOnceInEveryFrameOfAnApproachAndARetreat) {
  const Vec3 place{0, 0, 600};
  const Distance& tower = AddTower(place);
  Settle();
  ASSERT_FALSE(ShowsItself(tower));
  EXPECT_EQ(quads->mesh->Data().colors[0].a, 1) << "its first picture is opaque";

  int frames_as_mesh = 0;
  for (int step = -100; step <= 100; ++step) {
    // The distance is 50 + 5 * |step|: from 550 m in to 50 m and out again, with one frame per
    // step so that a gap or an overlap of a single frame is seen.
    Look({0, 0, 550 - 5.f * std::abs(step)}, place, 1);
    // Zero would mean that the tower vanished for this frame, two that the mesh and the picture
    // were drawn together.
    ASSERT_EQ(DrawnQuads().size() + ShowsItself(tower), 1u) << step;
    frames_as_mesh += ShowsItself(tower);
  }
  // Its diagonal of 49 m covers 256 pixels from 132 m.
  EXPECT_EQ(frames_as_mesh, 33);
}

TEST_F(Impostors, APictureIsTakenAgainOnlyBeyondTheTolerances) {
  const struct {
    float degrees, distance;
    int pictures;
  } kMoves[] = {{2, 450, 0}, {3, 500, 1}, {0, 400, 1}, {0, 600, 1}};
  // A picture is first taken from 500 m straight on, then the camera swings and moves. Two degrees
  // and a tenth nearer are tolerated; three degrees, or a fifth nearer or farther, are not. Each
  // move gets a new tower, so no picture carries over.
  for (const auto& move : kMoves) {
    Look({0, 0, -500}, {});
    SceneObject& tower = AddTower({}).Object();
    Settle();
    const int before = manager->renderCount;
    Look(Quat::FromEuler(0, move.degrees, 0) * Vec3{0, 0, -move.distance}, {}, 4);
    EXPECT_EQ(manager->renderCount - before, move.pictures) << move.degrees << " " << move.distance;
    tower.Destroy();
  }
}

TEST_F(Impostors, TheBudgetLimitsStalePicturesButNotFirstOnes) {
  manager->maxPerFrame = 5;
  for (int i = 0; i < 12; ++i) AddTower({i * 10.f, 0, 500});
  Settle();
  // All twelve in spite of the budget of 5, since a tower without a first picture has nothing to
  // show from afar.
  ASSERT_EQ(manager->renderCount, 12);
  Look({60, 0, 0}, {60, 0, 1});
  // 60 m sideways at 500 m turns the view by nearly 7 degrees, so all twelve are stale. Six are
  // retaken within the two frames of Look and the rest while settling: 12 + 12 = 24.
  EXPECT_EQ(manager->renderCount, 12 + 6);
  Settle();
  EXPECT_EQ(manager->renderCount, 24);
}

TEST_F(Impostors, TheBurstOfFirstPicturesAtANewPlaceKeepsNoRoomAfterwards) {
  constexpr int kTowers = 400, kCommandsPerPicture = 4;
  for (int i = 0; i < kTowers; ++i) AddTower({(i % 40) * 10.f - 200, 0, 500.f + (i / 40) * 10}, {4, 8, 4});
  Settle();
  ASSERT_EQ(manager->renderCount, kTowers);
  for (const ImposterAtlas::FillMapByTexture& slice : atlas->fillMapsByTexture) {
    // Clearing a vector keeps its capacity, so an emptied buffer could still hold the memory of
    // the burst. The limit is 400 * 4 / 2 = 800 commands per slice.
    EXPECT_LT(slice.buff.Commands().capacity(), kTowers * kCommandsPerPicture / 2);
  }
}

TEST_F(Impostors, QuadsAreDrawnFarToNearAndARemovedOneLeavesNoGhost) {
  Distance& first = AddTower({0, 0, 400});
  AddTower({0, 0, 300});
  AddTower({0, 0, 500});
  Settle();
  ASSERT_EQ(DrawnQuads().size(), 3u);
  // Removes the middle one, so that the two that stay must close up and keep their order.
  first.Object().Destroy();
  Settle();
  ASSERT_EQ(DrawnQuads().size(), 2u);
  // A quad may come as far towards the eye as the front of its tower's box.
  EXPECT_TRUE(Near(DrawnQuads()[0], {0, 0, 500}, 25));
  EXPECT_TRUE(Near(DrawnQuads()[1], {0, 0, 300}, 25));
}

TEST_F(Impostors, AnObjectThatComesBackToTheSameViewGetsAQuadAgain) {
  Distance& tower = AddTower({0, 0, 500});
  Settle();
  Look({}, Vec3::kBack);
  EXPECT_EQ(DrawnQuads().size(), 0u);
  // The view is the same as before, so the old picture still fits; the quad must return even
  // though nothing calls for a new picture.
  Look({}, Vec3::kForward);
  EXPECT_EQ(DrawnQuads().size(), 1u);

  // With 0 the tower goes off and on within one frame, before anything could notice its absence.
  for (const int frames_away : {0, 1, 3}) {
    tower.Object().SetActive(false);
    RunFrames(frames_away);
    tower.Object().SetActive(true);
    Settle();
    EXPECT_EQ(DrawnQuads().size(), 1u) << frames_away;
    EXPECT_FALSE(ShowsItself(tower));
  }
}

TEST_F(Impostors, ALowWideBuildingSeenFromAboveKeepsItsQuadOutOfTheGroundAndCoversItself) {
  constexpr Vec3 kEye{0, 250, 60}, kPlace{0, 3, 300}, kSize{40, 6, 20};
  AddTower(kPlace, kSize);
  Look(kEye, kPlace);
  ASSERT_EQ(DrawnQuads().size(), 1u);
  const std::vector<Vec3>& corners = quads->mesh->Data().positions;
  // The building's underside is at 3 - 6 / 2 = 0. A quad that simply faced the steep view would
  // dip below it and be cut off by the ground.
  for (int i = 0; i < 4; ++i) EXPECT_GE(corners[i].y, kPlace.y - kSize.y / 2 - 0.01f) << i;

  // Seen from the eye, every corner of the box lies within the quad.
  const Vec3 right = corners[1] - corners[0], up = corners[3] - corners[0];
  const Plane quad = Plane::Through(corners[0], Cross(right, up).Normalized());
  const Bounds box = Bounds::Around(kPlace, kSize);
  for (const Vec3 corner :
       {box.min, box.max, Vec3{box.min.x, box.min.y, box.max.z}, Vec3{box.max.x, box.min.y, box.min.z},
        Vec3{box.min.x, box.max.y, box.min.z}, Vec3{box.max.x, box.max.y, box.max.z}}) {
    const Vec3 ray = corner - kEye;
    // Stretches the ray from the eye until it meets the quad's plane, then measures the hit from
    // corner 0. Divided by the squared lengths, its products with right and up give shares of
    // width and height, where 0 to 1 is inside; this relies on the two being at right angles.
    const Vec3 on_quad = kEye + ray * (-quad.SignedDistance(kEye) / Dot(quad.normal, ray)) - corners[0];
    const Vec2 share{Dot(on_quad, right) / right.LengthSquared(), Dot(on_quad, up) / up.LengthSquared()};
    EXPECT_TRUE(share.x > -0.02f && share.x < 1.02f && share.y > -0.02f && share.y < 1.02f)
        << testing::PrintToString(corner) << " at " << testing::PrintToString(share);
  }
}

TEST_F(Impostors, WhatCannotHaveAPictureShowsItself) {
  // Without any width a box has no area to picture when seen along z.
  const Distance& edge_on = AddTower({0, 0, 500}, {0, 40, 20});
  Settle();
  EXPECT_TRUE(ShowsItself(edge_on));

  UseAtlas(64);  // Four slices, each with room for one of these.
  std::vector<Ref<Distance>> towers;
  for (int i = 0; i < 6; ++i) towers.push_back(AddTower({i * 10.f, 0, 500}, {35, 35, 20}));
  Settle();
  EXPECT_EQ(DrawnQuads().size(), 4u);
  // Four places for six towers: the two without one must keep their mesh, or they would be missing
  // from the view.
  EXPECT_EQ(std::ranges::count_if(towers, [](const Distance* tower) { return ShowsItself(*tower); }), 2);
}

TEST_F(Impostors, TheAtlasKeepsItsTopRowsForSmallPictures) {
  // In cells of 32 pixels, 32 to a side. The larger side picks the rows: up to 2 starts at row 0,
  // 3 at row 3, and the 5 by 1 and the 8 by 8 at row 8. There the first free place counts: after
  // the 5 wide strip three of 8 end at 29, so the fourth opens row 16.
  const struct {
    int w, h, slice, x, y;
  } kPlacements[] = {{2, 2, 0, 0, 0}, {5, 1, 0, 0, 8},  {3, 3, 0, 0, 3},  {1, 1, 0, 2, 0},
                     {8, 8, 0, 5, 8}, {8, 8, 0, 13, 8}, {8, 8, 0, 21, 8}, {8, 8, 0, 0, 16}};
  DistanceWorker worker({}, nullptr);
  // A deque leaves the earlier jobs where they are when another is added, so references to them
  // stay valid.
  std::deque<ImposterJob> jobs;
  for (const auto& placement : kPlacements) {
    ImposterJob& job = jobs.emplace_back(worker, std::vector<Ref<MeshRenderer>>{});
    job.texSizeW = placement.w * 32;
    job.texSizeH = placement.h * 32;
    ASSERT_TRUE(atlas->CheckJunk(job));
    EXPECT_EQ(std::tie(job.pasted_sliceIdx, job.pasted_x, job.pasted_y),
              std::tie(placement.slice, placement.x, placement.y));
  }
  // Grown to 3 by 2 cells, the job moves to the rows for side 3, beside the picture at 0, 3, and
  // gives up its old cells. The second job, shrunk to 2 by 1, then finds them free.
  jobs[0].texSizeW = 96;
  ASSERT_TRUE(atlas->CheckJunk(jobs[0]));
  EXPECT_EQ(std::pair(jobs[0].pasted_x, jobs[0].pasted_y), std::pair(3, 3));
  jobs[1].texSizeW = 64;
  ASSERT_TRUE(atlas->CheckJunk(jobs[1]));
  EXPECT_EQ(std::pair(jobs[1].pasted_x, jobs[1].pasted_y), std::pair(0, 0)) << "the cells that the other one left";
}

}  // namespace
}  // namespace kestro
