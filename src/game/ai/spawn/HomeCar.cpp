#include "game/ai/spawn/HomeCar.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/Control.h"
#include "game/actors/camera/hCamera.h"
#include "game/ai/TrafficItem.h"
#include "game/core/physics/hPhysics.h"
#include "game/net/NetManager.h"

namespace kestro {

void HomeCar::FrameStep() {
  constexpr float kComingHome = 70, kAway = 85;  // Both nearer than a car is ever retired.
  const float distance = hCamera::GetMinDist(Object().Position());
  if (distance > kAway || !NetManager::isSingleMode()) {
    due_ = true;
  } else if (due_ && distance < kComingHome) {
    due_ = !Park();
  }
}

bool HomeCar::Park() {
  constexpr float kTaken = 4;        // A car this near stands at home already, which will do.
  constexpr float kInTheWay = 2.6f;  // Somebody this near would be under the car; it waits until he has gone on.
  constexpr float kProbeLength = 3;
  const Vec3 place = Object().Position();
  for (const Ref<Control>& actor : Control::controls) {
    const float distance = DistanceBetween(actor->body_pos, place);
    if (actor->ToCar() ? distance < kTaken : distance < kInTheWay) return !!actor->ToCar();
  }

  RayHit ground;
  if (!hPhysics::RaycastOnlyStatic({place + Vec3::kUp, Vec3::kDown}, ground, kProbeLength)) return false;
  ControlArray& pool = *ControlArray::byType(ControlArray::Type::Car);
  if (const ControlArray::ItemPtr model = pool.GetByName(car_name)) model->LoadControl();
  const Ref<TrafficItem> car = pool.GetOrCreateByName(car_name);
  if (car) car->PlaceAt(ground.point, Object().Rotation());
  return !!car;
}

}  // namespace kestro
