#pragma once

#include <string_view>
#include <variant>

#include "engine/scene/Component.h"

namespace kestro {

/// Reports how the game is played.
// TODO(analytics): the event log, the frame-rate sampler and the play-time counters.
class Analitics : public Component {
 public:
  using Field = std::pair<std::string_view, std::variant<std::string_view, int64_t>>;

  static void SendEvent(std::string_view /*event*/, std::initializer_list<Field> /*fields*/) {}
  static void SendEvent(std::string_view /*event*/, std::string_view /*key*/, std::string_view /*value*/) {}
};

}  // namespace kestro
