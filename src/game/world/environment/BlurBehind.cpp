/*
 * Keeps a list of enabled markers and switches the registered blur effects by whichever marker was
 * enabled last. Markers add and remove themselves, then make the effects decide again. An effect
 * also decides once on creation, which covers markers enabled before it.
 */
#include "game/world/environment/BlurBehind.h"

#include "game/core/input/hCursor.h"
#include "game/ui/wheels/WeaponeSelect.h"

namespace kestro {

void BlurBehindMarker::WhenEnabled() {
  BlurBehind::requaredOrDisable.push_back(this);
  BlurBehind::CheckForEnableAll();
}

void BlurBehindMarker::WhenDisabled() {
  std::erase(BlurBehind::requaredOrDisable, Ref<BlurBehindMarker>(this));
  BlurBehind::CheckForEnableAll();
}

void BlurBehind::CheckForEnableAll() {
  for (const Ref<BlurBehind>& effect : arr) effect->CheckNeeded();
}

void BlurBehind::CheckNeeded() {
  bool wanted = false;
  lastAddedDisabler_RenderSettings = false;
  // The last marker wins because each pass overwrites `wanted`; the static flag, once set, stays
  // set for a disabler anywhere in the list.
  for (const BlurBehindMarker* marker : requaredOrDisable) {
    wanted = !dynamic_cast<const BlurBehindDisabler*>(marker);
    if (!wanted) lastAddedDisabler_RenderSettings = true;
  }
  SetEnabled(wanted);
}

float BlurBehind::GetUseRadius() const {
  constexpr float kWheelShare = 0.4f;
  return WeaponeSelect::isStartSelect ? radius * kWheelShare : radius;
}

void BlurBehind::WhenCreated() {
  arr.push_back(this);
  CheckNeeded();
}

void BlurBehind::WhenDisabled() {
  BackgroundBlur::WhenDisabled();
  hCursor::CheckState();
}

void BlurBehind::WhenDestroyed() { std::erase(arr, Ref<BlurBehind>(this)); }

}  // namespace kestro
