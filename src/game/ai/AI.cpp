/*
 * Turns behaviours on and off by adding and destroying components on the controller's own object.
 * The Init methods go through SwitchTo, which clears all three slots before it fills one, and that
 * order keeps two behaviours from pressing the same buttons.
 */
#include "game/ai/AI.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI_Car_Traffic.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/ai/AI_Race.h"

namespace kestro {

namespace {

/// It is destroyed at the end of the frame, and must not press anything until then.
template <class Mode>
void Dismiss(Ref<Mode>& slot) {
  // The slot is emptied first, so the hub already reports the behaviour as off while it is being
  // disabled and destroyed.
  const Ref<Mode> mode = std::exchange(slot, nullptr);
  if (!mode) return;
  mode->SetEnabled(false);
  mode->Destroy();
}

}  // namespace

void AI::WhenCreated() { input = Object().Get<InputControl>(); }

const AI_TrassaBlocks* AI::GetBlocks() const {
  if (car_traffic) return car_traffic->blocks.get();
  return human_traffic ? human_traffic->blocks.get() : nullptr;
}

Ref<AI_Trassa> AI::GetTrassa() const { return racing ? racing->trassa : Ref<AI_Trassa>(); }
bool AI::HasTrassa() const { return !!GetTrassa(); }

template <class Mode>
Mode& AI::SwitchTo(Ref<Mode>& mode) {
  if (!mode) {
    DeInitAll();
    mode = Object().Add<Mode>();
  }
  return *mode;
}

AI_Car_Traffic& AI::InitAiCarTraffic() { return SwitchTo(car_traffic); }
AI_Race& AI::InitAIRace() { return SwitchTo(racing); }

AI_Human_Traffic& AI::InitAiHumanTraffic() {
  // Only a pedestrian who is already on needs this; a new component starts out on the routes.
  if (human_traffic) human_traffic->ResetAll();
  return SwitchTo(human_traffic);
}

void AI::DeInitRacing() { Dismiss(racing); }

void AI::DeInitAll() {
  DeInitRacing();
  Dismiss(car_traffic);
  Dismiss(human_traffic);
}

void AI::CurrentChanged(Control* wasControl) {
  if (!Object().IsActiveInScene()) return;  // The controller is being destroyed.
  if (human_traffic) human_traffic->CurrentChanged();
  if (car_traffic) car_traffic->CurrentChanged();
  if (racing) racing->CurrentChanged(wasControl);
}

}  // namespace kestro
