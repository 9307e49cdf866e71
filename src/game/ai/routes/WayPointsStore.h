#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class AI_Trassa;

/// Keeps the way points of one route as records while it is disabled, and as objects below it while it is enabled.
class WayPointsStore : public Component {
 public:
  struct Item {
    Vec3 pos;
    Vec3 dir;
    float rad = 1;
    float dist = 0;
    std::vector<int> connect_to;  ///< Indices into `items`.
    bool useRad = true;
  };

  std::vector<Item> items;
  int trassa_start_index = -1;
  int trassa_end_index = -1;

  /// On this object, or the nearest above it.
  Ref<AI_Trassa> GetTrassa() const;

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void Pack(const SceneObject& holder);
};

}  // namespace kestro
