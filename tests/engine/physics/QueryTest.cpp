/*
 * Builds small scenes through the shared fixture and asks the physics queries about them: single
 * rays, all hits of one ray, ray groups, overlaps, sweeps and the collection of triangles. No
 * frame runs between a change to the scene and a query, so the queries must see the current state.
 * Those that find several things fill a buffer owned by the caller and return the used part. Most
 * expected values follow from sizes and scales, while ray groups are compared with single rays.
 */
#include <array>

#include "PhysicsTest.h"

namespace kestro {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RaysMeetEveryShapeScaledAndTurnedAndMissItFromInside) {
  const float diagonal = std::sqrt(0.5f);
  const struct {
    const char* name;
    std::function<void(SceneObject&)> add;
    Vec3 offset;  ///< Of the ray, which comes down from 10 m.
    float height;
    Vec3 normal;
  } cases[] = {
      {"box",
       [](auto& o) {
         // The offset of the centre scales with the object: 0.1 * 2 plus half the scaled height,
         // 1, puts the top at 1.2.
         o.template Add<BoxCollider>(Vec3::kOne, Vec3{0, 0.1f, 0});
       },
       {1.9f, 0, 0},
       1.2f,
       Vec3::kUp},
      {"sphere",
       [](auto& o) { o.template Add<SphereCollider>(); },
       {2 * diagonal, 0, 0},
       2 * diagonal,
       {diagonal, diagonal, 0}},
      {"capsule cap", [](auto& o) { o.template Add<CapsuleCollider>(0.25f, 3); }, {0.6f, 0, 0}, 2.8f, {0.6f, 0.8f, 0}},
      {"capsule side",
       [](auto& o) { o.template Add<CapsuleCollider>(0.5f, 2, Vec3{}, CapsuleCollider::Axis::kZ); },
       {2.5f, 0, 0.6f},
       0.8f,
       {0, 0.8f, 0.6f}},
      {"hull",
       [](auto& o) { o.template Add<MeshCollider>(Mesh::Cube(), MeshCollider::Form::kConvex); },
       {1.9f, 0, 0},
       1,
       Vec3::kUp},
      {"triangles", [](auto& o) { o.template Add<MeshCollider>(Mesh::Cube()); }, {1.9f, 0, 0}, 1, Vec3::kUp},
  };
  const Vec3 place{100, 0, -50};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& object = ObjectAt(place);
    c.add(object);
    object.SetRotation(Quat::FromEuler(0, 90, 0));
    // The quarter turn lays local z along world x, so a unit cube reaches 2 m along x and the ray
    // at 1.9 still meets it. Round shapes take the largest scale across their radius: the upright
    // capsule grows from 0.25 to 1, its cap centre is at 3 - 1 = 2, and at x = 0.6 its surface is
    // at 2 + 0.8. The negative x mirrors the triangles, whose normals must still point up.
    object.SetLocalScale({-1, 2, 4});

    const auto hit = physics::CastRay({place + c.offset.WithY(10), Vec3::kDown}, 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10 - c.height, 1e-3f);
    EXPECT_TRUE(Near(hit->normal, c.normal));
    // This ray ends 0.1 m above the surface.
    EXPECT_FALSE(physics::CastRay({place + c.offset.WithY(10), Vec3::kDown}, 9.9f - c.height));
    // From inside the mesh the ray meets the bottom face from behind, which must not count.
    EXPECT_FALSE(physics::CastRay({place + Vec3{0, 0.5f, 0}, Vec3::kDown}, 20));
    // The next case uses the same place, so this object has to go at once.
    object.DestroyNow();
  }
}

