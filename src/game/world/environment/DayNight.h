#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class DistanceView;
class MeshRenderer;

/// Lets a light shine only at night.
class DayNight : public Component {
 public:
  static inline bool isNowDay = true;
  static inline std::vector<Ref<DayNight>> instances;

  Ref<DistanceView> nightLight;    ///< Its distance still decides whether it is shown.
  Ref<DistanceView> nightStandIn;  ///< The same for the light that stands in for it on the forward path.
  Ref<MeshRenderer> nightGlow;     ///< Drawn only at night.

  /// On a change, switches the night lights and every car's lamps.
  static void SetDay(bool day);

  void WhenCreated() override;
  void WhenDestroyed() override;

 private:
  void Check() const;
};

}  // namespace kestro
