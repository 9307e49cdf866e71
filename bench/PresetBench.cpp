// How long the pictures take at the moments that first need new shader programs: the menu's first pictures, a preset
// chosen on the settings page, the street after the loading screen, and the first dusk and night downtown; and how
// long the loading screen takes (`enter_s`). It boots the
// game, so run it on its own. A software rasteriser keeps what it compiled on disk, so for a first start on a new
// machine give it an empty cache (MESA_SHADER_CACHE_DIR=$(mktemp -d)).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/render/Rendering.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/DowntownDrive.h"
#include "harness/GameDriver.h"
#include "support/ResidentMemory.h"

namespace kestro {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Of `count` drawn frames: the slowest (ms), and how many programs they compiled.
struct Pictures {
  double slowest_ms = 0;
  int compiled = 0;
};

Pictures Draw(GameDriver& game, int count) {
  Pictures pictures;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    game.DrawFrame();
    pictures.compiled += render::Counters().compiled;
    pictures.slowest_ms = std::max(pictures.slowest_ms, SecondsSince(start) * 1000);
  }
  return pictures;
}

void Count(benchmark::State& state, const std::string& name, const Pictures& pictures) {
  state.counters[name + "_ms"] = pictures.slowest_ms;
  state.counters[name + "_compiled"] = pictures.compiled;
}

/// Good is chosen in the menu, and then `preset` to play at.
void FirstUses(benchmark::State& state, SettingsQuality::Types preset) {
  using Types = SettingsQuality::Types;
  GameDriver game;
  for (auto _ : state) {
    const auto boot = Clock::now();
    try {
      game.Boot({.graphics = true, .frames_per_picture = 6});
    } catch (const std::logic_error& error) {
      return state.SkipWithError(error.what());
    }
    game.WaitForMenu();
    state.counters["menu_s"] = SecondsSince(boot);
    Count(state, "menu", Draw(game, 20));
    const auto waited = Clock::now();
    game.Run(30s);
    state.counters["menu_wait_s"] = SecondsSince(waited);
    SettingsValues::Render& settings = *SettingsValues::me->render;
    for (const auto& [chosen, name] : {std::pair{Types::Good, "good"}, {preset, "back"}}) {
      settings.quality.SetType(chosen);
      Count(state, std::string("switch_") + name, Draw(game, 10));
    }
    const auto entered = Clock::now();
    game.EnterStreet();
    state.counters["enter_s"] = SecondsSince(entered);
    state.counters["street_mb"] = ResidentMegabytes();
    Count(state, "street", Draw(game, 20));
    {
      // Dusk falls once the player has gone elsewhere.
      DowntownDrive drive(game);
      game.Run(20s);
    }
    // In the order that the weathers follow each other in play.
    for (const char* weather : {"dusk", "night"}) {
      WeatherManager::DoRandom();
      Count(state, weather, Draw(game, 20));
    }
    state.counters["programs"] = render::Counters().programs;
  }
  state.counters["rss_mb"] = ResidentMegabytes();
}
BENCHMARK_CAPTURE(FirstUses, Fastest, SettingsQuality::Types::Fastest)
    ->Name("Start/FirstUses/Fastest")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FirstUses, Good, SettingsQuality::Types::Good)
    ->Name("Start/FirstUses/Good")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestro
