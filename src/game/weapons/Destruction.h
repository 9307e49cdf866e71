#pragma once

#include "game/weapons/ImpactHandler.h"

namespace kestro {

/// A prop that breaks.
// TODO(props): breaking.
class Destruction : public ImpactHandler {};

}  // namespace kestro
