/*
 * Fades a car's horn in and out and stops it once it is silent. SetEnableHorn starts the source
 * and wakes the component; FrameStep then moves the volume, and CheckNeedUpdate disables the
 * component after the horn has stopped.
 */
#include "game/vehicles/sound/CarSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/core/time/nTime.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/CarData.h"

namespace kestro {
namespace {

constexpr float kSilent = 0.01f;

}  // namespace

void CarSound::WhenCreated() {
  car = Object().GetAbove<CarControl>();
  CheckNeedUpdate();
}

void CarSound::SetEnableHorn(bool on) {
  // The exchange returns the former state, so a repeated press or release does nothing.
  if (std::exchange(hornEnabled, on) == on) return;
  if (on && !horn) CreateHorn();
  if (on && horn && !horn->IsPlaying()) horn->Play();
  CheckNeedUpdate();
}

void CarSound::CreateHorn() {
  const Ref<SceneObject> model = CarData::me ? CarData::me->GetHorn(hornType) : nullptr;
  // Without a model the horn stays null, and the next press tries again.
  if (!model) return;
  horn = model->Clone(&car->body->Object())->Get<AudioSource>();
  horn->SetVolume(0);
}

void CarSound::CarMovedToCache() {
  hornEnabled = false;
  if (!horn) return;
  horn->SetVolume(0);
  horn->Stop();
}

void CarSound::FrameStep() {
  constexpr float kRise = 0.2f, kFall = 0.3f;
  if (horn) {
    horn->SetVolume(horn->Volume() + (hornEnabled ? kRise : -kFall) * nTime::deltaTimeAlpha);
    if (!hornEnabled && horn->Volume() <= kSilent) horn->Stop();
  }
  CheckNeedUpdate();
}

void CarSound::CheckNeedUpdate() { SetEnabled(horn && (hornEnabled || horn->IsPlaying())); }

}  // namespace kestro
