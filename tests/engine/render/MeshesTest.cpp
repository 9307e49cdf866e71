/*
 * Draws meshes through the renderer and judges them by the colours that come out, where a stale
 * buffer, a wrong index or a misplaced bone shows. The tests place a box or a GridWall before the
 * camera, alter the mesh or its material, and then call Picture or ColorAt, which show the scene
 * as it stands at that moment. Tests that draw several walls in turn destroy each one before the
 * next is added.
 */
#include "RenderTest.h"
#include "engine/render/LodGroup.h"

namespace kestro {
namespace {

using Meshes = RenderTest;

TEST_F(Meshes, EditedMeshIsUploadedAndCulledAnew) {
  MeshRenderer& box = AddBox({0, 0, -5}, Vec3::kOne, Unlit(Color::kWhite));
  Mesh& mesh = *box.OwnMesh();
  Picture();
  // The box was behind the camera when first drawn. Moved from z = -5 to 5, it appears only if
  // both its vertices and its bounds are refreshed.
  for (Vec3& position : mesh.Edit().positions) position.z += 10;
  EXPECT_TRUE(Near(ColorAt({0, 0, 5}), Color::kWhite));
  mesh.Edit().colors.assign(mesh.VertexCount(), Color::kGreen);
  EXPECT_TRUE(Near(ColorAt({0, 0, 5}), Color::kGreen));

  ExpectError("does not exist");
  // The cube has 24 vertices, so index 1000 raises the error announced above and nothing is drawn.
  mesh.SetTriangles({0, 1, 1000});
  EXPECT_TRUE(Near(ColorAt({0, 0, 5}), Color::kBlack));
}

/// A wall of `cells` by `cells` squares at z = 5, red left of x = 0 and blue right of it, with texture coordinates.
std::shared_ptr<Mesh> GridWall(int cells) {
  MeshData data;
  const int side = cells + 1;
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      const Vec2 share{static_cast<float>(i) / cells, static_cast<float>(j) / cells};
      data.positions.push_back({share.x * 10 - 5, share.y * 10 - 5, 5});
      data.uvs.push_back(share);
      data.colors.push_back(share.x < 0.5f ? Color::kRed : Color::kBlue);
    }
  }
  auto& triangles = data.submeshes.emplace_back();
  for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
      const uint32_t a = j * side + i, b = a + 1, c = a + side + 1, d = a + side;
      // Both triangles run clockwise as seen from the origin. With one cell the corners are a = 0,
      // b = 1, c = 3, d = 2, giving 0, 3, 1 and 0, 2, 3.
      triangles.insert(triangles.end(), {a, c, b, a, d, c});
    }
  }
  return Mesh::Create(std::move(data));
}

TEST_F(Meshes, AMeshThatCanBeReadAgainKeepsOnlyItsShapeOnceOnTheDevice) {
  const std::shared_ptr<Mesh> original = GridWall(20);
  const MeshData whole = original->Data();
  int reads = 0;
  const std::shared_ptr<Mesh> mesh = Mesh::Create(whole);
  // Set before the first picture, because the upload lets go of colours and texture coordinates
  // when they can be read again.
  mesh->SetSource([&] {
    ++reads;
    return whole;
  });
  SceneObject& wall = SceneObject::Create("Wall");
  MeshRenderer& renderer = wall.Add<MeshRenderer>(mesh, Unlit(Color::kWhite));
  const Bitmap first = Picture();
  const size_t shape = whole.positions.size() * sizeof(Vec3) + whole.submeshes[0].size() * sizeof(uint32_t);
  EXPECT_EQ(mesh->ProcessorBytes(), shape);
  EXPECT_EQ(mesh->Geometry().positions, whole.positions);
  EXPECT_EQ(mesh->LocalBounds().Size(), original->LocalBounds().Size());
  EXPECT_EQ(Picture().pixels, first.pixels);
  EXPECT_EQ(reads, 0);

  // A copy and a reader get everything back.
  EXPECT_EQ(mesh->Clone()->Data().colors, whole.colors);
  EXPECT_EQ(mesh->Data().uvs, whole.uvs);
  // One read for the clone and one for the mesh itself; drawing, Geometry() and LocalBounds()
  // needed none.
  EXPECT_EQ(reads, 2);

  // Once edited it is the mesh's own, and stays whole on the processor through the next upload.
  mesh->Edit().colors.assign(mesh->VertexCount(), Color::kGreen);
  EXPECT_TRUE(Near(ColorAt({0, 0, 5}), Color::kGreen));
  EXPECT_EQ(mesh->Data().uvs, whole.uvs);
  // Data() had restored the arrays before the edit, which then kept them, so the source is not
  // asked a third time.
  EXPECT_EQ(reads, 2);
  renderer.SetSharedMesh(original);
  EXPECT_EQ(Picture().pixels, first.pixels);
}

