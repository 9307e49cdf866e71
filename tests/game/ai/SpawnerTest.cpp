/*
 * Checks how many actors a spawner allows, how long it waits between them, and when a single place
 * decides, fills or forgets. The density setting and the camera position are static state, so the
 * tests set them before each call that depends on them. Bay replaces the actual spawning with a
 * counter, which leaves only the decisions of SpawnCar to be observed.
 */
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/ai/TrafficSpawner.h"
#include "game/ai/spawn/SpawnCar.h"
#include "game/ai/spawn/SpawnHuman.h"
#include "game/net/NetManager.h"
#include "game/startup/settings/SettingsRender.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using Density = SettingsValues::Render::TrafficDencity;

class Spawner : public SceneTest {
 protected:
  // The density is static and would otherwise carry over into later tests.
  ~Spawner() override { Density::alpha = kShippedDensity; }

  static constexpr float kShippedDensity = 0.5f;
  TrafficSpawner& spawner = SceneObject::Create("Spawner").Add<TrafficSpawner>();
};

TEST_F(Spawner, TheDensitySettingScalesTheMostActorsTowardZero) {
  spawner.MaxCount = 5;
  // The product is cut off, not rounded: 5 * 0.3 = 1.5 gives 1, and 5 * 0.65 = 3.25 gives 3.
  for (const auto& [density, most] : {std::pair{0.3f, 1}, {0.65f, 3}, {1.f, 5}}) {
    Density::alpha = density;
    EXPECT_EQ(spawner.useMaxCount(), most) << density;
  }
}

TEST_F(Spawner, TheFullerTheRingTheLongerThePauseBeforeTheNextActor) {
  Density::alpha = 1;
  spawner.MaxCount = 3;
  // The pause is 150 ms plus 2500 ms times the filled share: with 1 of 3 actors it is 150 + 833.3
  // = 983.3.
  for (const auto& [count, pause_ms] : {std::pair{0, 150.f}, {1, 983.3f}, {3, 2650.f}}) {
    spawner.count = count;
    spawner.UpUpdateTime();
    EXPECT_NEAR(spawner.spawnTime, pause_ms, 0.1f) << count;
  }
}

TEST_F(Spawner, APlaceRecordIsReadWholeOrNotAtAll) {
  SpawnCar& bay = SceneObject::Create("Bay").Add<SpawnCar>();
  SpawnHuman& corner = SceneObject::Create("Corner").Add<SpawnHuman>();
  const std::vector<uint8_t> bay_record = {1, 20, 90, 1, 2, 0, 1, 2}, corner_record = {2, 1, 0, 1, 2, 0};
  bay.LoadIt(bay_record);
  corner.LoadIt(corner_record);
  EXPECT_EQ(bay.SaveIt(), bay_record);
  EXPECT_EQ(corner.SaveIt(), corner_record);
  for (const auto& [point, record] :
       {std::pair<SpawnPoint*, std::vector<uint8_t>>{&bay, bay_record}, {&corner, corner_record}}) {
    // Every shorter length must throw and leave the place as it was. The short records hold zeros,
    // so a first byte taken over before the failure would show up in SaveIt.
    for (size_t length = 0; length < record.size(); ++length) {
      const std::vector<uint8_t> cut_short(length, 0);
      EXPECT_ANY_THROW(point->LoadIt(cut_short)) << length;
      EXPECT_EQ(point->SaveIt(), record) << length;
    }
  }
}

/// A parking place whose pool always has a car to fit.
class Bay : public SpawnCar {
 public:
  int spawned = 0;

 private:
  // Reporting success is what lets the place move on to Created.
  bool Spawn() override {
    ++spawned;
    return true;
  }
};

TEST_F(Spawner, APlaceDecidesWithin120mForgetsBeyond140mAndFillsOnlyWithin50To70m) {
  using enum SpawnPoint::State;
  NetManager::SetCurState(NetManager::CurState::SingleMode);
  Bay& bay = SceneObject::Create("Bay").Add<Bay>();
  bay.time = SpawnPoint::UseTime::Night_Only;  // It is day, so the place decides to stay empty.
  // The rows sit on either side of each limit: 119 decides but 120 does not, 141 forgets but 140
  // does not, and 69 fills while 50 and 70 do not.
  const struct {
    float distance;
    SpawnPoint::State before, after;
  } checks[] = {{120, Unknow, Unknow},     {119, Unknow, WillSkip},      {140, WillSkip, WillSkip},
                {141, WillSkip, Unknow},   {70, WillCreate, WillCreate}, {50, WillCreate, WillCreate},
                {69, WillCreate, Created}, {100, Created, Created},      {141, Created, Unknow}};
  for (const auto& [distance, before, after] : checks) {
    hCamera::firstCamPos = bay.Object().Position() + Vec3{0, 0, distance};
    bay.state = before;
    // Each row starts from a count of zero, so no result depends on the update before it.
    bay.skipCount = 0;
    bay.UpdateIt();
    EXPECT_EQ(bay.state, after) << distance;
  }
  // Just the row at 69 m may have spawned a car.
  EXPECT_EQ(bay.spawned, 1);

  NetManager::SetCurState(NetManager::CurState::Server);
  bay.skipCount = 0;
  // At 60 m a waiting place would be filled in single play, so the unchanged counter is due to the
  // server state alone.
  hCamera::firstCamPos = bay.Object().Position() + Vec3{0, 0, 60};
  bay.state = WillCreate;
  bay.UpdateIt();
  EXPECT_EQ(bay.spawned, 1) << "Only in single play";
}

}  // namespace
}  // namespace kestro
