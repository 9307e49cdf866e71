// The whole game with its pictures, on a drive through downtown. Each boots the game, so run them one at a time.
// With KESTRO_DRAW_TIMES set, a drive also prints what each shader pass with each material took of its drawing, far
// slower; best with the device's drawing threads set to none, so that each draw's time is its own.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "DrawTimes.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"
#include "game/actors/Control.h"
#include "game/ai/TrafficSpawner.h"
#include "game/core/components/switches/DisableGameUI.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/DowntownDrive.h"

namespace kestro {
namespace {

/// What the HUD adds to a frame (%). Pictures with and without it take turns, so that other load hits both alike.
double MeasureHudCost(GameDriver& game, DisableGameUI& hider) {
  constexpr int kPairs = 150, kFramesPerPicture = 2;
  std::vector<float> ratios;
  for (int pair = 0; pair < kPairs; ++pair) {
    float ms[2];
    for (const bool shown : {false, true}) {
      hider.SetEnabled(!shown);
      const nTime::Watch watch = nTime::Cur();
      game.RunSlowPicture(kFramesPerPicture);
      ms[shown] = watch.Ms();
    }
    ratios.push_back(ms[true] / ms[false]);
  }
  std::ranges::sort(ratios);
  return 100 * (ratios[kPairs / 2] - 1);
}

/// What a picture shows beside the world.
enum class Scene {
  kCity,      ///< The streets alone, with the preset's own traffic.
  kTimedHud,  ///< The streets, and then what the HUD adds to them.
  kStreet,    ///< What a player sees: the HUD, and traffic even where the preset has none.
};

void CityDraw(benchmark::State& state, SettingsQuality::Types preset, Scene scene, std::string_view weather) {
  constexpr int kWarmUpPictures = 10, kMostFramesPerPicture = 8;
  constexpr int kStreetTraffic = 50;  // (%) Good's own density.
  constexpr float kDriveSeconds = 15;
  GameDriver game;
  try {
    BootCity(game, preset);
  } catch (const std::logic_error& error) {
    return state.SkipWithError(error.what());  // Such as a second repetition in one process.
  }
  if (scene == Scene::kStreet) SettingsValues::me->render->traffic_dencity.Set(kStreetTraffic);
  DowntownDrive drive(game);
  WeatherManager::me->MakeCurrentByName(weather);
  auto& hud_hider = SceneObject::Create("HUD Hider").Add<DisableGameUI>();
  hud_hider.SetEnabled(scene != Scene::kStreet);
  for (int i = 0; i < kWarmUpPictures; ++i) game.DrawFrame();

  const bool timed = DrawTimesAsked();
  render::TimeDraws(timed);
  double pictures = 0, draws = 0, triangles = 0, total_ms = 0;
  const std::clock_t processor_start = std::clock();
  for (auto _ : state) {
    // As in the main loop, a slow picture is followed by as many logic frames as keep the game on time.
    float frames_owed = 0;
    for (const double end = timing::GameTime() + kDriveSeconds; timing::GameTime() < end; ++pictures) {
      const int frames = ClampInt(ToInt(frames_owed), 1, kMostFramesPerPicture);
      const nTime::Watch watch = nTime::Cur();
      drive.Steer();
      game.RunSlowPicture(frames);
      const float ms = watch.Ms();
      frames_owed = Clamp(frames_owed - frames + ms / 1000 / timing::kPhysicsStep, 0, kMostFramesPerPicture);
      total_ms += ms;
      draws += render::Counters().draws;
      triangles += render::Counters().triangles;
    }
  }
  if (timed) PrintDrawTimes(pictures);
  render::TimeDraws(false);
  state.counters["fps"] = pictures / total_ms * 1000;
  // Summed over every thread, so it stays comparable on a machine that is busy with other work.
  state.counters["cpu_ms"] = 1000.0 * (std::clock() - processor_start) / CLOCKS_PER_SEC / pictures;
  state.counters["draws"] = draws / pictures;
  state.counters["triangles"] = triangles / pictures;
  state.counters["metres"] = drive.Travelled();
  state.counters["cars"] = TrafficSpawner::GetByType(ControlArray::Type::Car)->count;
  state.counters["pedestrians"] = TrafficSpawner::GetByType(ControlArray::Type::Human)->count;
  if (scene == Scene::kTimedHud) state.counters["added_percent"] = MeasureHudCost(game, hud_hider);
}

/// Each drive is run once: it boots the whole game.
const bool kRegistered = [] {
  const struct {
    const char* name;
    SettingsQuality::Types quality;
    Scene scene;
    std::string_view weather = "Main";
  } drives[] = {{"City/Draw/Fastest", SettingsQuality::Types::Fastest, Scene::kCity},
                {"City/Draw/Good", SettingsQuality::Types::Good, Scene::kCity},
                {"Hud/Draw", SettingsQuality::Types::Fastest, Scene::kTimedHud},
                {"Street/Draw/Fastest", SettingsQuality::Types::Fastest, Scene::kStreet},
                {"Street/Draw/Good", SettingsQuality::Types::Good, Scene::kStreet},
                // Street lamps, lit windows and every car's headlamps.
                {"Street/Night/Fastest", SettingsQuality::Types::Fastest, Scene::kStreet, "Night"},
                {"Street/Night/Good", SettingsQuality::Types::Good, Scene::kStreet, "Night"}};
  for (const auto& [name, quality, scene, weather] : drives) {
    benchmark::RegisterBenchmark(name, CityDraw, quality, scene, weather)->Iterations(1)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace kestro
