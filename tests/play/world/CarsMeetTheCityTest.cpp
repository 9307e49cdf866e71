// What the city does with a car that meets it: the trees give, and the sea takes it.
#include "content/bake/city/Places.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/vehicles/CarControl.h"
#include "game/world/environment/TreeMatFix.h"
#include "game/world/environment/WaterSettings.h"
#include "harness/DowntownDrive.h"
#include "harness/PlayTest.h"

namespace kestro {
namespace {

using Preset = SettingsQuality::Types;
using But = InputBut::But;

class CarsMeetTheCity : public PlayTest {
 protected:
  void SetUp() override {
    BootCity(*this, Preset::Fastest, {.graphics = false});
    car = DowntownDrive(*this).car;
  }
  void Launch(Vec3 from, Vec3 velocity) {
    car->Align(from, Quat::Looking(velocity), 5);
    car->GetHandleInput()->buts->SetValExternal(But::Car_Gaz, 1);
    RunFrames(10);
    car->body->SetVelocity(velocity);
  }

  Ref<CarControl> car;
};

TEST_F(CarsMeetTheCity, ARammedTreeSwaysAndStands) {
  const Ref<TreeMatFix> tree = std::ranges::min(scene::FindAll<TreeMatFix>(), {}, [&](const TreeMatFix* each) {
    return DistanceBetween(each->Object().Position(), car->body_pos);
  });
  const Vec3 foot = tree->Object().Position(), towards = Vec3::kForward * Sign(foot.z - car->body_pos.z);
  Launch(foot.WithY(0) - towards * 4.5f, towards * 14);
  float lean = 0;
  for (int frame = 0; frame < 180; ++frame, RunFrames()) lean = Max(lean, AngleBetween(tree->Object().Up(), Vec3::kUp));
  EXPECT_GT(lean, 2);
  EXPECT_LT(AngleBetween(tree->Object().Up(), Vec3::kUp), 2);
}

TEST_F(CarsMeetTheCity, ACarOffTheQuayHasFallenAndLosesItsDriver) {
  EXPECT_FLOAT_EQ(WaterSettings::fallDown, places::kSeaLevel);
  CamCurrent::CreateCamForLoad(nullptr, places::kQuay.position, {});
  WaitForWorld(*this);
  Launch(places::kQuay.position, places::kQuay.Rotation() * Vec3::kForward * 15);
  ASSERT_TRUE(RunUntil([&] { return car->child_controls.empty(); }, 6s));
  EXPECT_NEAR(car->body_pos.y, WaterSettings::fallDown, 0.3f);
}

// Left behind in the sea, the car goes on sinking when the ground by the quay is no longer loaded, until it is out of
// sight, rather than hang at the surface.
TEST_F(CarsMeetTheCity, ACarInTheSeaSinksOutOfSightWhenItsGroundHasGone) {
  constexpr float kOutOfSight = 3;  // Below the surface (m).
  const Ref<CamCurrent> quay = CamCurrent::CreateCamForLoad(nullptr, places::kQuay.position, {});
  WaitForWorld(*this);
  Launch(places::kQuay.position, places::kQuay.Rotation() * Vec3::kForward * 15);
  ASSERT_TRUE(RunUntil([&] { return car->child_controls.empty(); }, 6s));
  quay->Object().Destroy();
  CamCurrent::CreateCamForLoad(nullptr, places::kHospital.position, {});
  WaitForWorld(*this);
  EXPECT_TRUE(RunUntil([&] { return car->body_pos.y < WaterSettings::y - kOutOfSight; }, 40s))
      << car->body_pos.y - WaterSettings::y;
}

}  // namespace
}  // namespace kestro
