/*
 * Checks the mesh toolkit by measuring what it builds: the enclosed volume, the edges left open
 * and the way the faces are turned. Volume() and OpenEdges() work together, since a volume means
 * something only for a closed surface and its sign tells whether the faces look outwards. The same
 * measures are taken of shapes, of meshes cut in two and of a simplified ball, so a crack, a
 * flipped face or a lost piece shows as a wrong number.
 */
#include <map>

#include "content/bake/toolkit/MeshTools.h"
#include "content/bake/toolkit/PointIndex.h"
#include "content/bake/toolkit/Shapes.h"
#include "support/SceneTest.h"

namespace kestro::bake {
namespace {

/// Positive only when the faces are turned outwards.
float Volume(const MeshBuilder& mesh) {
  // Adds up the signed tetrahedra between the origin and each triangle. Those that look away from
  // the origin add and the others subtract, so for a closed mesh the result doesn't depend on
  // where it stands.
  float sum = 0;
  for (const Triangle& triangle : mesh.triangles) {
    const auto [a, b, c] = triangle.corners;
    sum += Dot(mesh.vertices[a].position, Cross(mesh.vertices[b].position, mesh.vertices[c].position));
  }
  return sum / 6;
}

/// The edges that no edge running the other way meets, by their middles.
std::vector<Vec3> OpenEdges(const MeshBuilder& mesh) {
  // Edges are matched by where their ends lie and not by vertex number, so faces that meet with
  // separate vertices still count as joined.
  PointIndex points;
  std::map<std::pair<uint32_t, uint32_t>, std::pair<int, Vec3>> balance;
  for (const Triangle& triangle : mesh.triangles) {
    for (int i = 0; i < 3; ++i) {
      const Vec3 a = mesh.vertices[triangle.corners[i]].position,
                 b = mesh.vertices[triangle.corners[(i + 1) % 3]].position;
      const uint32_t from = points.IdOf(a), to = points.IdOf(b);
      auto& [count, middle] = balance[std::minmax(from, to)];
      // Neighbours run along a shared edge in opposite ways: 3 to 7 adds one, 7 to 3 takes it
      // away, and 0 is closed. A flipped neighbour gives 2 or -2, so it is reported as well.
      count += from < to ? 1 : -1;
      middle = (a + b) / 2;
    }
  }
  std::vector<Vec3> open;
  for (const auto& [edge, count_and_middle] : balance)
    if (count_and_middle.first != 0) open.push_back(count_and_middle.second);
  return open;
}

bool IsWatertight(const MeshBuilder& mesh) { return OpenEdges(mesh).empty(); }

// An L of area 3, with its one concave corner at (1, 1).
const Outline kEll = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

TEST(Shapes, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
  const Vec3 bend[] = {{0, 0, 0}, {0, 0, 2}, {3, 0, 2}, {3, 2, 2}};
  // Volumes can be checked by hand. The beam is 5 long, so 5 * 0.5 * 0.2 is 0.5; the sweep's path
  // is 2 + 3 + 2 long, which gives 0.7. The bevelled extrusion has a middle 0.6 deep, worth 2.4,
  // and two ends that taper from 4 to 2.56, worth about 0.65 each. The mirrored box stays positive
  // only if its faces are turned back.
  const struct {
    const char* name;
    MeshBuilder mesh;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}), 6},
      {"mirrored box", Box({1, 2, 3}).Resize({-1, 1, 1}), 6},
      {"bevelled box", BevelledBox({2, 2, 2}, 0.2f), 7.56f},
      {"beam", Beam({1, 1, 1}, {1, 4, 5}, {0.5f, 0.2f}), 0.5f},
      {"cylinder", Cylinder(1, 2, 64), 2 * kPi},
      {"cone", Cone(1, 0, 3, 64), kPi},
      {"sphere", Sphere(1, 64, 32), 4 * kPi / 3},
      {"torus", Torus(2, 0.5f, 64, 48), kPi * kPi},
      {"concave extrusion", Extrude(kEll, 2), 6},
      {"bevelled extrusion", Extrude(RectangleOutline({2, 2}), 1, {.bevel = 0.2f}), 3.7f},
      {"mitred sweep", Sweep(RectangleOutline({0.5f, 0.2f}), bend), 0.7f},
  };
  for (const auto& [name, mesh, volume] : cases) {
    SCOPED_TRACE(name);
    // One part in a hundred leaves room for the round shapes, whose flat facets enclose slightly
    // less than the true ones.
    EXPECT_NEAR(Volume(mesh), volume, volume * 0.01f);
    EXPECT_TRUE(IsWatertight(mesh));
    for (const Triangle& triangle : mesh.triangles) {
      // The vertex normal may lean from its face by about 45 degrees at most, which allows smooth
      // shading but not a normal left pointing inwards.
      ASSERT_GT(Dot(mesh.vertices[triangle.corners[0]].normal, mesh.FaceNormal(triangle)), 0.7f);
    }
  }
}

