// How much memory the drawn game holds as it sees more of the island. It boots the game, so run it on its own.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/DenseHeap.h"
#include "engine/platform/Process.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/GpuObject.h"
#include "engine/scene/Timing.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/vehicles/CarControl.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/DowntownDrive.h"
#include "support/ResidentMemory.h"

namespace kestro {
namespace {

/// With KESTRO_MEMORY_ROUNDS set, writes after each round what the process holds and where.
void LogRound(int round) {
  static const bool enabled = std::getenv("KESTRO_MEMORY_ROUNDS") != nullptr;
  if (!enabled) return;
  const struct mallinfo2 heap = mallinfo2();
  const HeapArenaFigures arenas = HeapArenas();
  using Kind = gl::GpuObject::Kind;
  std::fprintf(stderr,
               "round %d rss %.0f heap_used %.0f heap_free %.0f mmapped %.0f arenas %d of %.0f dense %.0f buffers %d "
               "textures %d programs %d\n",
               round, ResidentMegabytes(), heap.uordblks / 1048576.0, heap.fordblks / 1048576.0,
               heap.hblkhd / 1048576.0, arenas.arenas, arenas.from_system_mb,
               static_cast<double>(dense::CurrentUsage().carved) / (1 << 20), gl::GpuObject::Live(Kind::kBuffer),
               gl::GpuObject::Live(Kind::kTexture), gl::GpuObject::Live(Kind::kProgram));
}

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
      LogRound(rounds);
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
  if (std::getenv("KESTRO_MEMORY_ROUNDS")) {
    for (const std::string& program : render::DescribePrograms()) std::fprintf(stderr, "program %s\n", program.c_str());
  }
  state.counters["rss_end_mb"] = ResidentMegabytes();
  state.counters["rss_peak_mb"] = PeakResidentMegabytes();
  // The software rasteriser's compiler is some 25 MB of code that stays resident for a few seconds after the last
  // program it compiled, so the end's figure is that much higher or not as it happens to fall. Without it, the figure
  // follows what the game holds.
  constexpr size_t kCompilerSize = 32 << 20;
  process::HandBackLibraryCode(kCompilerSize);
  state.counters["rss_end_without_compiler_mb"] = ResidentMegabytes();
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

/// Takes the resident memory and the live textures and framebuffers under one name.
void Record(benchmark::State& state, const std::string& name) {
  state.counters["rss_" + name] = ResidentMegabytes();
  state.counters["tex_" + name] = gl::GpuObject::Live(gl::GpuObject::Kind::kTexture);
  state.counters["fbo_" + name] = gl::GpuObject::Live(gl::GpuObject::Kind::kFramebuffer);
  state.counters["prog_" + name] = gl::GpuObject::Live(gl::GpuObject::Kind::kProgram);
}

/// Drives the streets a while at the preset the game is in, drawing as a slow machine does.
void DriveAWhile(GameDriver& game, std::optional<DowntownDrive>& drive, GameDriver::Duration time) {
  constexpr places::Place kStreets[] = {places::kDowntown, places::kOldTown, places::kBrickQuarter};
  for (const places::Place& street : kStreets) {
    drive.emplace(game);
    drive->MoveTo(street);
    const double end = timing::GameTime() + time.count() / std::size(kStreets);
    while (timing::GameTime() < end && drive->car && drive->car->GetHandleInput()) {
      drive->Steer();
      game.RunSlowPicture(8);
    }
  }
}

/// Boots as a first start without a graphics card does (forward drawing, the window's own scale), at one preset; with
/// `switches`, turns Good and Fast back and forth on the settings page and ends on `preset`.
void PresetSwitch(benchmark::State& state, SettingsQuality::Types preset, bool switches) {
  using Types = SettingsQuality::Types;
  GameDriver game;
  try {
    game.Boot({.graphics = true});
  } catch (const std::logic_error& error) {
    return state.SkipWithError(error.what());
  }
  game.WaitForMenu();
  SettingsValues::Render& settings = *SettingsValues::me->render;
  settings.deffered.Set(false);
  settings.quality.SetType(switches ? Types::Fastest : preset);
  state.counters["scale"] = settings.resolution.GetAlpha() * 100;
  game.EnterStreet();
  std::optional<DowntownDrive> drive;
  for (auto _ : state) {
    DriveAWhile(game, drive, 60s);
    Record(state, "boot");
    if (!switches) continue;
    double slowest = 0;
    const Types order[] = {Types::Good, Types::Fast, Types::Good, Types::Fast, Types::Good, Types::Fast, preset};
    for (size_t i = 0; i < std::size(order); ++i) {
      const auto start = std::chrono::steady_clock::now();
      settings.quality.SetType(order[i]);
      slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      DriveAWhile(game, drive, 30s);
      Record(state, std::to_string(i));
    }
    state.counters["switch_s"] = slowest;
  }
  state.counters["scale_end"] = settings.resolution.GetAlpha() * 100;
  state.counters["rss_peak"] = PeakResidentMegabytes();
}
BENCHMARK_CAPTURE(PresetSwitch, Good, SettingsQuality::Types::Good, false)
    ->Name("Island/Memory/FirstGood")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PresetSwitch, Switched, SettingsQuality::Types::Good, true)
    ->Name("Island/Memory/SwitchedToGood")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestro
