#include <memory>

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "harness/PlayTest.h"
#include "support/ResidentMemory.h"

namespace kestro {
namespace {

using Memory = PlayTest;

// A street put away leaves its models in the loaded set with nothing else holding them; the running game lets them go,
// as the settings page does, and not only when asked.
TEST_F(Memory, WhatNothingHoldsIsHandedBackAsTheGameRuns) {
  Boot();
  WaitForMenu();
  const std::weak_ptr<const Model> dropped = assets::LoadModel("Models/City/Grandstand.glb");
  const std::shared_ptr<const Model> held = assets::LoadModel("Models/City/TrafficCone.glb");
  ASSERT_FALSE(dropped.expired());
  RunFrames(Application::kFramesBetweenHandBacks + 1);
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(assets::LoadModel("Models/City/TrafficCone.glb"), held) << "What something holds stays loaded";
  EXPECT_NE(assets::LoadModel("Models/City/Grandstand.glb"), nullptr) << "What was handed back loads again";
}

// The drawing driver's threads, one for each core, share the heap's two arenas rather than each keeping one of its
// own with free room in it.
TEST_F(Memory, TheDrawnGameKeepsTwoHeapArenasWhateverItsThreads) {
  Boot({.graphics = true});
  WaitForMenu();
  RunFrames(120);
  EXPECT_LE(HeapArenas().arenas, 2);
}

}  // namespace
}  // namespace kestro
