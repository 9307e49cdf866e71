/*
 * Checks every few frames how far the camera has strayed on the ground plan, and publishes the
 * offsets as statics for the conversions.
 */
#include "game/core/components/OffsetManager.h"

#include "game/actors/camera/FlyCamera.h"
#include "game/actors/camera/hCamera.h"
#include "game/startup/Platform.h"

namespace kestro {

namespace {

// Sets all five statics together so that the two directions stay exact opposites: an offset of
// (-600, 0, 20) gives a `globalAdd` of (600, 0, -20).
void Publish(Vec3 offset) {
  OffsetManager::curOffset = OffsetManager::globalToLocalAdd = offset;
  OffsetManager::globalAdd = -offset;
  OffsetManager::globalToLocalAdd2 = offset.XZ();
  OffsetManager::globalAdd2 = -offset.XZ();
}

}  // namespace

void OffsetManager::SetOffset(Vec3 set) {
  LogInfo("New Offset ({}, {}, {})", set.x, set.y, set.z);
  Publish({-set.x, curOffset.y, -set.z});
  throw std::logic_error("Imp offset manager");
}

void OffsetManager::WhenCreated() {
  if (Platform::isEditor()) return;
  useIt = false;
  SetEnabled(false);
}

void OffsetManager::FrameStep() {
  constexpr int kFramesBetweenChecks = 5;
  // Starting from 10, the first check falls on the tenth call, later ones on every fifth.
  if (!useIt || --skipSount > 0) return;
  skipSount = kFramesBetweenChecks;
  if (FlyCamera::me) return;
  curCamPos = hCamera::firstCamPos.XZ();
  if (curCamPos.Length() > upDist) SetOffset(hCamera::firstCamPos);
}

// Statics outlive the component, so they are zeroed here.
void OffsetManager::WhenDestroyed() { Publish({}); }

}  // namespace kestro
