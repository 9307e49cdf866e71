#pragma once

#include "engine/scene/Component.h"
#include "game/core/math/mRandom.h"
#include "game/startup/settings/Settings.h"

namespace kestro {

/// On a map object's template: each instance appears only from an object density that it draws from this band.
class Quality : public Component {
 public:
  int from = 0;  ///< (%)
  int to = 0;    ///< Exclusive, unless it equals `from` (%).

  int GenerateVal() const { return from == to ? from : mRandom::Range(from, to); }
  static bool CanUseIt(int val) { return Settings::objects_dencity >= val; }
};

}  // namespace kestro
