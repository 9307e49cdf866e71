/*
 * Derives measurements from a car's stored sizes at the moment of the call, so a changed design
 * has no second value to keep in step.
 */
#include "content/bake/cars/CarDesign.h"

#include <algorithm>

namespace kestro::bake {

bool CarDesign::Has(Extra extra) const { return std::ranges::count(extras, extra) > 0; }

bool CarDesign::SitsLow() const {
  constexpr float kUprightHeadroom = 0.88f;
  return cabin.height - cabin.seat_height < kUprightHeadroom;
}

// With a cargo box the body's tail is just the cab's back: a base of 3.9 gives -1.95 - 1.35 =
// -3.3.
float CarDesign::RearEnd() const {
  constexpr float kBoxOverhang = 1.35f;
  return Has(Extra::kCargoBox) ? -wheels.base / 2 - kBoxOverhang : body.tail.z;
}

Vec3 CarDesign::WheelCenter(bool front) const {
  constexpr float kProudOfTheWing = 0.015f;
  return {body.half_width + body.flare + kProudOfTheWing - wheels.width / 2, wheels.radius,
          wheels.base / (front ? 2 : -2)};
}

float CarDesign::OriginHeight() const {
  constexpr float kAboveAxles = 0.18f;
  return wheels.radius + kAboveAxles;
}

}  // namespace kestro::bake
