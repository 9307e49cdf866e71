#include "engine/scene/SceneObject.h"
#include "game/ai/TrafficSpawner.h"
#include "game/startup/settings/SettingsRender.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using Density = SettingsValues::Render::TrafficDencity;

class Spawner : public SceneTest {
 protected:
  ~Spawner() override { Density::alpha = kShippedDensity; }

  static constexpr float kShippedDensity = 0.5f;
  TrafficSpawner& spawner = SceneObject::Create("Spawner").Add<TrafficSpawner>();
};

TEST_F(Spawner, TheDensitySettingScalesTheMostActorsTowardZero) {
  spawner.MaxCount = 5;
  for (const auto& [density, most] : {std::pair{0.3f, 1}, {0.65f, 3}, {1.f, 5}}) {
    Density::alpha = density;
    EXPECT_EQ(spawner.useMaxCount(), most) << density;
  }
}

TEST_F(Spawner, TheFullerTheRingTheLongerThePauseBeforeTheNextActor) {
  Density::alpha = 1;
  spawner.MaxCount = 3;
  for (const auto& [count, pause_ms] : {std::pair{0, 150.f}, {1, 983.3f}, {3, 2650.f}}) {
    spawner.count = count;
    spawner.UpUpdateTime();
    EXPECT_NEAR(spawner.spawnTime, pause_ms, 0.1f) << count;
  }
}

}  // namespace
}  // namespace kestro
