#pragma once

#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Transient.h"
#include "game/actors/ControlArray.h"

namespace kestro {

class TrafficSpawner;

/// On every pooled actor. It is enabled while the actor is in use; disabling it sends the actor back to its pool.
class TrafficItem : public Component {
 public:
  /// Humans rest in their pool with an active object; this reports whoever deactivates one.
  class CheckDisableGameObj : public Component {
   public:
    void WhenDisabled() override;
  };

  static inline std::vector<Ref<TrafficItem>> instances;  ///< The enabled ones.

  ControlArray::ItemPtr control_arr_item;  ///< The template that the actor came from.
  Ref<Control> control;
  ControlArray::Type type_control = ControlArray::Type::None;
  float last_time_ok = 0;               ///< When the actor was last near the camera (game ms).
  float MinDist = 5;                    ///< The radius of its kind's spawn ring (m).
  bool holdNotBackToCach = false;       ///< Spared however far it is, until it is next enabled or disabled.
  Ref<TrafficSpawner> traffic_spawner;  ///< The one that counts this actor.

  void Init(ControlArray::Type type, Control& actor, const ControlArray::ItemPtr& item);
  /// Sets a car down on the ground below `position`, and a human at it, looking the way that he faces.
  void PlaceAt(Vec3 position, Quat rotation);
  /// Retires the actor, and those who sit in it, at once.
  void MoveToCache();
  /// Retires the actor if nobody would miss it.
  void mUpdate();
  /// Whether the actor has been far, or behind the camera, for long enough.
  bool isNeedFinita();

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void FinitaChilds();

  Transient<bool> wasAdded;  ///< Listed in `instances`.
};

/// Looks over the pooled actors once a second, and retires those that were left behind.
class TrafficItemMgr : public Component {
 public:
  float lastTimeUp = 0;  ///< Wall-clock ms.

  void FrameStep() override;
};

}  // namespace kestro
