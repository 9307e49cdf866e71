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
  /// Once in each physics step while `HasEffects`, or while `MayStartEffects` says that its tyre could start one;
  /// with `waking` after steps in which it was not called.
  void UpdateFromCarControl(bool waking);
  /// Whether smoke, squeal or a mark of this wheel is under way or still fading.
  bool HasEffects() const;
  /// Whether a tyre in this state would start an effect: on the ground, on a surface that shows where it rolls or
  /// sliding on any.
  static bool MayStartEffects(const CarPhWheel& tyre) { return EffectGround(tyre) != nullptr; }
  void UpViewPos();
  /// Stops all effects.
  void NowFar();
  void RemoveIt();

  void WhenCreated() override;
  void WhenDisabled() override { NowFar(); }
  void WhenDestroyed() override;

 private:
  /// The ground whose effects the tyre makes, or null.
  static PhysicMaterialData* EffectGround(const CarPhWheel& tyre);
  void UpdateOnPhMat();
  void UpdateSled();
};

}  // namespace kestro
