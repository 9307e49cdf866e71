/*
 * Checks places that are found through static lookups over live objects: the nearest hospital, the
 * current spawn zone and the parkour zones. Markers are placed in the scene first, and the lookups
 * then choose among them.
 */
#include "game/character/Parkour_Zone.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/core/time/nTime.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

class Places : public SceneTest {
 protected:
  static SceneObject& Marker(SpawnPos::Type type, Vec3 position) {
    SceneObject& marker = SceneObject::Create("Marker");
    marker.SetPosition(position);
    marker.Add<SpawnPos>().type = type;
    return marker;
  }
};

TEST_F(Places, TheNearestHospitalIsChosen) {
  // Without any hospital the position asked about comes back unchanged.
  EXPECT_EQ(SpawnPos::NearHospital({1, 2, 3}).pos, (Vec3{1, 2, 3}));
  Marker(SpawnPos::Type::Hospital, {50, 0, 0});
  Marker(SpawnPos::Type::Player_Any, {1, 0, 0});
  Marker(SpawnPos::Type::Hospital, {-20, 0, 0});
  EXPECT_EQ(SpawnPos::NearHospital({}).pos, (Vec3{-20, 0, 0}));
}

TEST_F(Places, ZonesTakeTurnsAndAnEmptyOneGivesTheOrigin) {
  Marker(SpawnPos::Type::NetZone, {100, 0, 0}).AddChild("Place");
  Marker(SpawnPos::Type::NetZone, {200, 0, 0});
  SpawnPos::InitSpawnZoneName();
  const Vec3 first = SpawnPos::GetSpawnPos();
  // The turn passes to the next zone somewhere between 479 and 481 seconds.
  nTime::GameThisFrame += 479'000;
  EXPECT_EQ(SpawnPos::GetSpawnPos(), first);
  nTime::GameThisFrame += 2000;
  const Vec3 second = SpawnPos::GetSpawnPos();
  // The sum holds whichever zone comes first, since the empty one contributes zero.
  EXPECT_EQ(first + second, (Vec3{100, 0, 0}));
}

TEST_F(Places, AParkourZoneTurnsWithItsObject) {
  EXPECT_EQ(Parkour_Zone::isPointInsideStatic({}), -1);
  SceneObject& zone = SceneObject::Create("Zone");
  zone.SetLocalScale(Vec3::kOne * 2);
  zone.SetRotation(Quat::FromEuler(0, 45, 0));
  zone.Add<Parkour_Zone>();
  // The zone reaches 1 along its turned axes and about 1.41 at its corners. (0.9, 0.9) is 1.27 out
  // along an axis, so outside, while 1.3 towards a corner is inside.
  EXPECT_EQ(Parkour_Zone::isPointInsideStatic({0.9f, 0, 0.9f}), 0);
  EXPECT_EQ(Parkour_Zone::isPointInsideStatic({0, 0, 1.3f}), 1);
}

}  // namespace
}  // namespace kestro