TEST_F(Queries, ARayGivesOneHitForEachColliderWithItsOwnLayerAndSurface) {
  MeshData floors = Strip(3)->Data();
  // These are corners 8 to 10, below the strip. The ray crosses this triangle too, yet the mesh
  // may give only one hit, the nearest.
  floors.positions.insert(floors.positions.end(), {{-9, -1, -9}, {0, -1, 19}, {9, -1, -9}});
  floors.submeshes.push_back({8, 9, 10});
  MeshCollider& mesh = ObjectAt({}).Add<MeshCollider>(Mesh::Create(floors));
  RigidBody& body = FloatingCrate({0.4f, 2, 2.9f});
  BoxCollider& roof = body.Object().AddChild("Roof", {0, 2, 0}).Add<BoxCollider>();
  roof.Object().SetLayer(7);
  roof.SetTrigger(true);
  roof.SetSurface(std::make_shared<SurfaceMaterial>());

  const Ray ray({0.4f, 10, 2.9f}, Vec3::kDown);
  std::array<RayHit, 8> buffer;
  const std::span<RayHit> hits = physics::CastRayAll(ray, 20, buffer);
  ASSERT_EQ(hits.size(), 3u);
  // The tops are at 4.5, 2.5 and 0, so the sorted distances are 5.5, 7.5 and 10.
  std::ranges::sort(hits, {}, &RayHit::distance);
  EXPECT_EQ(hits[0].body, &body);
  EXPECT_EQ(hits[0].surface, roof.Surface());
  EXPECT_EQ(hits[1].triangle, -1);
  EXPECT_EQ(hits[2].collider, &mesh);
  // Triangles are counted across sub-meshes: the third square holds 4 and 5, and the point lies in
  // its second half.
  EXPECT_EQ(hits[2].triangle, 5);

  EXPECT_EQ(physics::CastRay(ray, 20)->collider, &roof);
  EXPECT_EQ(physics::CastRayAll(ray, 20, buffer, {.layers = physics::LayerBit(7)}).size(), 1u);
  EXPECT_EQ(physics::CastRayAll(ray, 20, buffer, {.triggers = physics::Triggers::kSkip}).size(), 2u);
  // Skipping a body leaves out the collider on its child as well.
  const std::span<RayHit> past_body = physics::CastRayAll(ray, 20, buffer, {.skipped_body = &body});
  ASSERT_EQ(past_body.size(), 1u);
  EXPECT_EQ(past_body[0].collider, &mesh);
  std::array<Ref<Collider>, 4> overlapping;
  EXPECT_EQ(physics::OverlapSphere(body.Object().Position(), 0.1f, overlapping).size(), 1u);
  EXPECT_TRUE(physics::OverlapSphere(body.Object().Position(), 0.1f, overlapping, {.skipped_body = &body}).empty());
  body.SetCollides(false);
  EXPECT_EQ(physics::CastRayAll(ray, 20, buffer).size(), 1u);
}

// A stair of boxes, each 0.1 m higher, below a crate: every ray of a group finds what a ray of its own finds, also
// where the region holds more colliders than a group keeps.
TEST_F(Queries, RaysCastAsAGroupFindWhatEachWouldFindAlone) {
  Ground();
  // The boxes are centred on height 0, so their tops rise from 0.1 to 3.05.
  for (int i = 0; i < 60; ++i) StaticBox({i * 0.5f, 0, 0}, {0.5f, 0.2f + i * 0.1f, 1});
  RigidBody& crate = FloatingCrate({1, 1.5f, 0});
  // The short spread touches only the first few boxes, the long one all 60 with the ground and the
  // crate.
  for (const float spread : {1.5f, 29.f}) {
    std::vector<Ray> rays;
    Bounds region = Bounds::Empty();
    for (float x = -0.2f; x < spread; x += 0.35f) {
      for (const Vec3 direction : {Vec3::kDown, Vec3{0.3f, -1, 0.2f}.Normalized()}) {
        rays.push_back({{x, 8, 0.1f}, direction});
        // A group knows only what lies in its region, so the region must hold each ray over the
        // full 9.5 m that is cast later.
        region.Include(rays.back().origin);
        region.Include(rays.back().At(9.5f));
      }
    }
    for (const physics::Filter& filter : {physics::Filter{}, physics::Filter{.skipped_body = &crate}}) {
      SCOPED_TRACE(Format("{} m, {}", spread, filter.skipped_body ? "past the crate" : "all"));
      const physics::RayGroup group(region, filter);
      for (const Ray& ray : rays) {
        const std::optional<RayHit> alone = physics::CastRay(ray, 9.5f, filter);
        const std::optional<RayHit> together = group.Cast(ray, 9.5f);
        // Even the slanted rays get down to about -0.9, below the top of the ground, so each one
        // must hit something.
        ASSERT_TRUE(alone && together) << ray.origin.x;
        EXPECT_EQ(together->collider, alone->collider) << ray.origin.x;
        EXPECT_FLOAT_EQ(together->distance, alone->distance) << ray.origin.x;
        EXPECT_TRUE(Near(together->normal, alone->normal)) << ray.origin.x;
      }
    }
  }
  EXPECT_FALSE(physics::RayGroup({{-1, -1, -1}, {1, 9, 1}}, {}).Cast({{0, 8, 0}, Vec3::kUp}, 1));
}

