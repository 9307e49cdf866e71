#pragma once

#include <array>

#include "engine/scene/Ref.h"
#include "game/ai/Quad.h"
#include "game/core/math/LineVector2.h"

namespace kestro {

class Control;

/// An actor's outline on the ground plan, with which race bots predict collisions.
struct CarLines2D {
  Vec2 car_up_left, car_up_right, car_back_left, car_back_right;  ///< World x and z (m).
  std::array<LineVector2, 4> lines;                               ///< Front, right, back, left.
  Ref<Control> car;
  float mul_linear = 0;  ///< How far ahead along the velocity the outline lies (s).
  float offset_w = 0;    ///< Added to the half width (m).
  float offset_h = 0;    ///< Added to the half length (m).
  Quad quad;

  /// Takes the actor's cached pose.
  void FrameStep();
  /// Whether two edges cross; an outline wholly inside the other does not count.
  bool Intersection(const CarLines2D& to) const;
  bool Intersection(Vec3 point) const { return quad.Intersection(point.XZ()); }
};

}  // namespace kestro
