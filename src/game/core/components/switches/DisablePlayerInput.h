#pragma once

#include "game/core/components/CountedMarker.h"

namespace kestro {

/// Keeps the keyboard and the mouse from the player's actor while it is enabled.
class DisablePlayerInput : public CountedMarker<DisablePlayerInput> {};

}  // namespace kestro
