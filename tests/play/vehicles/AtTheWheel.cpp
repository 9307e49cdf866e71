/*
 * Seats the player in a car and turns a test's wishes into button values and frames run.
 * StartOnProvingGround or TakeCar has to come first, as they set the `car` and `buttons` that the
 * driving and measuring helpers use unchecked. PlaceInCity moves a car already taken.
 */
#include "AtTheWheel.h"

#include "content/templates/Surfaces.h"
#include "game/actors/ControlArray.h"
#include "game/ai/TrafficItem.h"
#include "game/core/physics/Layers.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"
#include "harness/ProvingGround.h"

namespace kestro {

void AtTheWheel::StartOnProvingGround(std::string_view car_name, bool graphics) {
  BootOptions options = ProvingGround();
  options.graphics = graphics;
  Boot(options);
  RunFrames(2);
  car = SpawnDrivenCar(car_name, {});
  buttons = car->child_controls.front()->input->buts;
  Run(3s);
}

void AtTheWheel::TakeCar(std::string_view car_name) {
  Ref<TrafficItem> item;
  // A failed ASSERT returns from this helper only, leaving `car` and `buttons` as they were.
  ASSERT_TRUE(RunUntil(
      [&] { return (item = ControlArray::byType(ControlArray::Type::Car)->GetOrCreateByName(car_name)) != nullptr; }));
  item->holdNotBackToCach = true;
  const Ref<Control> player = InputControl::GetFirstUser()->current;
  if (player->parent_control) player->SetParentControl(nullptr);
  car = item->control->ToCar();
  car->Align(player->body_pos + Vec3{8, 0, 0}, {}, 5);
  player->SetParentControl(car);
  buttons = player->input->buts;
  buttons->isInputKeyBoard = buttons->isJoyInput = false;
  Run(3s);
}

void AtTheWheel::PlaceInCity(Vec3 position, float yaw) {
  const auto hold = [&] { car->Align(position, Quat::FromEuler(0, yaw, 0), 3); };
  RunWhile(1s, hold);
  GroundLoader::CamWasMovedFar();
  // The comma operator pins the car anew at each poll, so it cannot fall or roll off while the
  // ground loads; only the loading state decides.
  ASSERT_TRUE(RunUntil([&] { return hold(), GroundLoader::isAllLoaded && MapProLoader::canControlsLoad(); }));
  Run(1s);
}

BoxCollider& AtTheWheel::AddBlock(Vec3 center, Vec3 size, std::string_view surface, Quat rotation) {
  SceneObject& block = SceneObject::Create("Block");
  block.SetLayer(layers::kStatic);
  block.SetPose(center, rotation);
  auto& collider = block.Add<BoxCollider>(size);
  collider.SetSurface(SurfaceNamed(surface));
  return collider;
}

// Sets both buttons each time, so a change of side releases the other: -0.4 gives left 0, right
// 0.4.
void AtTheWheel::Steer(float left) {
  Push(But::Car_Left, Clamp01(left));
  Push(But::Car_Right, Clamp01(-left));
}

// Counts one poll a frame at 60 a second, so 540 polls make 9 s. The throttle is released even on
// a timeout.
float AtTheWheel::AccelerateTo(float kmh) {
  int frames = 0;
  Push(But::Car_Gaz);
  const bool reached = RunUntil([&] { return ++frames, Kmh() > kmh; });
  Push(But::Car_Gaz, 0);
  return reached ? static_cast<float>(frames) / 60 : std::numeric_limits<float>::infinity();
}

// The condition stays false, so RunUntil uses up the whole time and its result means nothing.
void AtTheWheel::RunWhile(Duration time, const std::function<void()>& each_frame) {
  std::ignore = RunUntil([&] { return each_frame(), false; }, time);
}

float AtTheWheel::Kmh() const { return car->body_linear.z * kMpsToKmh; }

}  // namespace kestro
