#pragma once

#include <vector>

#include "game/core/debug/OnReleaseGameCheck.h"

namespace kestro {

class Control;

/// In a sub-scene: tells the scheduler that the scene is present.
class SceneLoaded : public OnReleaseGameCheck {
 public:
  static inline std::vector<Ref<SceneLoaded>> instances;
  static inline bool dirtInstances = true;

  Ref<Control> makeCurrent;  ///< For development: the actor that the player starts as.

  static bool isLoad(std::string_view byName);
  /// For tools: lists every marker of the loaded scenes anew, if `dirtInstances` asks for it.
  static void CheckInstances();

  bool CheckOnRelease() override;
  void WhenCreated() override;
  void WhenDestroyed() override { std::erase(instances, this); }
};

}  // namespace kestro
