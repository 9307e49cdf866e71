#pragma once

#include <functional>
#include <map>
#include <span>

#include "engine/assets/Model.h"
#include "engine/math/Color.h"

namespace kestro::gltf {

/// A material as a file has it. Equal descriptions can share one `Material`.
struct MaterialDescription {
  std::string name;
  std::string shader = "Lit";
  std::map<std::string, std::array<float, 4>> values;
  std::map<std::string, std::string> textures;  ///< Paths in the data folder.
  std::vector<uint8_t> embedded_texture;        ///< The main texture's file, when the model carries it.
  std::vector<std::string> keywords;
  bool two_sided = false;
  float depth_offset = 0;

  auto operator<=>(const MaterialDescription&) const = default;
};

using MaterialMaker = std::function<std::shared_ptr<Material>(const MaterialDescription&)>;

/// Reads a binary glTF file that lies at `path` in the data folder. Throws for one that is corrupt.
Model ReadModel(std::string_view path, std::span<const uint8_t> file, const MaterialMaker& make_material);

}  // namespace kestro::gltf
