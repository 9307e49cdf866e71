#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace kestro {

/// A scene's table of ground templates by name, for tools. The loader itself takes its tiles by path.
class GroundLinks : public Component {
 public:
  struct Link {
    std::string name;
    Ref<SceneObject> file;
    std::string GUID;
  };

  std::vector<Link> links;

  static Ref<GroundLinks> me() { return scene::Find<GroundLinks>(); }
  Ref<SceneObject> GetByName(std::string_view name) const {
    const auto found = std::ranges::find(links, name, &Link::name);
    return found == links.end() ? nullptr : found->file;
  }
};

}  // namespace kestro
