/*
 * Plays the application frame by frame on a clock that stands still between frames. `Boot` puts in
 * the clock sources, the seeds and the process-wide settings, then creates the application and
 * loads its first scene; `Quit` takes the application and the sources away again. Waiting and
 * gestures come down to `RunFrames`, which sets the clock forward and then steps the application,
 * while the picture methods step it directly. The input methods just fill the input feed, so what
 * they say has an effect once a frame has run.
 */
#include "harness/GameDriver.h"

#include <unistd.h>

#include <atomic>

#include "content/templates/Content.h"
#include "engine/app/Application.h"
#include "engine/canvas/UiRect.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Format.h"
#include "engine/platform/Process.h"
#include "engine/scene/Timing.h"
#include "game/actors/input/InputControl.h"
#include "game/core/Radurido.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"
#include "game/startup/Configuration.h"
#include "game/startup/Loading.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/widgets/MenuFocusManager.h"

namespace kestro {
namespace {

std::atomic<double> virtual_time;  // Worker threads read the clock too.

/// Every reading of the work clock counts as a fixed slice of work, so that what fits in a frame's loading budget is
/// the same on a busy machine as on an idle one.
double CountedWorkClock() {
  // A hundred readings make one millisecond, so a loop with a budget of 2 ms ends after about 200
  // readings however long they really took.
  constexpr double kSecondsPerReading = 0.01e-3;
  static std::atomic<int64_t> readings = 0;
  return static_cast<double>(++readings) * kSecondsPerReading;
}

void AdvanceClock() { virtual_time = timing::UnscaledTime() + timing::kPhysicsStep; }

int FramesIn(GameDriver::Duration time) { return ToInt(std::round(time.count() / timing::kPhysicsStep)); }

}  // namespace

// Spreads the process id over the last three bytes: 70000 gives 127.2.17.112. The added 1 keeps
// small ids off 127.0.x.x, where the usual loopback address is.
std::string GameDriver::OwnLoopbackAddress() {
  const pid_t id = getpid();
  return Format("127.{}.{}.{}", 1 + (id >> 16), id >> 8 & 255, id & 255);
}

GameDriver::GameDriver() = default;
GameDriver::~GameDriver() { Quit(); }

void GameDriver::Boot(const BootOptions& options) {
  if (application_) throw std::logic_error("The game is running already");
  // The virtual clock takes over at the time the engine has reached, so the change of source makes
  // no jump.
  virtual_time = timing::UnscaledTime();
  timing::SetRealTimeSource([] { return virtual_time.load(); });
  timing::SetWorkClockSource(CountedWorkClock);
  Random::Shared() = Random(options.seed);
  // The complement of the seed, so that the two generators do not start from the same number.
  mRandom::rd = Random(~options.seed);
  frames_per_picture_ = options.frames_per_picture;
  device::Set(options.device);
  process::SetArguments(options.arguments);
  // The opener holds `this`, which is why `Quit`, and through it the destructor, must remove it.
  process::SetAddressOpener([this](std::string_view address) { opened_addresses_.emplace_back(address); });

  application_ = std::make_unique<Application>(Options{
      .display = options.graphics ? display::Kind::kOffScreen : display::Kind::kHeadless,
      .profile_folder = Profile(),
      .scene = options.scene,
      .repeatable = true,
  });
  RegisterContent();
  // The start-up gate waits for a master server. Its stand-in on a loopback address of this process's own answers
  // it, and not another test's, which may be busy or quitting.
  Configuration::Get().master_servers = {OwnLoopbackAddress()};
  Configuration::Get().game_server = OwnLoopbackAddress();
  // Runs after the addresses are set, so `prepare` can still replace them.
  if (options.prepare) options.prepare();
  application_->LoadFirstScene(kFirstScene);
}

void GameDriver::WaitForMenu() {
  const auto ready = [] {
    const MenuFocusManager* focus = MenuEsc::me ? MenuEsc::me->focusManager : nullptr;
    return focus && focus->curActive && !focus->IsCovered() && nTime::Ms() > Radurido::me()->ui.lastTimeShow;
  };
  if (!RunUntil(ready, 10min)) throw std::runtime_error("The main menu has not opened");
}

// `needSelectWhere` is cleared before the menu is told to go back to the game. Play counts as
// begun when both the loading screen and the menu are gone, the first user controls an actor and
// time is not stopped.
void GameDriver::EnterStreet() {
  WaitForMenu();
  MenuEsc::needSelectWhere = false;
  MenuEsc::me->BackToGame();
  const auto playing = [] {
    const Ref<InputControl> user = InputControl::GetFirstUser();
    return !Loading::me && !MenuEsc::me && user && user->current && timing::TimeScale() > 0;
  };
  if (!RunUntil(playing, 10min)) throw std::runtime_error("The street has not loaded");
}

// The application goes first, while its clocks are still in place. A second call does no harm: a
// test's teardown and the destructor both make one.
void GameDriver::Quit() {
  application_.reset();
  process::SetAddressOpener({});
  timing::SetRealTimeSource({});
  timing::SetWorkClockSource({});
}

void GameDriver::RunFrames(int count) {
  if (!application_) throw std::logic_error("The game is not running");
  // With `frames_per_picture_` at 3, frames 3, 6 and 9 are drawn. Frames are counted for this only
  // with graphics and a value above 0.
  for (int i = 0; i < count; ++i) {
    AdvanceClock();
    // Headless, a picture costs nothing, and the frame-rate meters count them.
    const bool draws = !display::HasGraphics() || (frames_per_picture_ > 0 && ++frames_run_ % frames_per_picture_ == 0);
    draws ? application_->StepAndDraw() : application_->Step();
  }
}

void GameDriver::Run(Duration time) { RunFrames(FramesIn(time)); }

// The limit is game time, not real time: 30 s are 1800 frames. The condition is tested once more
// after the last of them, and a limit of zero still tests it once.
bool GameDriver::RunUntil(const std::function<bool()>& condition, Duration limit) {
  for (int left = FramesIn(limit); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

void GameDriver::DrawFrame() { SavePicture({}); }

void GameDriver::RunSlowPicture(int logic_frames) {
  // The clock leaps over all the steps at once: with 3 logic frames, one picture covers 1/20 s.
  virtual_time = timing::UnscaledTime() + timing::kPhysicsStep * static_cast<float>(logic_frames);
  application_->StepAndDraw({}, logic_frames);
}

void GameDriver::SavePicture(const std::filesystem::path& file) {
  if (!application_ || !display::HasGraphics()) throw std::logic_error("Boot with `graphics` to draw");
  AdvanceClock();
  application_->StepAndDraw(file);
}

void GameDriver::Press(Key key) { input::feed::SetKey(key, true); }
void GameDriver::Release(Key key) { input::feed::SetKey(key, false); }
void GameDriver::Type(std::string_view text) { input::feed::Type(text); }
void GameDriver::MoveMouseTo(Vec2 position) { MoveMouseBy(position - mouse_); }
void GameDriver::TurnWheel(float notches) { input::feed::TurnWheel(notches); }

// The position stops at the screen's edge but the motion is passed on whole. From x = 1270 on a
// screen 1280 wide, a motion of 50 gives position 1280 and motion 50, so looking around goes on at
// the edge.
void GameDriver::MoveMouseBy(Vec2 motion) {
  mouse_ = Min(Max(mouse_ + motion, Vec2::kZero), display::Size());
  input::feed::MoveMouse(mouse_, motion);
}

void GameDriver::Tap(Key key) { Hold(key, Duration(timing::kPhysicsStep)); }

// The last frame lets the game see the release; without it, a `Press` straight afterwards would
// hide it.
void GameDriver::Hold(Key key, Duration time) {
  Press(key);
  Run(time);
  Release(key);
  RunFrames();
}

void GameDriver::Click(Vec2 position, Key button) {
  MoveMouseTo(position);
  RunFrames();
  Tap(button);
}

// Corners 0 and 2 lie diagonally opposite, which is enough to span the rectangle.
Rect GameDriver::OnScreen(const UiRect& rect) {
  const auto corners = rect.WorldCorners();
  return Rect::FromCorners(corners[0].XY(), corners[2].XY());
}

Vec2 GameDriver::PointOf(const UiRect& rect, Vec2 share) {
  const Rect area = OnScreen(rect);
  return area.Low() + Scale(area.Size(), share);
}

Vec2 GameDriver::PointOf(const SceneObject& object, Vec2 share) { return PointOf(*object.Get<UiRect>(), share); }

}  // namespace kestro
