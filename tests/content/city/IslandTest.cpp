// The baked island, put together from its templates and probed with rays.
#include "content/bake/city/plan/Terrain.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "support/SceneTest.h"

namespace kestro::bake {
namespace {

using places::kKerbHeight;

// The ground templates are registered and cloned before each test, so a test starts with bare
// ground. Tests that look for obstacles must call PlaceSolidObjects first, or ExpectClear would
// have little to find.
class Island : public SceneTest {
 protected:
  Island() {
    RegisterCity();
    for (const std::string& path : templates::Paths("Ground/")) templates::Require(path).Clone();
  }
  ~Island() override { assets::Clear(); }

  static void PlaceSolidObjects() {
    for (const auto& [type, position, euler, scale] : Scenery::Island().placements) {
      // Types without a solid form stay out of the scene, so ExpectClear can't report them.
      if (type->solid == ObjectType::Solid::kNone) continue;
      const SceneObject& original = templates::Require(CityObjectTemplate(type->name));
      original.Clone(position, Quat::FromEuler(euler))->SetLocalScale(scale);
    }
  }

  /// The ground at this spot is that far above the terrain, and of that surface if one is named.
  static void ExpectGround(Vec2 spot, float lift, std::string_view surface = {}) {
    const Vec3 expected = terrain::OnStreet(spot) + Vec3::kUp * lift;
    // The ray runs from 3 m above the expected point to 3 m below it. Something solid standing
    // over the spot is hit first and fails the height check under its own name.
    const auto hit = physics::CastRay({expected + Vec3::kUp * 3, Vec3::kDown}, 6);
    // A miss leaves this function only, before hit is read; the caller goes on to its next spot.
    ASSERT_TRUE(hit) << "a hole at " << testing::PrintToString(spot);
    EXPECT_TRUE(Near(hit->point, expected, 0.04f)) << hit->collider->Object().Name();
    if (!surface.empty()) {
      EXPECT_EQ(hit->surface->name, surface) << testing::PrintToString(spot);
    }
  }

  /// Nothing is within `radius` of the spot, from the knees up.
  static void ExpectClear(Vec2 spot, float radius) {
    std::array<Ref<Collider>, 1> buffer;
    // The sphere's lowest point is 0.25 m above the street: a radius of 1.2 puts its centre at
    // 1.45. Ground raised by less than that does not count as an obstacle.
    const Vec3 centre = terrain::OnStreet(spot) + Vec3::kUp * (radius + 0.25f);
    for (const Ref<Collider>& collider : physics::OverlapSphere(centre, radius, buffer)) {
      ADD_FAILURE() << collider->Object().Name() << " is in the way at " << testing::PrintToString(spot);
    }
  }

  const StreetPlan& plan = StreetPlan::Island();
};

TEST_F(Island, LanesAndTurnsLieOnClearAsphalt) {
  PlaceSolidObjects();
  const auto drive = [](const Polyline& path) {
    for (const Station& station : path.Slice(0.1f, path.Length() - 0.1f).Stations(3)) {
      for (const float wheel : {-1.1f, 1.1f}) ExpectGround(station.Beside(wheel), 0, "Asphalt");
      ExpectClear(station.point, 1.2f);
    }
  };
  for (const Lane& lane : plan.lanes) drive(lane.path);
  for (const Turn& turn : plan.turns) drive(turn.path);
}

TEST_F(Island, WalksLieOnClearPavement) {
  PlaceSolidObjects();
  for (const Block& block : plan.blocks) {
    // Spheres of radius 0.9 set 1.7 apart overlap by 0.1, so along the middle of the walk no gap
    // is left between them.
    for (const Station& station : block.Walk().Stations(1.7f)) {
      ExpectGround(station.point, kKerbHeight);
      ExpectClear(station.point, 0.9f);
    }
  }
}

// PlaceSolidObjects is not called here: a building would stop the ray before it met the ground of
// its plot.
TEST_F(Island, PlotsHaveNoHoles) {
  for (const Block& block : plan.blocks) {
    if (block.district == District::kCoast || block.district == District::kWater) continue;
    const Rect bounds = BoundsOf(block.plot);
    for (float x = bounds.x + 0.37f; x < bounds.High().x; x += 7) {
      for (float z = bounds.y + 0.61f; z < bounds.High().y; z += 7) {
        if (Contains(block.plot, {x, z})) ExpectGround({x, z}, kKerbHeight);
      }
    }
  }
}

TEST_F(Island, NamedPlacesAreOnOpenGround) {
  using namespace places;
  PlaceSolidObjects();
  std::vector<Place> spots{kHome,    kHomeCar,      kHospital, kCarLot,  kStuntYard,  kQuay,      kDowntown,
                           kOldTown, kBrickQuarter, kSuburb,   kHarbour, kAvenueWest, kAvenueEast};
  spots.insert(spots.end(), kGarages.begin(), kGarages.end());
  for (const Pickup& pickup : kPickups) spots.push_back({pickup.position});
  for (const Place& place : spots) {
    // The place's y is taken as a lift above the terrain. It is the world height too only where
    // the terrain is at 0, which the last check requires.
    ExpectGround(place.position.XZ(), place.position.y);
    ExpectClear(place.position.XZ(), 1.2f);
    EXPECT_EQ(terrain::Height(place.position.XZ()), 0);
  }
}

// A gun is seen and reached across open ground: no shrub or hedge may hide its marker.
TEST_F(Island, PickupsLieClearOfShrubsAndHedges) {
  constexpr float kClearance = 1;  // The marker's radius and a step.
  for (const places::Pickup& pickup : places::kPickups) {
    for (const Placement& placement : Scenery::Island().placements) {
      const ObjectType& type = *placement.type;
      if (!type.leaves || type.kind == ObjectType::Kind::kTree) continue;
      // Tested in plan against the placement's grown ground, as the leaves need not have a
      // collider for a ray to hit.
      EXPECT_FALSE(Contains(placement.Ground().Grown(kClearance).Corners(), pickup.position.XZ()))
          << "the " << pickup.weapon << " at " << testing::PrintToString(pickup.position) << " lies in a " << type.name;
    }
  }
}

}  // namespace
}  // namespace kestro::bake
