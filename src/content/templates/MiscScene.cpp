/*
 * Assembles the game scene by calling the functions that add its parts, in a fixed order, on one
 * scene object. The `Radurido` component is made midway: the parts before it do without it, and
 * the menus, weapons, HUD, car services and traffic after it are given it to work with.
 */
#include "content/templates/MiscScene.h"

#include "content/templates/Surfaces.h"
#include "content/templates/actors/ActorManagers.h"
#include "content/templates/cars/CarEffects.h"
#include "content/templates/cars/CarTemplates.h"
#include "content/templates/environment/Environment.h"
#include "content/templates/people/PeopleTemplates.h"
#include "content/templates/startup/Startup.h"
#include "content/templates/traffic/TrafficManagers.h"
#include "content/templates/ui/FrameRateCounter.h"
#include "content/templates/ui/Menus.h"
#include "content/templates/ui/hud/Hud.h"
#include "content/templates/weapons/WeaponTemplates.h"
#include "content/templates/world/Streaming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/actors/CreateUserInput.h"
#include "game/core/Radurido.h"
#include "game/core/components/Created.h"
#include "game/net/NetManager.h"

namespace kestro {

namespace {

Radurido& AddRoot(SceneObject& scene) {
  SceneObject& root = scene.AddChild("Radurido");
  root.Add<CreateUserInput>();
  // Returns the component, from which the caller reaches the object through `Object()`.
  return root.Add<Radurido>();
}

}  // namespace

// Objects are created in this order, and each may rely on those above it.
void BuildMiscScene(SceneObject& scene) {
  Created::AddTo(scene.AddChild("Created"));
  scene.AddChild("NetManager").Add<NetManager>();
  AddStartupManagers(scene);
  AddCameraRig(scene);
  AddEnvironment(scene);
  AddPeopleServices(scene);
  Radurido& root = AddRoot(scene);
  // `Require` looks the template up, so its registration has to come before this scene is built.
  root.ui.loadingPrefab = templates::Require(kLoadingTemplate);
  AddMenus(scene, root);
  // Given the root's own object rather than the scene.
  AddStartGate(root.Object());
  AddSurfaces(scene);
  AddWeaponServices(scene, root);
  AddHud(scene, root);
  AddCarColors(scene);
  AddCarServices(scene, root);
  AddActorPools(scene);
  AddTrafficManagers(scene, root);
  AddWorldStreaming(scene);
  AddFrameRateCounter(scene);
}

}  // namespace kestro
