/*
 * Builds a crowd of walkers from one look's model, each with its own animator, and times frames
 * whose only named system is the animation one, so that the figure is for blending and posing.
 */
#include <benchmark/benchmark.h>

#include "content/bake/people/People.h"
#include "content/templates/people/PersonGraph.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

/// The animators alone, each blending two gaits and posing its whole skeleton.
void AnimateWalkers(benchmark::State& state) {
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject& view = SceneObject::Create("View");
    assets::RequireModel(bake::Looks().front().ModelPath()).AddNodeTo(view, "Hips");
    Animator& animator = view.Add<Animator>(PersonGraph());
    animator.apply_root_motion = true;
    for (const char* name : {"now_move", "only_forward", "move_speed"}) animator.SetFloat(name, 1);
    animator.SetFloat("move_y", 1.2f);
  }
  const FrameSystems systems{.animate = animation::Animate};
  for (auto _ : state) RunFrame(timing::kPhysicsStep, systems);
  // The scene is global and outlives this call, so without this the next run would pose these
  // walkers as well as its own.
  scene::DestroyEverything();
}
BENCHMARK(AnimateWalkers)->Name("Animation/Walk")->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestro
