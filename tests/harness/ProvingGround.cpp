/*
 * Builds a scene with the game's managers and a plain slab in place of the city, and puts cars
 * with drivers on it. `ProvingGround` gives the boot options that register and choose the scene;
 * `SpawnDrivenCar` needs it to be running, since it uses the network manager and clones actor
 * templates.
 */
#include "harness/ProvingGround.h"

#include "content/templates/MiscScene.h"
#include "content/templates/Surfaces.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/actors/CreateUserInput.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/ai/TrafficSpawner.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/core/physics/Layers.h"
#include "game/net/NetManager.h"
#include "game/startup/gate/AlwaysOnline.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/vehicles/CarControl.h"

namespace kestro {
namespace {

void BuildProvingGround(SceneObject& scene) {
  BuildMiscScene(scene);
  // `SpawnDrivenCar` creates the input control for its driver itself.
  scene.GetBelow<CreateUserInput>()->SetEnabled(false);
  // The gate pauses the game until it has an answer, which takes real time.
  scene.GetBelow<AlwaysOnline>(Inactive::kInclude)->Object().DestroyNow();
  for (const char* part_of_the_city : {"Ground", "Map"}) scene.FindChild(part_of_the_city)->DestroyNow();
  // The spawners stay in the scene, with a limit of no cars.
  for (const Ref<TrafficSpawner>& spawner : scene.GetAllBelow<TrafficSpawner>()) spawner->MaxCount = 0;
  SceneObject& ground = scene.AddChild("Ground");
  ground.SetLayer(layers::kStatic);
  // The box is 2 m thick and centred 1 m down, which puts its top at height 0.
  ground.Add<BoxCollider>(Vec3{4000, 2, 8000}, Vec3{0, -1, 0}).SetSurface(SurfaceNamed("Asphalt"));
}

Control& CloneActor(std::string_view folder, std::string_view name) {
  SceneObject& object = *templates::Require(Format("Actors/{}/{}", folder, name)).Clone();
  object.SetActive(true);
  return *object.Get<Control>();
}

}  // namespace

BootOptions ProvingGround() {
  // Registering waits for `prepare`, which runs before the scene of this name is loaded.
  return {.scene = "ProvingGround", .prepare = [] { scene::Register("ProvingGround", BuildProvingGround); }};
}

CarControl& SpawnDrivenCar(std::string_view name, Vec3 position, InputControl::Type type) {
  // A second car finds single mode already on and the menu already hidden, so this can be called
  // repeatedly.
  if (!NetManager::isSingleMode()) NetManager::me->StartSingleMode();
  if (MenuEsc::me) MenuEsc::me->Object().SetActive(false);
  if (SpawnPos::camNearOfPlayerHome) SpawnPos::camNearOfPlayerHome->Object().SetActive(false);
  CarControl& car = *CloneActor("Cars", name).ToCar();
  car.Align(position, {}, 5);
  Control& driver = CloneActor("Humans", "Male");
  InputBut& buttons = *InputControl::Create("Driver", type, &driver)->buts;
  // With both flags off, neither the keyboard nor a pad writes to these buttons, and the caller's
  // values stand.
  buttons.isInputKeyBoard = buttons.isJoyInput = false;
  driver.SetParentControl(&car);
  return car;
}

}  // namespace kestro
