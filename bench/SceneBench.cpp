#include <benchmark/benchmark.h>

#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

struct Idle : Component {};

/// A frame among objects that have no per-frame callback.
void SceneIdle(benchmark::State& state) {
  for (int i = 0; i < state.range(0); ++i) SceneObject::Create("idle").Add<Idle>();
  for (auto _ : state) RunFrame(timing::kPhysicsStep);
  scene::DestroyEverything();
}
BENCHMARK(SceneIdle)->Name("Scene/Idle")->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace kestro
