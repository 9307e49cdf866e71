#include "content/templates/cars/CarEffects.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/sound/CarSound.h"

namespace kestro {

// TODO(surfaces): the horn's type, metal and glass as the `phMat` of each WeaponeCollisionMesh, and the engine's loop.

void AddCarEffects(CarControl& car, const bake::CarDesign&) {
  static const auto bodywork = std::make_shared<const SurfaceMaterial>(SurfaceMaterial{
      .name = "Bodywork", .friction = 0.3f, .bounciness = 0.1f, .blend = SurfaceMaterial::Blend::kLower});
  car.body_collider->SetSurface(bodywork);
  car.sound = car.Object().Add<CarSound>();
}

void AddEngineSound(CarEngine&, const bake::CarDesign&) {}

void AddCarServices(SceneObject& scene, Radurido&) { scene.AddChild("CarData").Add<CarData>(); }

}  // namespace kestro
