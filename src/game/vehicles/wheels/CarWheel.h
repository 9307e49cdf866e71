#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/vehicles/wheels/OnPhMat.h"
#include "game/vehicles/wheels/TireSledMaterial.h"

namespace kestro {

class CarControl;
class CarPhWheel;

/// A wheel as it is seen and heard: follows the physics wheel on its object, and makes smoke, squeal and marks.
class CarWheel : public Component {
 public:
  using OnPhMat = kestro::OnPhMat;
  using TireSledMaterial = kestro::TireSledMaterial;

  bool is_leading = true;  ///< Driven. A car needs at least one such wheel.

  Ref<CarControl> car;
  Ref<CarPhWheel> ph_wheel;
  Ref<PhysicMaterialData> curPhMatData;           ///< The surface whose effects run now.
  Transient<std::vector<TireSledMaterial>> mats;  ///< One for each kind of mark left so far.
  Transient<std::vector<OnPhMat>> phMats;         ///< One for each surface slid on so far.
  bool isWasFar = false;

  void Init(CarControl& owner);
  /// Once in each physics step.
  void UpdateFromCarControl();
  void UpViewPos();
  /// Stops all effects.
  void NowFar();
  void RemoveIt();

  void WhenCreated() override;
  void WhenDisabled() override { NowFar(); }
  void WhenDestroyed() override;

 private:
  void UpdateOnPhMat();
  void UpdateSled();
};

}  // namespace kestro
