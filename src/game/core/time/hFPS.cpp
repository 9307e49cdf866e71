/*
 * Measures the frame rate from the engine's running picture count and publishes it about once a
 * second, to the canvas text and, for an online client that is asked for it, to the server. The
 * counter is visible while the player's switch is on or any `FPS_must_be_visible` is enabled, and
 * a change to either runs `CheckOnVisible`. `FPS_ignore_limit` keeps a similar list and has the
 * target frame rate checked again after each change.
 */
#include "game/core/time/hFPS.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiText.h"
#include "engine/scene/Timing.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/core/time/nTime.h"
#include "game/net/NetInputControl.h"
#include "game/net/NetManager.h"
#include "game/online/NetChat.h"
#include "game/startup/settings/SettingsValues.h"

namespace kestro {

void hFPS::SetIsVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible && me) me->CheckOnVisible();
}

bool hFPS::isActualyVisible() { return visible_ || !FPS_must_be_visible::arr.empty(); }

void hFPS::CheckOnVisible() {
  if (!canvas) return;
  canvas->Object().SetActive(isActualyVisible());
  canvas->SetEnabled(isActualyVisible());
  hVR::UpToVr(*canvas, false);
}

void hFPS::WhenCreated() {
  me = this;
  counted_pictures_ = timing::PictureCount();
  hVR::ApplyNoZTestMat(Object());
  CheckOnVisible();
}

void hFPS::FrameStep() {
  fpsCount = static_cast<int>(timing::PictureCount() - counted_pictures_);
  const float now = nTime::Ms();
  if (now - lastFpsUp < 1000) return;
  lastFpsUp = now;
  // Moves the base up to the present count, so the next second starts from zero: base 1000 and
  // count 1060 give 60, and the base becomes 1060.
  counted_pictures_ += fpsCount;
  fpsValue = fpsCount;
  if (canvas->IsEnabled()) fps->text = std::to_string(fpsValue);
  ReportToServer();
}

void hFPS::ReportToServer() const {
  if (!NetManager::isOnlineClient() || !NetChat::me || !NetChat::me->needSendFps) return;
  const Ref<InputControl> user = InputControl::GetFirstUser();
  if (user && user->netInput) user->netInput->CallCmd_Fps(static_cast<uint8_t>(fpsValue));
}

void FPS_must_be_visible::WhenEnabled() {
  // The list has to change before the refresh, which reads it.
  arr.emplace_back(this);
  if (hFPS::me) hFPS::me->CheckOnVisible();
}

void FPS_must_be_visible::WhenDisabled() {
  std::erase(arr, this);
  if (hFPS::me) hFPS::me->CheckOnVisible();
}

void FPS_ignore_limit::WhenEnabled() {
  arr.emplace_back(this);
  SettingsValues::User::TargetFPS::CheckState();
}

void FPS_ignore_limit::WhenDisabled() {
  std::erase(arr, this);
  SettingsValues::User::TargetFPS::CheckState();
}

}  // namespace kestro
