/*
 * Sets up what populates the streets: the navigation floor, the traffic items' manager, a spawner
 * each for cars and pedestrians, and the car at home. Separately, it registers the templates of
 * the spawn places that the baked city refers to by type.
 */
#include "content/templates/traffic/TrafficManagers.h"

#include "content/bake/city/Places.h"
#include "content/bake/traffic/Routes.h"
#include "content/bake/traffic/SpawnPlaces.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/ai/NavMeshManager.h"
#include "game/ai/TrafficItem.h"
#include "game/ai/TrafficSpawner.h"
#include "game/ai/spawn/HomeCar.h"
#include "game/ai/spawn/SpawnCar.h"
#include "game/ai/spawn/SpawnHuman.h"
#include "game/core/Radurido.h"
#include "game/core/physics/Layers.h"
#include "game/world/packages/LinkResource.h"

namespace kestro {

namespace {

// The manager keeps a reference to a thin, inactive plate of one by one on the navigation layer.
void AddNavigation(SceneObject& holder) {
  constexpr float kThickness = 0.01f;
  SceneObject& floor = holder.AddChild("Plane");
  floor.SetLayer(layers::kNavMesh);
  floor.SetActive(false);
  floor.Add<BoxCollider>(Vec3{1, kThickness, 1});
  holder.Add<NavMeshManager>()._plane = floor;
}

/// `most` is at the highest density; `ring` is in metres.
void AddSpawner(SceneObject& holder, ControlArray::Type type, int most, float ring) {
  TrafficSpawner& spawner = holder.Add<TrafficSpawner>();
  spawner.type = type;
  spawner.MaxCount = most;
  spawner.MinDist = ring;

  // One test picks both the kind of route and its file, so the two cannot disagree. Every type
  // other than `Car` gets the pedestrians' routes.
  const bool is_for_cars = type == ControlArray::Type::Car;
  WayPointsBinary& routes = holder.Add<WayPointsBinary>();
  routes.type = is_for_cars ? RouteType::Traffic : RouteType::Pedestrian;
  routes.bin = is_for_cars ? bake::kCarRoutesPath : bake::kPedestrianRoutesPath;
}

// Registers two templates for a type: the place itself under "City/Objects/", and under "Objects/"
// a link to it. The place goes first, because the link requires it by name. The second lambda
// copies `type`, as the reference may not outlive this call.
template <class Point>
void RegisterSpawnPlace(const std::string& type) {
  templates::Register("City/Objects/" + type, [](SceneObject& root) { root.Add<Point>(); });
  templates::Register("Objects/" + type, [type](SceneObject& root) {
    root.Add<LinkResource>(type, type, Ref(templates::Require("City/Objects/" + type)));
  });
}

}  // namespace

void RegisterSpawnPlaces() {
  RegisterSpawnPlace<SpawnCar>(bake::kParkingPlaceType);
  RegisterSpawnPlace<SpawnHuman>(bake::kIdlingPlaceType);
}

void AddTrafficManagers(SceneObject& scene, Radurido& root) {
  AddNavigation(scene.AddChild("NavMeshManager"));
  scene.AddChild("TrafficItemMgr").Add<TrafficItemMgr>();
  AddSpawner(scene.AddChild("Traffic"), ControlArray::Type::Car, 20, 75);
  AddSpawner(scene.AddChild("Pedestrians"), ControlArray::Type::Human, 50, 30);
  scene.AddChild("HomeCar", places::kHomeCar.position, places::kHomeCar.Rotation()).Add<HomeCar>().car_name = "Lexi";
  root.materials.trassa = Material::Create("Map", Color::Hex(0xffb02e));
}

}  // namespace kestro
