#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace kestro {

class Texture;

/// The triangles of one picture's canvases, in the order in which they are drawn.
struct DrawList {
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color8 color;
  };

  enum class Source {
    kColor,          ///< The vertex colours alone.
    kAtlas,          ///< Times the atlas's coverage.
    kTexture,        ///< Times a texture.
    kOpaqueTexture,  ///< Times a texture without its alpha.
  };

  /// What all the triangles of a draw have in common.
  struct State {
    Source source = Source::kAtlas;
    const Texture* texture = nullptr;
    bool blend = true;
    bool in_world = false;     ///< Positions are metres of the scene instead of pixels.
    std::optional<Rect> clip;  ///< (pixels)

    bool operator==(const State&) const = default;
  };

  struct Batch {
    State state;
    int first_index = 0;
    int index_count = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

}  // namespace kestro
