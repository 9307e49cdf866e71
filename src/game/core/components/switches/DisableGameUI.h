#pragma once

#include "game/core/components/CountedMarker.h"

namespace kestro {

/// Hides the game's interface while it is enabled.
class DisableGameUI : public CountedMarker<DisableGameUI> {};

}  // namespace kestro
