/*
 * Equips a scene with the objects that load and unload the world while the player moves. The
 * ground loader is given the far ground template and the map's mesh and shader. The bundle loader
 * is given an XML list and a table of links, both filled in one pass over the registered
 * templates, so those templates have to be registered before the scene is built.
 */
#include "content/templates/world/Streaming.h"

#include "content/templates/actors/ActorManagers.h"
#include "content/templates/city/CityTemplates.h"
#include "content/templates/environment/WeatherPresets.h"
#include "engine/platform/Xml.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Templates.h"
#include "game/world/Initializer.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"
#include "game/world/packages/DownloadAssetBundle.h"
#include "game/world/packages/LinksToGUID.h"

namespace kestro {
namespace {

void AddGroundLoader(SceneObject& object) {
  GroundLoader& ground = object.Add<GroundLoader>();
  ground.addDist = 235;  // With less, a fast car outruns the ground.
  ground.lodFrom = templates::Require(kFarGroundTemplate);
  // The far ground template must have a child named "MiniMap" with a mesh renderer, whose mesh is
  // taken over for the map.
  ground.miniMapMesh = ground.lodFrom->FindChild("MiniMap")->Get<MeshRenderer>()->SharedMesh();
  ground.shaderForMiniMap = Shader::Find("Map");
}

/// The game ships with direct links: a template's path is both its bundle's identifier and its bundle's path.
void AddBundleLoader(SceneObject& object) {
  const std::pair<std::string_view, std::string_view> kSections[] = {
      {"Cars", kCarActorFolder}, {"Players", kHumanActorFolder}, {"RenderSettings", kRenderSettingsFolder}};
  LinksToGUID& table = object.Add<LinksToGUID>();
  XmlElement list("Root");
  // `data` and `items` are filled side by side in the loop, so these references have to stay valid
  // while children are added.
  XmlElement& data = list.AddChild("Data");
  XmlElement& items = list.AddChild("Items");
  for (const auto& [section_name, folder] : kSections) {
    XmlElement& section = data.AddChild(section_name);
    // Weather presets are listed by their own function; the other two folders are searched among
    // the templates.
    const bool is_weather = folder == kRenderSettingsFolder;
    for (const std::string& path : is_weather ? WeatherPaths() : templates::Paths(folder)) {
      XmlElement& entry = section.AddChild("Entry");
      // The folder constant has to end in its slash for this to leave the bare name:
      // "RenderSettings/Rain" becomes "Rain".
      entry.SetAttribute("name", path.substr(folder.size()));
      entry.SetAttribute("GUID", path);
      XmlElement& item = items.AddChild("Item");
      item.SetAttribute("GUID", path);
      item.SetAttribute("path", path);
      // The link's key must equal the GUID written above, which is why both are the path.
      table.links.push_back({path, templates::Find(path)});
    }
  }
  DownloadAssetBundle& loader = object.Add<DownloadAssetBundle>();
  // Turned into text only after the loop, when the sections and items are complete.
  loader.depsFile = list.ToText();
  loader.useDirectLinks = true;
}

}  // namespace

void AddWorldStreaming(SceneObject& scene) {
  scene.AddChild("Initializer").Add<Initializer>();
  scene.AddChild("DistanceManager").Add<DistanceManager>();
  AddBundleLoader(scene.AddChild("Bundles"));
  AddGroundLoader(scene.AddChild("Ground"));
  scene.AddChild("Map").Add<MapProLoader>();
}

}  // namespace kestro
