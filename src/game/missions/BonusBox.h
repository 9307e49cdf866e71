#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A pickup of a race.
// TODO(missions): the pickup itself.
class BonusBox : public Component {};

}  // namespace kestro
