/*
 * Pairs an identifier and a name with one mesh, material or template, so that a LinkResourceFile
 * can find the entry and take out its asset by type.
 */
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/scene/Component.h"

namespace kestro {

class Material;
class Mesh;

/// One entry of a model package's table.
class LinkResource : public Component {
 public:
  using Resource = std::variant<std::shared_ptr<Mesh>, std::shared_ptr<Material>, Ref<SceneObject>>;

  // Leaves an empty mesh pointer, the variant's first alternative.
  LinkResource() = default;
  LinkResource(std::string guid, std::string name, Resource resource)
      : guid(std::move(guid)), name(std::move(name)), resource(std::move(resource)) {}

  std::string guid;
  std::string name;
  Resource resource;
};

}  // namespace kestro
