/*
 * Checks decals from their saved bytes to the draw commands recorded for a camera. The fixture
 * builds the managers and a deferred camera, AddFlat makes a decal with the shared look, and
 * StripRecord gives the bytes of a small spline strip. DrawsOf calls a renderer system's camera
 * hook directly and collects the drawings, so no picture has to be rendered. Position and frustum
 * in hCamera are static state, which SetUp writes anew for each test.
 */
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/camera/hCamera.h"
#include "game/world/decals/Decal.h"
#include "game/world/decals/DecalData.h"
#include "game/world/decals/DecalRendererSystem.h"
#include "game/world/decals/GRendererSystem.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/map/MapPro.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using Bytes = std::vector<uint8_t>;
using Drawing = CommandBuffer::Drawing;

class Decals : public SceneTest {
 protected:
  void SetUp() override {
    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<DistanceManager>();
    look = managers.Add<DecalData>();
    system = managers.Add<DecalRendererSystem>();
    system->diffuse_fd = Shader::Find("Decal");
    system->diffuse_ds = Shader::Find("DecalDeferred");
    camera = SceneObject::Create("Camera").Add<Camera>();
    // Position and frustum go into hCamera as well as into the camera. The frustum is taken after
    // the move, or it would describe the view from the old place.
    camera->Object().SetPosition(hCamera::firstCamPos = {0, 2, -10});
    camera->path = RenderPath::kDeferred;
    hCamera::cameraPlanes = camera->ViewFrustum();
    RunFrames();
  }
  Decal& AddFlat(Vec3 position = {}) {
    SceneObject& object = SceneObject::Create("Decal");
    object.SetPosition(position);
    Decal& decal = object.Add<Decal>();
    decal.data = look;
    decal.mesh.isFlat = true;
    return decal;
  }
  static Bytes StripRecord() {
    Decal strip;
    strip.Opacity = 0.5f;
    strip.order_layer = 7;
    strip.isSpline = true;
    strip.splinePoints = {{0, 0, 0}, {3, 0, 4}};
    strip.mesh.vertexes = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    strip.mesh.normals.assign(3, Vec3::kUp);
    strip.mesh.texCoords = {{0, 0}, {0, 1}, {1, 0}};
    strip.mesh.colors.assign(3, {1, 2, 3, 4});
    strip.mesh.triangles = {0, 1, 2};
    return strip.SaveIt();
  }
  /// What a system records for the camera.
  std::vector<Drawing> DrawsOf(Component& renderer) {
    // The hook fills the buffers that run before lighting. They can hold other commands too, so
    // only those of type Drawing are kept, in their recorded order.
    renderer.BeforeCameraRenders(*camera);
    std::vector<Drawing> draws;
    for (const auto& buffer : camera->BeforeLighting()) {
      for (const auto& command : buffer->Commands()) {
        if (const Drawing* draw = std::get_if<Drawing>(&command)) draws.push_back(*draw);
      }
    }
    return draws;
  }

  Ref<DecalData> look;
  Ref<DecalRendererSystem> system;
  Ref<Camera> camera;
};

TEST_F(Decals, AStripSurvivesItsRecord) {
  const Bytes record = StripRecord();
  // A fixed part of 15 bytes, a spline of 30 and a mesh of 129 make 174. The 36 bytes per vertex
  // are 12 for the position, 12 for the normal, 8 for the texture coordinates and 4 for the
  // colour.
  EXPECT_EQ(record.size(), 15u + (2 + 4 + 2 * 12) + (1 + 4 + 3 * 36 + 4 + 3 * 4));
  Decal& decal = AddFlat();
  decal.LoadIt(record);
  // Opacity is stored in one byte: 0.5 * 255 = 127.5 is cut to 127.
  EXPECT_EQ(decal.Opacity, 127 / 255.f);
  // The two spline points are 3 and 4 apart along x and z, so 5 in a straight line.
  EXPECT_EQ(decal.GetAddDistView(), 5);
  EXPECT_EQ(decal.mesh.GetMeshForRender()->Colors8()[2], (Color8{1, 2, 3, 4}));
  EXPECT_EQ(decal.SaveIt(), record);
  EXPECT_EQ(Decal::GetViewLinesFromData(record), decal.splinePoints);
  EXPECT_TRUE(Decal::GetViewLinesFromData(AddFlat().SaveIt()).empty());
}

TEST_F(Decals, ABadRecordIsRefusedAndLeavesNoMesh) {
  const Bytes good = StripRecord();
  std::vector<Bytes> records;
  // Each proper prefix of the good record, from no bytes at all to one byte too few.
  for (size_t length = 0; length < good.size(); ++length) records.emplace_back(good.begin(), good.begin() + length);
  // The point count, the vertex count, the index count and the last index.
  for (const size_t offset : {17ul, 46ul, good.size() - 16, good.size() - 4}) {
    // The point count is at 15 + 2 = 17 and the vertex count at 15 + 30 + 1 = 46. One wild value
    // is negative, the other far beyond what the record holds.
    for (const int32_t wild : {-1, 1 << 30}) std::memcpy(&records.emplace_back(good)[offset], &wild, 4);
  }
  Decal& decal = AddFlat();
  for (const Bytes& record : records) {
    // The good record goes first, so that there is a mesh which the failed load has to drop.
    decal.LoadIt(good);
    EXPECT_ANY_THROW(decal.LoadIt(record)) << record.size();
    EXPECT_FALSE(decal.mesh.GetMeshForRender());
  }
}

