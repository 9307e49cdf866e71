/*
 * Registers the builders of the city's ground tiles, objects, prop dust, far ground and sea. Each
 * object type gets two templates: the object itself, and a package under "Objects/" that links to
 * it. The path from CityObjectTemplate ties the two together.
 */
#include "content/templates/city/CityTemplates.h"

#include "content/bake/city/ObjectTypes.h"
#include "content/bake/city/ground/Surfaces.h"
#include "content/templates/Surfaces.h"
#include "content/templates/city/ObjectTemplate.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Format.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/core/physics/Layers.h"
#include "game/world/environment/DayNight.h"
#include "game/world/environment/WaterSettings.h"
#include "game/world/packages/LinkResource.h"

namespace kestro {
namespace {

void AddFlatRenderer(SceneObject& object, const Model::Node& node) {
  object.Add<MeshRenderer>(node.mesh, node.materials).shadows = ShadowCasting::kOff;
}

void BuildTile(SceneObject& root, const std::string& model_path) {
  root.SetLayer(layers::kStatic);
  for (const Model::Node& node : assets::RequireModel(model_path).nodes) {
    SceneObject& part = root.AddChild(node.name);
    AddFlatRenderer(part, node);
    // Paint and shade are drawn but get no collider, so nothing collides with them.
    if (node.name == "Paint" || node.name == "Shade") continue;
    // Apart from stone and rock, which count as paving, a node's own name picks its surface, so it
    // has to be a name that SurfaceNamed accepts.
    part.Add<MeshCollider>(node.mesh).SetSurface(
        SurfaceNamed(node.name == "Stone" || node.name == "Rock" ? "Paving" : node.name));
  }
}

void BuildFarGround(SceneObject& root) {
  const Model& model = assets::RequireModel(bake::kFarGroundPath);
  AddFlatRenderer(root, model.RequireNode("FarGround"));
  const std::string lamps(bake::kLampsFromAfarNode);
  SceneObject& lamplight = root.AddChild(lamps);
  AddFlatRenderer(lamplight, model.RequireNode(lamps));
  lamplight.Add<DayNight>().nightGlow = lamplight.Get<MeshRenderer>();
  // The map's node is added switched off, so it stays hidden until something activates it.
  model.AddNodeTo(root, "MiniMap").SetActive(false);
}

void BuildSea(SceneObject& root) {
  AddFlatRenderer(root, assets::RequireModel(bake::kSeaPath).RequireNode("Sea"));
  root.Add<WaterSurface>();
}

}  // namespace

std::string CityObjectTemplate(std::string_view type_name) { return Format("City/Objects/{}", type_name); }

void RegisterCity() {
  // Both ends are included: a reach of 2 would give 5 by 5 tiles.
  for (int x = -bake::kTileReach; x <= bake::kTileReach; ++x) {
    for (int z = -bake::kTileReach; z <= bake::kTileReach; ++z) {
      // Open sea has no model, and makes an empty tile.
      templates::Register(Format("Ground/x {} z {}", x, z), [path = bake::TileModelPath(x, z)](SceneObject& root) {
        // Asks for the model in a way that may come back empty, since BuildTile requires it.
        if (assets::RequestModel(path)->GetModel()) BuildTile(root, path);
      });
    }
  }
  // The builders hold `type` by reference, so the list has to outlive the templates.
  for (const bake::ObjectType& type : bake::ObjectTypes()) {
    templates::Register(CityObjectTemplate(type.name), [&type](SceneObject& root) { BuildCityObject(root, type); });
    templates::Register("Objects/" + type.name, [&type](SceneObject& root) {
      root.Add<LinkResource>(type.name, type.name,
                             Ref<SceneObject>(&templates::Require(CityObjectTemplate(type.name))));
    });
  }
  for (const bake::ObjectType& type : bake::ObjectTypes()) {
    const std::string dust = PropDustTemplate(type.Surface());
    // Types with the same surface share one dust template: the first that gives way registers it,
    // and the rest skip it.
    if (type.GivesWay() && !templates::IsRegistered(dust))
      templates::Register(dust, [surface = type.Surface()](SceneObject& root) { BuildPropDust(root, surface); });
  }
  templates::Register(std::string(kFarGroundTemplate), BuildFarGround);
  templates::Register(std::string(kSeaTemplate), BuildSea);
}

}  // namespace kestro
