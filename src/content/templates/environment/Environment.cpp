/*
 * Creates the objects that serve the whole scene, each a named child with the components that run
 * it. They are independent of one another here, but the sea's template is looked up by name, so it
 * must be registered before AddEnvironment runs.
 */
#include "content/templates/environment/Environment.h"

#include "content/bake/city/Places.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/render/Shader.h"
#include "engine/scene/Templates.h"
#include "game/world/decals/DecalRendererSystem.h"
#include "game/world/decals/GRendererSystem.h"
#include "game/world/environment/WaterSettings.h"
#include "game/world/environment/WeatherManager.h"
#include "game/world/impostors/ImposterAtlas.h"
#include "game/world/impostors/ImposterManager.h"
#include "game/world/impostors/ImposterMesh.h"

namespace kestro {
namespace {

void AddImpostors(SceneObject& object) {
  object.Add<ImposterManager>();
  object.Add<ImposterAtlas>();
  object.Add<ImposterMesh>().shaderForMesh = Shader::Find("Impostor");
}

}  // namespace

void AddEnvironment(SceneObject& scene) {
  AddImpostors(scene.AddChild("Impostors"));
  scene.AddChild("Weather").Add<WeatherManager>();
  // The object's own height sets the waterline: with the offset of 0 below, the water's surface
  // lies exactly at kSeaLevel.
  WaterSettings& sea = scene.AddChild("Sea", Vec3::kUp * places::kSeaLevel).Add<WaterSettings>();
  sea.waterPrefab = templates::Require(kSeaTemplate);
  // The sea's model has its surface at its origin, so the wet sand above the waterline is dry land.
  sea.surfaceAboveObject = 0;

  DecalRendererSystem& decals = scene.AddChild("Decals").Add<DecalRendererSystem>();
  decals.diffuse_fd = Shader::Find("Decal");
  decals.diffuse_ds = Shader::Find("DecalDeferred");
  // Started by an explicit Init, where the decal system above is only handed its shaders.
  scene.AddChild("Tyre Marks").Add<GRendererSystem>().Init();
}

}  // namespace kestro