TEST_F(Meshes, VertexColoursAreDrawnAsPickedAndAboveOneStillBrighten) {
  const std::shared_ptr<Mesh> mesh = GridWall(2);
  for (Color& color : mesh->Edit().colors) color = {0.2f, 0.3f, 0.4f, 1};
  MeshRenderer& wall = SceneObject::Create("Wall").Add<MeshRenderer>(mesh, Unlit(Color::kWhite));
  EXPECT_TRUE(Near(ColorAt({0, 0, 5}), {0.2f, 0.3f, 0.4f, 1}, 0.01f));
  wall.SetSharedMaterial(Unlit({0.25f, 0.25f, 0.25f, 1}));
  for (Color& color : mesh->Edit().colors) color = {2, 2, 2, 1};
  // 0.25 times 2; clamping the vertex colour to one would leave 0.25.
  EXPECT_TRUE(Near(ColorAt({0, 0, 5}), {0.5f, 0.5f, 0.5f, 1}, 0.01f));
}

// Arrays within their ranges go to the device in fewer bytes; reaching just beyond sends the floats.
TEST_F(Meshes, VertexArraysDrawAlikeInFewerBytesAndAsFloats) {
  Bitmap checks{8, 8, std::vector<Color8>(64)};
  for (int i = 0; i < 64; ++i)
    checks.pixels[i] = (i % 8 + i / 8) % 2 ? Color8{230, 40, 40, 255} : Color8{40, 40, 230, 255};
  const auto texture = Texture::Create(checks, {.filter = TextureFilter::kNearest, .mipmaps = false});
  AddSun().Object().SetRotation(Quat::FromEuler(20, 0, 0));  // Onto the wall, from behind the eye.
  const auto picture_of = [&](float stretch, float shift) {
    const std::shared_ptr<Mesh> mesh = GridWall(8);
    MeshData& data = mesh->Edit();
    for (size_t i = 0; i < data.positions.size(); ++i) {
      const Vec3 point = data.positions[i];
      data.normals.push_back(Vec3{point.x * 0.1f, point.y * 0.1f, -1}.Normalized() * stretch);
      // A shift of 1 is a whole repeat of the texture, so the picture stays the same while the
      // coordinates go beyond 1. The stretch of 1.001 does likewise for normals and alpha.
      data.uvs[i].x += shift;
      data.colors[i] = {0.8f, 0.9f, 0.7f, stretch};
    }
    SceneObject& wall = SceneObject::Create("Wall");
    wall.Add<MeshRenderer>(mesh, Material::Create("Lit", Color::kWhite, texture));
    const Bitmap picture = Picture();
    wall.DestroyNow();
    return picture;
  };
  const Bitmap packed = picture_of(1, 0), floats = picture_of(1.001f, 1);
  EXPECT_LT(MeanDifference(packed, floats), 0.5f);
  // An eighth is one texel of the 8 by 8 checks, which swaps the two colours and proves that a
  // wrong coordinate would be noticed.
  EXPECT_GT(MeanDifference(packed, picture_of(1, 0.125f)), 20) << "The checks show";
}

