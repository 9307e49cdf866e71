#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

/// On an inactive part of a model: names the mesh and the materials that the model's package has for it.
// TODO(streaming): filling and emptying the part.
class MeshLoadFromResources : public Component {
 public:
  std::string mesh_guid;
  std::string mesh_name;
  std::vector<std::string> mats_guids;  ///< One for each material slot.
};

}  // namespace kestro
