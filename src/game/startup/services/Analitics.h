#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace kestro {

/// Reports how the game is played.
// TODO(analytics): the event log, the frame-rate sampler and the play-time counters.
class Analitics : public Component {
 public:
  static void SendEvent(std::string_view /*event*/, std::string_view /*key*/, std::string_view /*value*/) {}
};

}  // namespace kestro
