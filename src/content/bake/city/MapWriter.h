#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Files.h"

namespace kestro::bake {

/// Sorts instances into the map's quadtree and encodes it, with each 250 m cell in a file of its own.
class MapWriter {
 public:
  struct Type {
    bool is_decal = false;
    bool needed_on_server = false;
    std::array<float, 6> faces{};  ///< As in the template's `Distance`: up, down, left, right, forward, back.
  };
  struct Instance {
    Vec3 position;
    Vec3 scale = Vec3::kOne;
    Vec3 euler;  ///< Degrees.
    Bytes data;  ///< For the `MapProData` component of the type's template.
  };

  /// The type's template is the resource of the holder "Objects/" + `id`.
  void AddType(std::string id, const Type& type);
  /// Throws for an unknown type.
  void Add(const std::string& id, Instance instance);

  /// The files' contents by their paths in the data folder.
  std::map<std::string, Bytes> Encode() const;

 private:
  struct Cell {
    Vec2 centre;
    int depth = 0;
    std::map<std::string, std::vector<Instance>> groups;
    std::vector<Cell> children;

    float Size() const;
  };
  class Encoder;

  std::map<std::string, Type> types_;
  std::vector<Cell> top_cells_;
};

}  // namespace kestro::bake