TEST(Shapes, AConcaveFaceIsCoveredOnceOnItsFront) {
  // Starts the outline at each corner in turn, so the concave one takes every place in the list. A
  // triangle drawn across the notch would be turned over and face down.
  for (size_t start = 0; start < kEll.size(); ++start) {
    std::vector<Vec3> outline;
    for (size_t i = 0; i < kEll.size(); ++i) outline.push_back(FromXZ(kEll[(start + i) % kEll.size()]));
    MeshBuilder mesh;
    mesh.AddPolygon(outline);
    for (const Triangle& triangle : mesh.Weld().triangles) EXPECT_TRUE(Near(mesh.FaceNormal(triangle), Vec3::kUp));
  }
}

TEST(MeshBuilder, AddedPiecesKeepTheirMaterialOrTakeTheBrush) {
  MeshBuilder mesh;
  mesh.SetBrush("Wall").Add(Box(Vec3::kOne).UseMaterial("Roof")).Add(Box(Vec3::kOne));
  EXPECT_EQ(mesh.materials[mesh.triangles.front().material], "Roof");
  EXPECT_EQ(mesh.materials[mesh.triangles.back().material], "Wall");
}

TEST(MeshBuilder, BindingKeepsTheFourHeaviestBones) {
  // Bone 1 is the lightest and is dropped. The others weigh 4 + 2 + 1 + 1 = 8, so they become 0.5,
  // 0.25 and twice 0.125; bones 3 and 5 are equal and keep their order.
  MeshBuilder mesh = Box(Vec3::kOne).BindBy([](Vec3) {
    return std::vector<MeshBuilder::BoneWeight>{{1, 0.5f}, {2, 4}, {3, 1}, {4, 2}, {5, 1}};
  });
  EXPECT_EQ(mesh.vertices[0].bones, (std::array<uint8_t, 4>{2, 4, 3, 5}));
  EXPECT_EQ(mesh.vertices[0].weights, (Vec4{0.5f, 0.25f, 0.125f, 0.125f}));
}

TEST(MeshTools, SplittingLeavesNoCracks) {
  MeshBuilder mesh = BevelledBox({1, 2, 3}, 0.1f);
  const float volume = Volume(mesh);
  // The part on the side of the plane's normal is returned, and the mesh passed in keeps the rest.
  const MeshBuilder top = Split(mesh, Plane::Through({0, 0.3f, 0}, Vec3::kUp));
  EXPECT_NEAR(top.GetBounds().min.y, 0.3f, 1e-5f);
  EXPECT_NEAR(mesh.GetBounds().max.y, 0.3f, 1e-5f);

  // Welded together again, the halves close only if both were cut at the same points along the
  // plane.
  mesh.Add(top).Weld();
  EXPECT_TRUE(IsWatertight(mesh));
  EXPECT_NEAR(Volume(mesh), volume, 1e-3f);
}

// Whatever falls to pieces must not show itself hollow where it broke.
TEST(MeshTools, ASolidSplitsIntoTwoSolids) {
  // The cuts are chosen to be awkward: one crosses bevels at a slant, one goes through a concave
  // shape, and one meets two separate boxes, so that it has two faces to close. Its normal points
  // down, so there the front is the lower part.
  const struct {
    const char* name;
    MeshBuilder mesh;
    Plane cut;
  } cases[] = {
      {"bevelled box, aslant", BevelledBox({1, 2, 3}, 0.1f),
       Plane::Through({0.1f, 0.2f, 0}, Vec3{1, 0.3f, 0.2f}.Normalized())},
      {"concave section", Extrude(kEll, 2), Plane::Through({0, 0.7f, 0}, Vec3::kUp)},
      {"two parts", Box(Vec3::kOne).Add(Box(Vec3::kOne).Move({3, 0, 0})), Plane::Through({0, 0.1f, 0}, Vec3::kDown)},
  };
  for (const auto& [name, whole, cut] : cases) {
    SCOPED_TRACE(name);
    // SplitSolid changes its argument into the part behind the plane, so it works on a copy and
    // the whole is kept for comparing volumes.
    MeshBuilder back = whole;
    const MeshBuilder front = SplitSolid(back, cut);
    EXPECT_TRUE(IsWatertight(front));
    EXPECT_TRUE(IsWatertight(back));
    EXPECT_GT(Volume(front), 0);
    EXPECT_GT(Volume(back), 0);
    EXPECT_NEAR(Volume(front) + Volume(back), Volume(whole), 1e-3f);
    for (const MeshBuilder* piece : {&front, static_cast<const MeshBuilder*>(&back)}) {
      for (const Triangle& triangle : piece->triangles) {
        ASSERT_GT(Dot(piece->vertices[triangle.corners[0]].normal, piece->FaceNormal(triangle)), 0.7f);
      }
    }
  }
}

