/*
 * Caches the clocks once per step, decides whether game time runs, and measures spans. `UpTime`
 * fills the cache that `HourMinSec::SetMsElapse` reads, so a span is only as fresh as the last
 * `UpTime`. `UpTimeScale` acts only when called: nothing here watches the conditions that it
 * tests.
 */
#include "game/core/time/nTime.h"

#include <chrono>

#include "engine/platform/Format.h"
#include "engine/scene/Timing.h"
#include "game/actors/touch/TouchsEdit.h"
#include "game/core/Radurido.h"
#include "game/net/NetManager.h"
#include "game/net/NetworkTime.h"
#include "game/startup/gate/AlwaysOnline.h"
#include "game/startup/services/Ads.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/wheels/WeaponeSelect.h"

namespace kestro::nTime {

namespace {

using Stopwatch = std::chrono::steady_clock;

/// Ticks of the stopwatch in a second.
constexpr double freq = static_cast<double>(Stopwatch::period::den) / Stopwatch::period::num;
/// Every watch counts from here.
const Stopwatch::time_point useStopwatch = Stopwatch::now();

bool AdvertStopsTime() { return Ads::alpha_img >= 0.5f || Ads::nowVisible; }

bool SinglePlayerHasPaused() {
  // An open menu does not pause while a car is being edited in the scene garage.
  const bool in_menu = MenuEsc::me && !MenuEsc::editCarInSceneGarage;
  return WeaponeSelect::isStartSelect || (Radurido::me() && Radurido::me()->isPaused()) ||
         AlwaysOnline::isTimeScaleZero() || TouchsEdit::isOpen || in_menu;
}

}  // namespace

float Ms() { return static_cast<float>(timing::RealTime() * 1000); }

float Game() { return static_cast<float>(timing::GameTime() * 1000); }

void UpTime() {
  GameThisFrame = Game();
  NetworkTimeCached = NetworkTime::ServerTime();
  // A frame of 1/30 s gives 2, one of 1/120 s gives 0.5.
  deltaTimeAlpha = timing::FrameTime() * 60;
  Ms_thisFrame = Ms();
}

void UpTimeScale() {
  // An advert stops time in every mode, the other reasons only in single mode.
  const bool paused = AdvertStopsTime() || (NetManager::isSingleMode() && SinglePlayerHasPaused());
  timing::SetTimeScale(paused ? 0 : 1);
}

int64_t Ticks() { return (Stopwatch::now() - useStopwatch).count(); }

// Subtracts whole ticks first, so a short span keeps its precision however long the stopwatch has
// run.
float Millisecs(int64_t ticksWas) { return static_cast<float>(static_cast<double>(Ticks() - ticksWas) / freq * 1000); }

void HourMinSec::SetMsElapse(int networkTime) {
  // The network clock wraps, so the difference has to as well.
  const auto elapsed = static_cast<int>(static_cast<uint32_t>(NetworkTimeCached) - static_cast<uint32_t>(networkTime));
  *this = {elapsed / 3'600'000, elapsed / 60'000 % 60, elapsed / 1000 % 60, elapsed / 100 % 10};
}

std::string HourMinSec::GetText(bool showMs, bool zeroHours, bool zeroMinutes, bool showSecs) const {
  std::string text;
  if (hours != 0 || zeroHours) text += Format("{}:", hours);
  if (minutes != 0 || zeroMinutes) text += Format("{}:", minutes);
  if (showSecs) text += Format("{}", sec);
  if (showMs) text += Format("_{}", ms);
  return text;
}

}  // namespace kestro::nTime
