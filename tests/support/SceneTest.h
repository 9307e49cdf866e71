#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timing.h"
#include "support/ErrorWatch.h"

namespace kestro {

/// An empty scene that a test steps by hand, with only the engine systems that it puts into `systems`.
class SceneTest : public testing::Test {
 protected:
  void TearDown() override {
    scene::DestroyEverything();
    timing::SetTimeScale(1);
  }
  /// Each frame has exactly one physics step.
  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) RunFrame(timing::kPhysicsStep, systems);
  }

  FrameSystems systems;
};

inline void PrintTo(Vec2 v, std::ostream* out) { *out << Format("({}, {})", v.x, v.y); }
inline void PrintTo(Vec3 v, std::ostream* out) { *out << Format("({}, {}, {})", v.x, v.y, v.z); }

/// EXPECT_TRUE(Near(actual, expected, tolerance))
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  if (DistanceBetween(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                     << testing::PrintToString(expected);
}

}  // namespace kestro
