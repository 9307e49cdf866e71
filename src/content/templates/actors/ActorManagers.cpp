/*
 * Builds the camera rig and the two actor pools of the game scene. The rig holds the camera that
 * renders and hears and a separate source for the player's view, both set up alike by
 * `AddWorldCamera`. The pools are filled from the template registry by folder, so the actor
 * templates have to be registered before `AddActorPools` runs.
 */
#include "content/templates/actors/ActorManagers.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "game/actors/Control.h"
#include "game/actors/ControlArray.h"
#include "game/actors/ControlLinks.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/core/physics/Layers.h"
#include "game/world/environment/BlurBehind.h"

namespace kestro {

namespace {

Camera& AddWorldCamera(SceneObject& object) {
  Camera& camera = object.Add<Camera>();
  camera.near_plane = 0.08f;
  camera.far_plane = 5000;
  camera.layer_mask = layers::kViewMask;
  return camera;
}

/// `most_beside_traffic` is `ControlArray::mostBesideTraffic`.
void AddPool(SceneObject& scene, ControlArray::Type type, std::string_view folder, int most_beside_traffic) {
  SceneObject& object = scene.AddChild(Format("{}Pool", EnumName(type)));
  ControlArray& pool = object.Add<ControlArray>();
  pool.type = type;
  pool.mostBesideTraffic = most_beside_traffic;
  ControlLinks& list = object.Add<ControlLinks>();
  list.isCars = type == ControlArray::Type::Car;
  // A template joins its pool by its path alone, with no list to keep here; paths for which `Find`
  // returns nothing are passed over.
  for (const std::string& path : templates::Paths(folder)) {
    if (const Ref<SceneObject> actor = templates::Find(path))
      list.links.push_back({actor->Name(), actor->Get<Control>(), path});
  }
}

}  // namespace

void AddCameraRig(SceneObject& scene) {
  SceneObject& rig = scene.AddChild("Cam");
  Cam& cam = rig.Add<Cam>();
  cam.ParentTr = rig.AddChild("Carrier");
  // The camera hangs below the carrier, not directly on the rig, so it follows both.
  cam.engineCam = AddWorldCamera(cam.ParentTr->AddChild("Main Camera"));
  // Goes on this camera alone: `AddWorldCamera` adds no listener, so the player source below gets
  // none.
  cam.engineCam->Object().Add<AudioListener>();
  cam.engineCam->Object().Add<BlurBehind>();

  SceneObject& source = rig.AddChild("Player Source");
  cam.currentForPlayer = source.Add<CamCurrent>();
  cam.currentForPlayer->isView = cam.currentForPlayer->isSceneLoad = true;
  cam.currentForPlayer->engineCam = AddWorldCamera(source);
}

void AddActorPools(SceneObject& scene) {
  // Each car owns copies of its meshes for dents, so beside traffic there are only ten, for the parking places near
  // the camera. People are bounded by the pedestrians' spawner and the cars' drivers.
  constexpr int kParkedCars = 10;
  AddPool(scene, ControlArray::Type::Car, kCarActorFolder, kParkedCars);
  AddPool(scene, ControlArray::Type::Human, kHumanActorFolder, -1);
}

}  // namespace kestro
