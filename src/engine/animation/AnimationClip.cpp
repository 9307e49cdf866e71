/*
 * Samples a clip's keys at a given time and finds a node's track by its name.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace kestro {
namespace {

template <class T>
T ValueAt(const AnimationClip::Keys<T>& keys, float time, T without_keys) {
  // A time without a value, or the reverse, is ignored.
  const size_t count = std::min(keys.times.size(), keys.values.size());
  if (count == 0) return without_keys;
  // Finds the first key later than `time`: with keys at 0, 1 and 2, a time of 1 gives index 2, so
  // the interpolation starts exactly on the key at 1.
  const size_t after = std::upper_bound(keys.times.begin(), keys.times.begin() + count, time) - keys.times.begin();
  if (after == 0) return keys.values[0];
  if (after == count) return keys.values[count - 1];
  return Lerp(keys.values[after - 1], keys.values[after], InverseLerp(keys.times[after - 1], keys.times[after], time));
}

}  // namespace

Vec3 AnimationClip::Track::PositionAt(float time, Vec3 without_keys) const {
  return ValueAt(position, time, without_keys);
}

Quat AnimationClip::Track::RotationAt(float time) const { return ValueAt(rotation, time, Quat::kIdentity); }

const AnimationClip::Track* AnimationClip::FindTrack(std::string_view node) const {
  const auto found = std::ranges::find(tracks, node, &Track::node);
  return found == tracks.end() ? nullptr : &*found;
}

}  // namespace kestro
