// One whole physics step, the cars' own and the simulation's, with every car driving in a circle at full detail.

#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "game/actors/input/InputControl.h"
#include "game/vehicles/CarControl.h"
#include "harness/ProvingGround.h"

namespace kestro {
namespace {

/// A process boots the game once.
GameDriver& Game() {
  static GameDriver game;
  static bool booted = false;
  if (!std::exchange(booted, true)) {
    game.Boot(ProvingGround());
    game.RunFrames(2);
  }
  return game;
}

void Step(benchmark::State& state) {
  GameDriver& game = Game();
  std::vector<Ref<CarControl>> cars;
  for (int i = 0; i < state.range(0); ++i) cars.push_back(SpawnDrivenCar("Lexi", {i % 10 * 80.f, 0, i / 10 * 80.f}));
  game.RunFrames(2);
  for (const Ref<CarControl>& car : cars) {
    car->GetHandleInput()->buts->SetValExternal(InputBut::But::Car_Gaz, 0.5f);
    car->GetHandleInput()->buts->SetValExternal(InputBut::But::Car_Left, 0.3f);
  }
  game.Run(3s);

  for (auto _ : state) {
    for (const Ref<CarControl>& car : cars) {
      car->distToCam = 0;
      car->PreThread_FixedUp(false);
    }
    physics::Step();
  }
  if (cars.front()->linM < 3) state.SkipWithError("The cars are not driving");

  for (const Ref<CarControl>& car : cars) {
    car->GetHandleInput()->Object().Destroy();
    car->child_controls.front()->Object().Destroy();
    car->Object().Destroy();
  }
  game.RunFrames();
}

BENCHMARK(Step)->Name("Cars/Step")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro
