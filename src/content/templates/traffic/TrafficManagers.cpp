#include "content/templates/traffic/TrafficManagers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/NavMeshManager.h"
#include "game/ai/TrafficItem.h"
#include "game/core/Layers.h"

namespace kestro {

namespace {

void AddNavigation(SceneObject& holder) {
  constexpr float kThickness = 0.01f;
  SceneObject& floor = holder.AddChild("Plane");
  floor.SetLayer(layers::kNavMesh);
  floor.SetActive(false);
  floor.Add<BoxCollider>(Vec3{1, kThickness, 1});
  holder.Add<NavMeshManager>()._plane = floor;
}

}  // namespace

void AddTrafficManagers(SceneObject& scene) {
  AddNavigation(scene.AddChild("NavMeshManager"));
  scene.AddChild("TrafficItemMgr").Add<TrafficItemMgr>();
}

}  // namespace kestro