TEST_F(Queries, OverlapsAreExactAndASweepIncludesItsStart) {
  StaticBox({});
  ObjectAt({0, 0, 10}).Add<MeshCollider>(Strip(1));
  std::array<Ref<Collider>, 4> buffer;
  // The distance from (1, 1, 1) to the nearest corner of the box, (0.5, 0.5, 0.5).
  const float to_corner = std::sqrt(0.75f);
  EXPECT_EQ(physics::OverlapSphere(Vec3::kOne, to_corner + 0.005f, buffer).size(), 1u);
  EXPECT_EQ(physics::OverlapSphere(Vec3::kOne, to_corner - 0.005f, buffer).size(), 0u);
  EXPECT_EQ(physics::OverlapSphere({}, 0.1f, buffer).size(), 1u);
  EXPECT_EQ(physics::OverlapSphere({0, 1, 10.5f}, 1.01f, buffer).size(), 1u);
  // The bounds overlap, but the edge of the square is sqrt(0.8² + 0.8²) = 1.13 m away.
  EXPECT_EQ(physics::OverlapSphere({1.3f, 0.8f, 10.5f}, 1, buffer).size(), 0u);

  const Quat turned = Quat::FromEuler(0, 45, 0);
  const Vec3 half = Vec3::kOne / 2;
  // Turned by 45 degrees, the box reaches 0.707 m along x, to 0.493, just inside the face at 0.5.
  EXPECT_EQ(physics::OverlapBox({{1.2f, 0, 0}, half, turned}, buffer).size(), 1u);
  // On the diagonal the turned box shows a flat face at 1.273 - 0.5 = 0.773, while the corner of
  // the other ends at 0.707. Their bounds do overlap.
  EXPECT_EQ(physics::OverlapBox({{0.9f, 0, 0.9f}, half, turned}, buffer).size(), 0u);
  EXPECT_EQ(physics::SweepBox({{}, half, {}}, {0, 0, 30}, buffer).size(), 2u);
  // At the depth of the strip this sweep has moved more than 3 m sideways, so only the box at its
  // start is left.
  EXPECT_EQ(physics::SweepBox({{}, half, {}}, {10, 0, 30}, buffer).size(), 1u);
}

TEST_F(Queries, TrianglesOfOneLayerAreCollectedFacingOutwards) {
  StaticBox({});
  SceneObject& object = ObjectAt({1, 2, 3});
  object.SetLayer(5);
  // Mirroring reverses the winding of triangles, which has to be undone for them to face outwards.
  object.SetLocalScale({-2, 2, 2});
  object.Add<BoxCollider>();
  object.Add<MeshCollider>(Mesh::Cube());
  object.Add<MeshCollider>(Mesh::Cube(), MeshCollider::Form::kConvex);

  const std::vector<Vec3> corners =
      physics::CollectTriangles(Bounds::Around({}, Vec3::kOne * 20), physics::LayerBit(5));
  // Closed surfaces that face outwards enclose their volume, whatever it is measured from.
  float volume = 0;
  for (size_t i = 0; i < corners.size(); i += 3) volume += Dot(corners[i], Cross(corners[i + 1], corners[i + 2])) / 6;
  // Three cubes of 2 m give 8 each. One that faced inwards would count as -8 and bring the sum
  // down to 8.
  EXPECT_NEAR(volume, 3 * 8, 0.05f);
  for (const Vec3 corner : corners) EXPECT_TRUE(Near(Abs(corner - Vec3{1, 2, 3}), Vec3::kOne));
}

}  // namespace
}  // namespace kestro
