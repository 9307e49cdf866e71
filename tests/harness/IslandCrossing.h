#pragma once

#include <functional>

#include "engine/scene/Ref.h"

namespace kestro {

class GameDriver;
class SceneObject;

/// Takes the camera over the island through downtown, from shore to shore and back, at 180 km/h.
class IslandCrossing {
 public:
  /// Starts play in a booted game, takes its camera over, and waits at the start until the world is complete there.
  explicit IslandCrossing(GameDriver& game);

  /// Calls `run_frame` after each move of the camera.
  void ThereAndBack(const std::function<void()>& run_frame);

 private:
  Ref<SceneObject> camera_;
};

}  // namespace kestro
