#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/core/time/nTime.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/map/MapProLoader.h"
#include "harness/GameDriver.h"
#include "harness/IslandCrossing.h"

namespace kestro {
namespace {

/// The whole game without drawing, on its first trip over the island. It boots the game, so run it on its own.
void CityCross(benchmark::State& state) {
  GameDriver game;
  game.Boot();
  IslandCrossing crossing(game);
  std::vector<float> frames_ms;
  float worst_job_ms = 0;
  int objects = 0;
  for (auto _ : state) {
    crossing.ThereAndBack([&] {
      const nTime::Watch watch = nTime::Cur();
      game.RunFrames();
      frames_ms.push_back(watch.Ms());
      worst_job_ms = Max(worst_job_ms, DistanceManager::instance()->job_ms);
      objects = std::max(objects, MapProLoader::me->Instance_Count);
    });
  }
  std::ranges::sort(frames_ms);
  state.counters["worst_ms"] = frames_ms.back();
  state.counters["p99_ms"] = frames_ms[frames_ms.size() * 99 / 100];
  state.counters["median_ms"] = frames_ms[frames_ms.size() / 2];
  state.counters["worst_job_ms"] = worst_job_ms;
  state.counters["objects"] = objects;  // The most that the map had made at once.
}
BENCHMARK(CityCross)->Name("City/Cross")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestro
