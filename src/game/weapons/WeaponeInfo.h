#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Describes one kind of weapon.
// TODO(weapons): the description.
class WeaponeInfo : public Component {};

}  // namespace kestro
