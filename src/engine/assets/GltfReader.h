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
/// Gives the file's bytes once more.
using FileReader = std::function<std::vector<uint8_t>()>;

/// Reads a binary glTF file that lies at `path` in the data folder. Throws for one that is corrupt. With `read_again`,
/// each mesh is read from the file again for what it let go of on the device (`Mesh::SetSource`).
Model ReadModel(std::string_view path, std::span<const uint8_t> file, const MaterialMaker& make_material,
                FileReader read_again = {});

}  // namespace kestro::gltf
