#include "content/bake/people/clips/Timeline.h"

#include <bit>

namespace kestro::bake {
namespace {

using Channels = std::array<float, sizeof(Stance) / sizeof(float)>;

/// A hand that is not pinned gets its own place as its pin, so that the way to a pinned key is straight.
Channels ChannelsOf(Stance stance) {
  const PerBone<Placement> body = stance.Place();
  for (const Side side : kBothSides) {
    if (stance.arms[side].pinned == 0) stance.arms[side].pin = body[OnSide(HumanBone::kLeftHand, side)].position;
  }
  return std::bit_cast<Channels>(stance);
}

/// Level at the ends and wherever the values turn round or rest.
void SetSlopes(std::vector<Curve::Key>& keys) {
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    const float before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    const float after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    keys[i].in_slope = keys[i].out_slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
}

}  // namespace

Performance Timeline::Perform(std::string name) const {
  std::vector<std::vector<Curve::Key>> channels(std::tuple_size_v<Channels>);
  for (const auto& [time, stance] : keys_) {
    const Channels values = ChannelsOf(stance);
    for (size_t i = 0; i < values.size(); ++i) channels[i].push_back({time, values[i]});
  }
  std::vector<Curve> curves;
  for (std::vector<Curve::Key>& keys : channels) {
    SetSlopes(keys);
    curves.emplace_back(keys);
  }

  return {std::move(name), keys_.back().first, [curves](float time) {
            Channels values;
            for (size_t i = 0; i < values.size(); ++i) values[i] = curves[i].Evaluate(time);
            return std::bit_cast<Stance>(values);
          }};
}

}  // namespace kestro::bake
