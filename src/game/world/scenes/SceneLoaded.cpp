/*
 * Keeps the list of markers by which a sub-scene is known to be present, and lets a marker choose
 * the actor to start as.
 */
#include "game/world/scenes/SceneLoaded.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/actors/Control.h"
#include "game/core/Radurido.h"

namespace kestro {

bool SceneLoaded::isLoad(std::string_view byName) {
  const std::vector<Ref<SceneObject>> roots = scene::RootsOf(byName);
  return std::ranges::any_of(instances, [&](const Ref<SceneLoaded>& marker) {
    // Compares root objects, so the marker may sit at any depth of its scene.
    return std::ranges::count(roots, Ref(marker->Object().Root())) > 0;
  });
}

void SceneLoaded::CheckInstances() {
  if (std::exchange(dirtInstances, false)) instances = scene::FindAll<SceneLoaded>();
}

bool SceneLoaded::CheckOnRelease() {
  // The choice is a development aid, so a marker that still has one fails the check.
  if (makeCurrent) LogError("SceneLoaded makeCurrent not null, is {}", makeCurrent->Name());
  return !makeCurrent;
}

void SceneLoaded::WhenCreated() {
  if (makeCurrent) {
    if (Radurido::me()) Radurido::me()->lastEditorCamPos = makeCurrent->Object().Position();
    Radurido::g_createControlFrom = makeCurrent;
  }
  instances.push_back(this);
}

}  // namespace kestro
