#pragma once

#include <memory>

namespace kestro {

struct AnimatorGraph;

/// The animator graph of every person, with the character's hooks. It is built once for as long as anyone holds it.
std::shared_ptr<const AnimatorGraph> PersonGraph();

}  // namespace kestro
