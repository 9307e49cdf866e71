// One whole logic frame, with a crowd walking in circles before the camera.

#include <benchmark/benchmark.h>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/net/NetManager.h"
#include "game/ui/menus/MenuEsc.h"
#include "harness/ProvingGround.h"

namespace kestro {
namespace {

// Gives the clone an input of its own with a steady move speed; the way it walks comes later, from
// `cur_cam_dir`, which the benchmark turns on each frame.
Ref<PlayerControl> SpawnWalker(Vec3 position) {
  SceneObject& object = *templates::Require("Actors/Humans/Male").Clone();
  object.SetActive(true);
  const Ref<PlayerControl> walker = object.Get<PlayerControl>();
  walker->body->SetPosition(position);
  walker->UpBodyInfo();
  InputControl::Create("Walker", InputControl::Type::Ai, walker)->buts->SetMoveSpeed(5);
  return walker;
}

void Step(benchmark::State& state) {
  constexpr float kSpacing = 1.5f;  // m.
  constexpr float kTurn = 1.5f;     // Degrees a frame.
  GameDriver game;
  game.Boot(ProvingGround());
  game.RunFrames(2);
  NetManager::me->StartSingleMode();
  if (MenuEsc::me) MenuEsc::me->Object().SetActive(false);
  // The loop goes over a copy, so it holds even if disabling a camera changes `listCams`.
  for (const Ref<CamCurrent>& camera : std::vector(CamCurrent::listCams)) camera->SetEnabled(false);
  CamCurrent::CreateCamForLoad(nullptr, {0, 2, -12}, Quat::kIdentity);

  std::vector<Ref<PlayerControl>> crowd;
  // Eight to a row: walker 10 gets (10 % 8 - 4, 0, 10 / 8) * 1.5 = (-3, 0, 1.5).
  for (int i = 0; i < state.range(0); ++i) crowd.push_back(SpawnWalker(Vec3{i % 8 - 4.f, 0, i / 8 * 1.f} * kSpacing));
  float heading = 0;
  const auto frame = [&] {
    // At 1.5 degrees a frame the heading comes round after 240 frames, and wrapping keeps it small
    // however long the run.
    heading = Wrap(heading + kTurn, 360);
    for (const Ref<PlayerControl>& walker : crowd) walker->cur_cam_dir = Quat::FromEuler(0, heading, 0);
    game.RunFrames();
  };
  for (int i = 0; i < 120; ++i) frame();

  for (auto _ : state) frame();

  // The time counts only if each walker covers over 0.1 m in ten frames and is still at Near
  // detail.
  for (const Ref<PlayerControl>& walker : crowd) {
    const Vec3 before = walker->body_pos;
    for (int i = 0; i < 10; ++i) frame();
    const bool walks = DistanceBetween(walker->body_pos, before) > 0.1f;
    if (!walks || walker->Dist2CamType != Control::DistType2Cam::Near) return state.SkipWithError("One is not walking");
  }
}

BENCHMARK(Step)->Name("People/Step")->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro
