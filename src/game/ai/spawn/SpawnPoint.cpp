/*
 * Decides when a place of the map gets its actor, while derived classes supply the distance band
 * and the spawning. `UpdateIt` moves `state` from `Unknow` to a verdict, to `Created` on success,
 * and back once the camera is far away.
 */
#include "game/ai/spawn/SpawnPoint.h"

#include <stdexcept>

#include "engine/platform/Format.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/math/mRandom.h"
#include "game/net/NetManager.h"
#include "game/world/environment/DayNight.h"

namespace kestro {

bool SpawnPoint::CheckSelectType(bool isChecked, SelectType selectType) {
  // With `Ignore`, a set flag is compared with `Only`, differs, and is rejected.
  return selectType != SelectType::Any && selectType != (isChecked ? SelectType::Only : SelectType::Ignore);
}

bool SpawnPoint::ignoreByTime() const { return time == (DayNight::isNowDay ? UseTime::Night_Only : UseTime::Day_Only); }

void SpawnPoint::RequireLength(std::span<const uint8_t> data, size_t length) {
  if (data.size() < length) {
    throw std::runtime_error(Format("A spawn point's record has {} bytes instead of {}", data.size(), length));
  }
}

void SpawnPoint::UpdateIt() {
  constexpr float kDecideWithin = 120, kForgetBeyond = 140;
  constexpr int kFramesOnline = 1000, kFramesOnceUsed = 5, kLeastFrames = 30;
  if (--skipCount >= 0) return;
  if (!NetManager::isSingleMode()) {
    skipCount = kFramesOnline;
    return;
  }
  const float distance = hCamera::GetMinDist(Object().Position());
  // At 55 m the next 85 calls are skipped.
  skipCount = state == State::Created ? kFramesOnceUsed : ToInt(distance) + kLeastFrames;

  // Between 120 and 140 m no verdict is made or forgotten, so a camera hovering at one limit does
  // not cause toss after toss.
  if (distance < kDecideWithin && state == State::Unknow) {
    state = !ignoreByTime() && mRandom::RangeBool() ? State::WillCreate : State::WillSkip;
  } else if (distance > kForgetBeyond) {
    state = State::Unknow;
  } else if (state == State::WillCreate && IsInBand(distance) && Spawn()) {
    state = State::Created;
  }
}

}  // namespace kestro
