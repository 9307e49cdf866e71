#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class LinkResourceFile;
class MeshesLoader;

/// On an inactive part of a model: names the mesh and the materials that the model's package has for its renderer.
/// A part that is active keeps what it has.
class MeshLoadFromResources : public Component {
 public:
  std::string mesh_guid;
  std::string mesh_name;
  std::vector<std::string> mats_guids;  ///< One for each material slot.
  bool activateWhenLoaded = true;
  Ref<MeshesLoader> meshesLoader;

  /// It has been filled, even if it was emptied since.
  bool getIsLoaded() const { return isLoaded; }
  void Loaded(const LinkResourceFile& file);
  void Unload();

 private:
  bool isLoaded = false;
};

}  // namespace kestro