// A hedge has no underside: its pieces are closed where they broke, and open only where the whole was.
TEST(MeshTools, ASplitClosesTheCutStraightAcrossWhereTheMeshIsOpen) {
  MeshBuilder back = Box(Vec3::kOne);
  // Takes the bottom off the box, so the mesh is open around its lower edge at y = -0.5.
  std::erase_if(back.triangles, [&](const Triangle& triangle) { return back.FaceNormal(triangle).y < -0.5f; });
  const MeshBuilder front = SplitSolid(back, Plane::Through({0.2f, 0, 0}, Vec3{1, 0.2f, 0}.Normalized()));
  for (const MeshBuilder* piece : {&front, static_cast<const MeshBuilder*>(&back)}) {
    const std::vector<Vec3> open = OpenEdges(*piece);
    EXPECT_FALSE(open.empty());
    // The new face's own lower edge has no neighbour either, and must run straight across at the
    // height of the opening. An open edge anywhere higher would be a hole in the cut.
    for (const Vec3 middle : open) EXPECT_NEAR(middle.y, -0.5f, 1e-4f);
  }
}

TEST(MeshTools, UnwrappedFacesShareNoTexel) {
  // A spiral ramp is one connected surface that lies above itself.
  std::vector<Vec3> spiral;
  // Thirty points 0.4 radians apart make nearly two turns, so seen from above the ramp covers
  // itself, and flattening it in one piece would put two faces on the same texels.
  for (int i = 0; i < 30; ++i) spiral.push_back({2 * std::cos(i * 0.4f), i * 0.05f, 2 * std::sin(i * 0.4f)});
  MeshBuilder mesh = Sweep(RectangleOutline({1, 0.2f}), spiral).Add(Sphere(1, 12, 8));
  Unwrap(mesh);

  constexpr int kSide = 100;
  int covered = 0;
  for (int texel = 0; texel < kSide * kSide; ++texel) {
    const Vec2 p{(texel % kSide + 0.5f) / kSide, (texel / kSide + 0.5f) / kSide};
    const auto faces = std::ranges::count_if(mesh.triangles, [&](const Triangle& triangle) {
      const auto at = [&](int i) { return mesh.vertices[triangle.corners[i]].uv - p; };
      // The texel's centre is inside when it lies on the same side of all three edges. A point
      // exactly on an edge belongs to neither face, so neighbours aren't counted twice.
      return Cross(at(0), at(1)) < 0 && Cross(at(1), at(2)) < 0 && Cross(at(2), at(0)) < 0;
    });
    ASSERT_LE(faces, 1);
    covered += static_cast<int>(faces);
  }
  // At least a fifth of the square must be in use; otherwise a layout shrunk to almost nothing
  // would pass the check above.
  EXPECT_GT(covered, kSide * kSide / 5);
}

TEST(MeshTools, AFacetedMeshIsSimplifiedAndKeepsItsShape) {
  // Smooth(0) gives the ball its facets, so the simplifier has to join faces across hard edges
  // without opening cracks.
  const MeshBuilder ball = Sphere(1, 40, 20).Smooth(0).UseMaterial("Skin");
  const MeshBuilder far = Simplified(ball, 200);
  EXPECT_LE(far.triangles.size(), 200u);
  // The ball holds a little under 4.2, so about a tenth of its volume may be lost or gained.
  EXPECT_NEAR(Volume(far), Volume(ball), 0.4f);
  EXPECT_TRUE(IsWatertight(far));
  // at() throws if no triangle is left, where front() would be undefined.
  EXPECT_EQ(far.materials[far.triangles.at(0).material], "Skin");
}

}  // namespace
}  // namespace kestro::bake
