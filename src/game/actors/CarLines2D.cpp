/*
 * Lays a rectangle around an actor's cached pose, flattens it to x and z, and tests it against
 * other outlines or a point. Both tests use what the last `FrameStep` stored.
 */
#include "game/actors/CarLines2D.h"

#include "game/actors/Control.h"

namespace kestro {

void CarLines2D::FrameStep() {
  constexpr float kHalfWidth = 1.3f, kHalfLength = 2.4f;
  // At 20 m/s and a `mul_linear` of 0.5 the centre lies 10 m ahead; a negative factor counts as 0.
  const Vec3 center = car->body_pos + car->body_linearW * Max(mul_linear, 0);
  const auto corner = [&](float side, float end) {
    return (center + car->body_rot * Vec3{side * (kHalfWidth + offset_w), 0, end * (kHalfLength + offset_h)}).XZ();
  };
  car_up_left = corner(-1, 1);
  car_up_right = corner(1, 1);
  car_back_left = corner(-1, -1);
  car_back_right = corner(1, -1);
  lines = {{{car_up_left, car_up_right},
            {car_up_right, car_back_right},
            {car_back_right, car_back_left},
            {car_back_left, car_up_left}}};
  quad = {car_up_left, car_up_right, car_back_right, car_back_left};
}

bool CarLines2D::Intersection(const CarLines2D& to) const {
  for (const LineVector2& own : lines) {
    for (const LineVector2& other : to.lines) {
      if (own.intersection(other)) return true;
    }
  }
  return false;
}

}  // namespace kestro
