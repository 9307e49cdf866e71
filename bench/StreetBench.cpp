#include <benchmark/benchmark.h>

#include "game/actors/Control.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/TrafficSpawner.h"
#include "game/startup/settings/SettingsQuality.h"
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

/// How full the street looks at a preset: the traffic cars and the people on foot within 75 m of the camera, on
/// average over ten minutes at the kerb downtown while the player looks round, once the first minute has filled it.
/// `traffic` is the stored density, or below 0 for the preset's own. It boots the game, so run it on its own.
void StreetCrowd(benchmark::State& state, SettingsQuality::Types preset, int traffic) {
  constexpr float kNear = 75;  // (m)
  constexpr int kFillingFrames = 60 * 60, kFrames = 60 * 600, kFramesPerLook = 10;
  GameDriver game;
  game.Boot({.scene = "Misc"});
  StartPlaying(game);
  SettingsValues::Render& settings = *SettingsValues::me->render;
  settings.quality.SetType(preset);
  if (traffic >= 0) settings.traffic_dencity.Set(traffic);
  TravelTo(game, KerbBeside(places::kDowntown));
  ControlArray::RemoveCarsNear({}, kInfinity);
  double cars = 0, people = 0, looks = 0;
  for (auto _ : state) {
    for (int frame = 0; frame < kFrames; frame += kFramesPerLook) {
      game.MoveMouseBy({3, 0});
      game.RunFrames(kFramesPerLook);
      if (frame < kFillingFrames) continue;
      ++looks;
      for (const Ref<InputControl>& controller : InputControl::inputs) {
        const Ref<Control> actor = controller->currentOrParent();
        if (!actor || !controller->ai || hCamera::GetMinDist(actor->body_pos) > kNear) continue;
        cars += controller->ai->isCarTraffic();
        people += controller->ai->isHumanTraffic();
      }
    }
  }
  state.counters["cars_near"] = cars / looks;
  state.counters["people_near"] = people / looks;
  state.counters["cars"] = TrafficSpawner::GetByType(ControlArray::Type::Car)->useMaxCount();
  state.counters["people"] = TrafficSpawner::GetByType(ControlArray::Type::Human)->useMaxCount();
}

const bool kCrowdsRegistered = [] {
  using enum SettingsQuality::Types;
  const struct {
    const char* name;
    SettingsQuality::Types preset;
    int traffic = -1;
  } crowds[] = {{"Street/Crowd/Fastest", Fastest},
                {"Street/Crowd/Good", Good},
                {"Street/Crowd/Fantastic", Fantastic},
                // What a first start without a graphics card stores.
                {"Street/Crowd/FirstStart", Fastest, SettingsQuality::kTrafficWithoutGraphicsCard}};
  for (const auto& [name, preset, traffic] : crowds) {
    benchmark::RegisterBenchmark(name, StreetCrowd, preset, traffic)->Iterations(1)->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace kestro