TEST_F(Decals, AnOldMapHasTheOpacityInTheMeshBlock) {
  Decal& decal = AddFlat();
  decal.mesh.flatDist = 0.25f;
  Bytes record = decal.SaveIt();
  // Puts the old opacity byte, 51 / 255 = 0.2, in front of the last four bytes. Those hold
  // flatDist, which must still be read correctly behind it.
  record.insert(record.end() - 4, 51);
  MapPro::curLoadingVersion = 6;
  decal.LoadIt(record);
  // The version is static, so it is put back before other records are read.
  MapPro::curLoadingVersion = MapPro::binaryVersion;
  EXPECT_FLOAT_EQ(decal.Opacity, 0.2f);
  EXPECT_EQ(decal.mesh.flatDist, 0.25f);
}

TEST_F(Decals, AMeshGoesBackToTheCacheWithItsDecal) {
  Decal &first = AddFlat(), &second = AddFlat(), &third = AddFlat();
  first.LoadIt(StripRecord());
  second.LoadIt(StripRecord());
  // Holding the mesh here keeps it alive, so an equal pointer later on means the same mesh and not
  // a new one at a reused address.
  const std::shared_ptr<Mesh> mesh = first.mesh.GetMeshForRender();
  EXPECT_NE(second.mesh.GetMeshForRender(), mesh);
  first.Object().SetActive(false);
  third.LoadIt(StripRecord());
  EXPECT_EQ(third.mesh.GetMeshForRender(), mesh);
}

TEST_F(Decals, ThoseInViewAreDrawnByLayerAndNewestFirst) {
  Decal& raised = AddFlat({1, 0, 0});
  AddFlat({2, 0, 0});
  AddFlat({3, 0, 0});
  // Behind the camera, which stands at z -10 and looks along +z.
  AddFlat({4, 0, -30});
  raised.SetLayer(200);
  std::vector<float> order;
  for (const Drawing& draw : DrawsOf(*system)) order.push_back(draw.local_to_world.Position().x);
  // Layer 200 comes last although that decal is the oldest; within the common layer 3 was added
  // after 2 and so precedes it.
  EXPECT_EQ(order, (std::vector<float>{3, 2, 1}));
}

TEST_F(Decals, AFlatOneLiesFaceUpBelowItsOrigin) {
  Decal& decal = AddFlat({0, 1, 0});
  decal.Object().SetLocalScale({4, 1, 6});
  decal.mesh.flatDist = 0.25f;
  // The quad's x of 0.5 is scaled by 4 to 2, its y of 0.5 becomes 0.5 * 6 = 3 along z, and the
  // height is 1 - 0.25. The bounds ignore flatDist: 1 + 0.5 = 1.5.
  EXPECT_TRUE(Near(decal.GetMatrixToRender().TransformPoint({0.5f, 0.5f, 0}), {2, 0.75f, 3}));
  EXPECT_TRUE(Near(decal.GetBounds().max, {2, 1.5f, 3}));
}

TEST_F(Decals, APooledOneTakesItsNewOpacityAndOnlyAPinnedOneOutlastsItsRange) {
  Decal& decal = AddFlat();
  // Draws the decal once before the load, so that the new opacity has to reach one that was
  // already in use.
  DrawsOf(*system);
  decal.LoadIt(StripRecord());
  EXPECT_NEAR(decal.mat_ds->GetFloat("_opacity"), 0.5f, 0.01f);

  Decal& pinned = AddFlat();
  pinned.EnableAlwaysActiveAndVisible();
  // Only the position moves. The frustum stays as it was, so distance alone can remove the
  // unpinned decal.
  hCamera::firstCamPos.z = -500;
  RunFrames(4);
  ASSERT_EQ(DrawsOf(*system).size(), 1u);
  EXPECT_EQ(pinned.mat_ds->GetFloat("_opacity"), 1);
}

TEST_F(Decals, TheForwardPathUsesObjectsButNoneForADecalThatHasLeft) {
  Decal &staying = AddFlat(), &leaving = AddFlat();
  ASSERT_EQ(DrawsOf(*system).size(), 2u);
  camera->path = RenderPath::kForward;
  EXPECT_TRUE(DrawsOf(*system).empty());
  // It leaves before the next frame runs, and so must not be given an object at all.
  leaving.Object().SetActive(false);
  RunFrames();
  EXPECT_FALSE(leaving.reder_go);
  const Ref<SceneObject> object = staying.reder_go;
  ASSERT_TRUE(object);
  EXPECT_TRUE(Near(object->Forward(), Vec3::kDown));

  staying.Object().SetActive(false);
  // The local Ref turns null only if the object itself is destroyed; clearing the decal's own
  // field would not be enough.
  RunFrames();
  EXPECT_FALSE(object);
}

TEST_F(Decals, TyreMarksWaitForTheirMeshAndMaterialAndNeedTheDeferredPath) {
  GRendererSystem& marks = SceneObject::Create("System").Add<GRendererSystem>();
  SceneObject& strip = SceneObject::Create("Sled");
  // The renderer is there for its mesh: it has no materials and is switched off.
  strip.Add<MeshRenderer>(Mesh::Quad(), MeshRenderer::Materials{}).SetEnabled(false);
  GRenderer& mark = strip.Add<GRenderer>();
  EXPECT_TRUE(DrawsOf(marks).empty());
  RunFrames();
  EXPECT_TRUE(DrawsOf(marks).empty());
  mark.m_Material = Material::Create("MarkDiffuse");
  EXPECT_EQ(DrawsOf(marks).size(), 1u);

  marks.SetEnabled(false);
  marks.SetEnabled(true);
  camera->path = RenderPath::kForward;
  EXPECT_TRUE(DrawsOf(marks).empty());
}

}  // namespace
}  // namespace kestro