TEST_F(Meshes, AMeshIsDrawnWholeBelowAndAboveTheMostVerticesThatShortIndicesReach) {
  // 201 x 201 is 40,401 vertices and 301 x 301 is 90,601, on either side of the 65,536 that 16-bit
  // indices can address.
  for (const int cells : {200, 300}) {
    SCOPED_TRACE(cells);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.Add<MeshRenderer>(GridWall(cells), Unlit(Color::kWhite));
    const Bitmap picture = Picture();
    wall.DestroyNow();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (std::abs(x - kWidth / 2) <= 2) continue;  // Where the colours meet.
        ASSERT_EQ(picture.At(x, y), Color8::From(x < kWidth / 2 ? Color::kRed : Color::kBlue)) << x << ", " << y;
      }
    }
  }
}

TEST_F(Meshes, LevelOfDetailFollowsScreenHeightAndBias) {
  camera->field_of_view = 90;
  MeshRenderer& fine = AddBox({}, Vec3::kOne * 4, Unlit(Color::kRed));
  MeshRenderer& coarse = fine.Object().AddChild("Coarse").Add<MeshRenderer>(Mesh::Cube(), Unlit(Color::kGreen));
  fine.Object().Add<LodGroup>().SetLevels({{0.2f, {fine}}, {0.1f, {coarse}}});

  // A 4 m box fills a fifth of the screen's height at 10 m, and a tenth at 20 m.
  const struct {
    float distance, bias;
    Color shown;
  } cases[] = {{9, 1, Color::kRed}, {11, 1, Color::kGreen}, {21, 1, Color::kBlack}, {19, 2, Color::kRed}};
  // The share of the height is 4 / (2 x distance), times the bias: 0.222, 0.182, 0.095, and for
  // the last 4 / 38 x 2 = 0.21, which brings the fine level back.
  for (const auto& [distance, bias, shown] : cases) {
    fine.Object().SetPosition({0, 0, distance});
    render::Quality().lod_bias = bias;
    EXPECT_TRUE(Near(ColorAt({0, 0, distance}), shown)) << distance;
  }
}

TEST_F(Meshes, BonesMoveTheMeshInBothEncodings) {
  const auto material = Unlit(Color::kWhite);
  MeshRenderer& body = AddBox({0, 0, 10}, Vec3::kOne, material);
  body.OwnMesh()->Edit().bone_weights.assign(24, {{1, 0}, {0.5f, 0.5f}});
  // Half of bone 1's 4 m and half of bone 0's none put the box at x = 2. With one bone per vertex,
  // below, the first index counts in full and it moves to 4.
  material->SetMatrices("bones", std::array{Mat4{}, Mat4::Compose({4, 0, 0})});
  EXPECT_TRUE(Near(ColorAt({2, 0, 10}), Color::kWhite));

  material->SetKeyword("ONE_BONE_PER_VERTEX", true);
  EXPECT_TRUE(Near(ColorAt({4, 0, 10}), Color::kWhite));

  // The second bone turns x into y and triples it, and rises by 2.
  material->SetVectors("bones_vec", std::array<Vec4, 6>{{{}, {}, {}, {0, 3, 0, 0}, {-1, 0, 0, 2}, {0, 0, 1, 0}}});
  // Three vectors make a bone: the images of the x, y and z axes, with the shift in w. A vertex at
  // (x, y) goes to (-y, 3x + 2), so the box spans 0.5 to 3.5 in height but still reaches just 0.5
  // to either side.
  EXPECT_TRUE(Near(ColorAt({0, 3.2f, 10}), Color::kWhite));
  EXPECT_TRUE(Near(ColorAt({1.2f, 2, 10}), Color::kBlack));
}

}  // namespace
}  // namespace kestro
