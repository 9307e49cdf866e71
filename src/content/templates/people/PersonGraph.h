#pragma once

#include <memory>

namespace kestro {

struct AnimatorGraph;

/// The animator graph of every person, with the character's hooks, for one whose "idl_Type" 0 is the idle
/// `usual_idle`. It is built once for as long as anyone holds it.
std::shared_ptr<const AnimatorGraph> PersonGraph(int usual_idle = 0);

}  // namespace kestro
