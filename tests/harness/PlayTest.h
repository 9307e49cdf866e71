#pragma once

#include <gtest/gtest.h>

#include "harness/GameDriver.h"
#include "support/SceneTest.h"

namespace kestro {

/// A test that plays the whole game. It starts with `Boot`.
class PlayTest : public testing::Test, public GameDriver {
 public:
  using GameDriver::Run;

 protected:
  enum class Ending { kQuit, kCrash };

  /// Runs `play`, which boots the game and may assert, in a process of its own with this test's profile. A `Boot` after
  /// it is a true restart: only what was saved is left. It must come before this process's own `Boot`.
  void InEarlierRun(const std::function<void()>& play, Ending ending = Ending::kQuit);

  void TearDown() override { Quit(); }
};

}  // namespace kestro
