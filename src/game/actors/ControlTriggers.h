#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Control;

/// A trigger around an actor that lists the actors whose triggers overlap it.
class ControlTriggers : public Component {
 public:
  Ref<Control> control;
  std::vector<Ref<Control>> inside;  ///< Once for each collider that has entered.

  void Init(Control& control1);
  /// Whether to leave an actor out of a search.
  using LeftOut = std::function<bool(const Control&)>;

  /// The nearest actor in a narrow cone ahead, and its distance (m; 9999 without one).
  Ref<Control> GetForwardNear(float& retDist, const LeftOut& left_out = nullptr) {
    return NearestInCone(0.9f, 0.98f, retDist, left_out);
  }
  /// The same in a wider cone.
  Ref<Control> GetForwardNearPlayer(float& retDist) { return NearestInCone(0.7f, 0.9f, retDist); }
  Ref<Control> GetTargetForFight();
  /// The nearest actor that a user drives.
  Ref<Control> GetUserControl(bool ignoreInCar);

  void WhenTriggerEntered(Collider& other) override;
  void WhenTriggerExited(Collider& other) override;

 private:
  const std::vector<Ref<Control>>& Present();
  Ref<Control> NearestInCone(float near_cosine, float far_cosine, float& distance, const LeftOut& left_out = nullptr);
};

}  // namespace kestro
