#pragma once

#include <memory>

namespace kestro {
class Mesh;
}

namespace kestro::hGenerate {

/// A flat quad around the origin that faces -z; `width` and `height` are half its size.
std::shared_ptr<Mesh> CreateMesh(float width, float height);

}  // namespace kestro::hGenerate
