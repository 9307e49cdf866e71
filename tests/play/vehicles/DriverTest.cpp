/*
 * Works a car through its driver's buttons, from rest to speed and back to sleep, and then into a
 * wall. Each test starts with the car settled and facing +z, so forward speed and heading can be
 * read off the axes.
 */
#include "engine/physics/Collider.h"
#include "game/actors/input/InputControl.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/vehicles/physics/CarPh.h"
#include "harness/PlayTest.h"
#include "harness/ProvingGround.h"

namespace kestro {
namespace {

using But = InputBut::But;

class Driver : public PlayTest {
 protected:
  void SetUp() override {
    Boot(ProvingGround());
    RunFrames(2);
    car = SpawnDrivenCar("Lexi", {});
    Run(3s);
  }
  void Push(But button, float value = 1) { car->GetHandleInput()->buts->SetValExternal(button, value); }
  bool Reaches(float kmh) {
    return RunUntil([&] { return car->body_linear.z * kMpsToKmh > kmh; });
  }

  Ref<CarControl> car;
};

TEST_F(Driver, TheButtonsWakeDriveSteerAndBrakeTheCar) {
  ASSERT_TRUE(car->isBodySleep);
  Push(But::Car_Gaz);
  ASSERT_TRUE(Reaches(40));
  EXPECT_FALSE(car->lights->wasBreak);
  Push(But::Car_Left);
  Run(1s);
  // Left of +z is -x; -0.2 is a turn of about 12 degrees.
  EXPECT_LT(car->body_dir.x, -0.2f);

  Push(But::Car_Gaz, 0);
  Push(But::Car_HandBreak);
  EXPECT_TRUE(RunUntil([&] { return car->isBodySleep; }, 10s));
  EXPECT_TRUE(car->lights->wasBreak);
}

TEST_F(Driver, AWallHeadOnThrowsTheDriverThroughTheWindscreen) {
  Push(But::Car_Gaz);
  ASSERT_TRUE(Reaches(90));
  // The wall's near face is 7 m ahead of the car's origin, under 0.3 s away at 25 m/s.
  SceneObject::Create("Wall").Add<BoxCollider>(Vec3{20, 6, 2}, car->body_pos + Vec3{0, 2, 8});
  EXPECT_TRUE(RunUntil([&] { return car->child_controls.empty(); }, 3s));
  for (const Ref<CarWindow>& window : car->windows) {
    // Only front windows have to be broken; the others may be in any state.
    EXPECT_TRUE(!window->isFront || window->state == CarWindow::State::Destroed);
  }
}

}  // namespace
}  // namespace kestro
