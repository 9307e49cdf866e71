#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace kestro {

class MeshesLoader;

/// The time that a frame may spend on creating things, and the queue of models whose meshes wait for some of it.
/// Work asks `isHaveTime` before each unit and charges the unit afterwards, so a frame overruns by one unit at most.
class Initializer : public Component {
 public:
  static inline Ref<Initializer> me;
  static inline float usedMaxPerFrame = 3;     ///< The budget in force (ms).
  static inline float thisFrameSpendTime = 0;  ///< (ms)
  static inline bool isHaveTime = false;

  std::deque<Ref<MeshesLoader>> needLoad;  ///< In order of arrival.
  float setMaxPerFrame = 3;                ///< 1..5 ms; a server and a black screen multiply it.

  /// Starts the next frame's budget.
  static void Reset();
  static void AddTime(float ms);
  static void Add(MeshesLoader& loader);
  static void Remove(MeshesLoader& loader);
  static bool isBusy() { return me && !me->needLoad.empty(); }
  /// Fills models with a fresh budget, without waiting for the frame step.
  static void UpdateForce();

  void WhenCreated() override;
  void WhenEnabled() override { me = this; }
  void FrameStep() override;

 private:
  void UpdateBudget() const;
};

}  // namespace kestro
