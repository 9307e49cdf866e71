#include <benchmark/benchmark.h>

#include "game/actors/Control.h"
#include "game/ai/TrafficSpawner.h"
#include "game/startup/settings/SettingsRender.h"
#include "harness/GameDriver.h"
#include "harness/Streets.h"

namespace kestro {
namespace {

/// One frame of the whole game without drawing, downtown, once the streets have filled at the highest density.
/// It boots the game, so run it on its own.
void StreetLogic(benchmark::State& state) {
  GameDriver game;
  game.Boot({.scene = "Misc"});
  StartPlaying(game);
  SettingsValues::me->render->traffic_dencity.Set(100);
  TravelTo(game, KerbBeside(places::kDowntown));
  game.Run(90s);
  for (auto _ : state) {
    game.MoveMouseBy({0.1f, 0});  // Looking round keeps people walking, and being replaced.
    game.RunFrames();
  }
  state.counters["cars"] = TrafficSpawner::GetByType(ControlArray::Type::Car)->count;
  state.counters["pedestrians"] = TrafficSpawner::GetByType(ControlArray::Type::Human)->count;
  state.counters["actors"] = Control::controls.size();
}
BENCHMARK(StreetLogic)->Name("Street/Logic")->Iterations(7200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro
