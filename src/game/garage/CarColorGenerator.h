#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Picks the paint of traffic and of cars for sale, the common colours more often.
class CarColorGenerator : public Component {
 public:
  struct ColorVal {
    Color color;
    float percent = 0;  ///< How common it is; 0 is never.
  };

  static inline Ref<CarColorGenerator> me;

  std::vector<ColorVal> colors;
  float maxPercent = 0;
  int genCount = 20;  ///< Colours from the table until the next wholly random one.

  /// Grey when the scene has no generator.
  static Color Generate() { return me ? me->Gen() : Color::kGrey; }
  static Color AnyColor();
  Color Gen();

  void WhenCreated() override;
};

}  // namespace kestro
