// How much memory the drawn game holds as it sees more of the island. It boots the game, so run it on its own.

#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>

#include "engine/platform/DenseHeap.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Timing.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/vehicles/CarControl.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/DowntownDrive.h"
#include "support/ResidentMemory.h"

namespace kestro {
namespace {

/// Drives down one street after another across the island, at the given preset, and along the whole avenue every third
/// round, drawing a picture every few frames as a slow machine does. Every other three rounds are at night. Fastest is
/// what a first start on a software rasteriser chooses, with the traffic that it stores; Good is the preset's default
/// elsewhere.
void DriveRound(benchmark::State& state, SettingsQuality::Types quality) {
  constexpr int kFramesPerPicture = 8;
  constexpr GameDriver::Duration kGameTime = 4min, kStreetTime = 20s, kAvenueTime = 40s;
  constexpr places::Place kStreets[] = {places::kDowntown, places::kOldTown, places::kBrickQuarter, places::kSuburb,
                                        places::kHarbour};
  constexpr places::Place kAvenue[] = {places::kAvenueWest, places::kAvenueEast};
  GameDriver game;
  try {
    BootCity(game, quality);
  } catch (const std::logic_error& error) {
    return state.SkipWithError(error.what());  // Such as a second repetition in one process.
  }
  if (quality == SettingsQuality::Types::Fastest) {
    SettingsValues::me->render->traffic_dencity.Set(SettingsQuality::kTrafficWithoutGraphicsCard);
  }
  std::optional<DowntownDrive> drive;
  drive.emplace(game);
  for (int i = 0; i < 10; ++i) game.DrawFrame();
  state.counters["rss_start_mb"] = ResidentMegabytes();
  state.counters["programs_start"] = render::Counters().programs;

  int rounds = 0, wrecks = 0;
  for (auto _ : state) {
    const double end = timing::GameTime() + kGameTime.count();
    for (; timing::GameTime() < end; ++rounds) {
      const bool avenue = rounds % 3 == 2;
      WeatherManager::me->MakeCurrentByName(rounds / 3 % 2 ? "Night" : "Day");
      const places::Place& start = avenue ? kAvenue[rounds / 3 % 2] : kStreets[rounds % std::size(kStreets)];
      drive->MoveTo(start);
      const double round_end = timing::GameTime() + (avenue ? kAvenueTime : kStreetTime).count();
      while (timing::GameTime() < round_end) {
        if (!drive->car || !drive->car->GetHandleInput()) {  // Wrecked in a crash: the player takes another.
          drive.emplace(game);
          drive->MoveTo(start);
          ++wrecks;
        }
        drive->Steer();
        game.RunSlowPicture(kFramesPerPicture);
      }
    }
  }
  state.counters["rss_end_mb"] = ResidentMegabytes();
  state.counters["rss_peak_mb"] = PeakResidentMegabytes();
  state.counters["dense_mb"] = static_cast<double>(dense::CurrentUsage().carved) / (1 << 20);
  state.counters["programs"] = render::Counters().programs;
  state.counters["rounds"] = rounds;
  state.counters["wrecks"] = wrecks;
}
BENCHMARK_CAPTURE(DriveRound, Fastest, SettingsQuality::Types::Fastest)
    ->Name("Island/Memory/Fastest")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(DriveRound, Good, SettingsQuality::Types::Good)
    ->Name("Island/Memory/Good")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestro
