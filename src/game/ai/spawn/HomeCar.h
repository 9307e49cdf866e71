#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kestro {

/// Sees to it that a car stands here when the player starts or comes back. A `SpawnCar` would leave that to chance, and
/// never fills a place that the camera starts beside.
class HomeCar : public Component {
 public:
  std::string car_name;  ///< Of a template in the car pool.

  void FrameStep() override;

 private:
  /// False while the ground or the template has yet to load, or somebody stands where the car would.
  bool Park();

  bool due_ = true;  ///< The player has been away since the place was last seen to.
};

}  // namespace kestro
