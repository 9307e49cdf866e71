// One whole physics step, the cars' own and the simulation's, with every car driving in a circle at full detail.

#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "game/actors/input/InputControl.h"
#include "game/vehicles/CarControl.h"
#include "harness/ProvingGround.h"

namespace kestro {
namespace {

void StepAtFullDetail(const std::vector<Ref<CarControl>>& cars) {
  for (const Ref<CarControl>& car : cars) {
    // Written anew before each car's own step, so that a distance stored since the last one does
    // not carry over.
    car->distToCam = 0;
    car->PreThread_FixedUp(false);
  }
  physics::Step();
}

void Step(benchmark::State& state) {
  GameDriver game;
  game.Boot(ProvingGround());
  game.RunFrames(2);
  std::vector<Ref<CarControl>> cars;
  // Ten to a row, 80 apart both ways: car 23 stands at x = 3 * 80 = 240, z = 2 * 80 = 160.
  for (int i = 0; i < state.range(0); ++i) {
    cars.push_back(SpawnDrivenCar("Lexi", {i % 10 * 80.f, 0, i / 10 * 80.f}, InputControl::Type::Ai));
  }
  game.RunFrames();
  for (const Ref<CarControl>& car : cars) {
    car->GetHandleInput()->buts->SetValExternal(InputBut::But::Car_Gaz, 0.4f);
    car->GetHandleInput()->buts->SetValExternal(InputBut::But::Car_Left, 0.3f);
  }
  game.Run(2s);
  for (const Ref<CarControl>& car : cars) car->SetDistType(Control::DistType2Cam::Near);
  // Untimed, so that the cars are already circling when the clock starts.
  for (int i = 0; i < 300; ++i) StepAtFullDetail(cars);

  for (auto _ : state) StepAtFullDetail(cars);
  // A time for standing cars would look like a good result, so a slow first car turns the run into
  // an error.
  if (cars.front()->linM < 3) state.SkipWithError("The cars are not driving");
}

BENCHMARK(Step)->Name("Cars/Step")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro
