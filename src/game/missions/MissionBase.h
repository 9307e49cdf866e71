#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// A mission or a race.
// TODO(missions): the missions themselves.
class MissionBase : public Component {
 public:
  static inline Ref<MissionBase> me;  ///< The one that is on.
  void PlayFail() {}
  /// The most traffic cars while it is on.
  virtual int GetMaxCarCount(int usual) const { return usual; }
};

}  // namespace kestro
