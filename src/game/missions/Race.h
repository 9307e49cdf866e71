#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class AI_Trassa;

/// A race against bots.
// TODO(races): the race; until then none ever runs.
class Race : public Component {
 public:
  Ref<AI_Trassa> trassa_select;  ///< The route.

  static Ref<Race> cur() { return {}; }
  /// Whether the race deals with wrecked cars itself.
  bool isHaveFireZone() const { return false; }
};

}  // namespace kestro
