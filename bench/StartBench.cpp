// How long the game takes to show its menu, and how much memory it holds then and once in the street. Each boots the
// game, so run them one at a time.

#include <benchmark/benchmark.h>

#include "harness/DowntownDrive.h"
#include "harness/GameDriver.h"
#include "support/ResidentMemory.h"

namespace kestro {
namespace {

/// From an empty profile to a menu that takes input; then into the street downtown, until it has loaded.
void StartToMenu(benchmark::State& state, bool graphics) {
  GameDriver game;
  for (auto _ : state) {
    game.Boot({.graphics = graphics});
    game.WaitForMenu();
  }
  state.counters["menu_mb"] = ResidentMegabytes();
  game.EnterStreet();
  DowntownDrive drive(game);
  game.Run(30s);
  state.counters["street_mb"] = ResidentMegabytes();
}
BENCHMARK_CAPTURE(StartToMenu, Drawn, true)
    ->Name("Start/Menu/Drawn")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToMenu, Headless, false)
    ->Name("Start/Menu/Headless")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro
