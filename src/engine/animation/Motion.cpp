/*
 * Resamples clips into evenly spaced poses and root travel, and works out how much each clip of a
 * blend counts. The sampling happens once, in the constructor; playback then finds its two
 * neighbouring frames by arithmetic. A blend is a tree: `Weigh` walks down it, multiplies the
 * weights on the way and appends a pointer to each clip that it reaches with enough weight. Those
 * pointers are borrowed, so the clips must outlive the list.
 */
#include "engine/animation/Motion.h"

#include <algorithm>

namespace kestro {
namespace {

constexpr float kLeastFrameRate = 30;
constexpr float kShortestClip = 1e-3f;
/// Clips that count for less are not worth sampling.
constexpr float kLeastWeight = 1e-3f;

/// Evenly keyed clips keep exactly their own keys.
size_t FrameCountOf(const AnimationClip& clip) {
  // At least two frames, since `time_of` divides by the count less one and `Locate` needs a frame
  // with a successor.
  size_t count = std::max(2, FloorToInt(clip.length * kLeastFrameRate));
  for (const AnimationClip::Track& track : clip.tracks) {
    count = std::max({count, track.position.times.size(), track.rotation.times.size()});
  }
  return count;
}

}  // namespace

// `poses_` must stay declared before `travel_`, which takes its size from it.
SampledClip::SampledClip(const AnimationClip& clip)
    : length_(Max(clip.length, kShortestClip)),
      poses_(FrameCountOf(clip)),
      travel_(poses_.size()),
      events_(clip.events) {
  const auto time_of = [&](size_t frame) { return clip.length * frame / (poses_.size() - 1); };
  for (int bone = 0; bone < kHumanBoneCount; ++bone) {
    const AnimationClip::Track* track = clip.FindTrack(kHumanBones[bone].name);
    for (size_t frame = 0; track && frame < poses_.size(); ++frame) {
      poses_[frame].rotations[bone] = track->RotationAt(time_of(frame)).Normalized();
      if (kHumanBones[bone].parent < 0) poses_[frame].hips = track->PositionAt(time_of(frame));
    }
  }
  if (const AnimationClip::Track* root = clip.FindTrack(kRootMotionNode)) {
    for (size_t frame = 0; frame < travel_.size(); ++frame) {
      // Counted from the clip's start, so that `TravelAt` can chain repetitions without a jump.
      travel_[frame] = root->PositionAt(time_of(frame)) - root->PositionAt(0);
    }
  }
}

std::pair<size_t, float> SampledClip::Locate(float phase) const {
  const int last = static_cast<int>(poses_.size()) - 1;
  const float place = Clamp01(phase) * last;
  // With 31 frames, phase 1 gives place 30, frame 29 and way 1, so `frame + 1` stays inside.
  const int frame = ClampInt(ToInt(place), 0, last - 1);
  return {frame, place - frame};
}

Pose SampledClip::PoseAt(float phase) const {
  const auto [frame, way] = Locate(phase);
  Pose pose = poses_[frame];
  pose.BlendTowards(poses_[frame + 1], way);
  return pose;
}

Vec3 SampledClip::TravelAt(float phase) const {
  // Phase 2.25 is two whole travels plus that at 0.25; -0.25 is one travel back plus that at 0.75.
  const float repetitions = std::floor(phase);
  const auto [frame, way] = Locate(phase - repetitions);
  return travel_.back() * repetitions + LerpUnclamped(travel_[frame], travel_[frame + 1], way);
}

Motion Motion::Along(ParameterId parameter, std::vector<std::pair<float, Motion>> motions) {
  // `WeighAlong` finds its neighbours by binary search, which needs ascending values.
  std::ranges::sort(motions, {}, &std::pair<float, Motion>::first);
  Motion blend;
  blend.axes_ = {parameter};
  for (auto& [value, motion] : motions) {
    blend.points_.push_back({value, 0});
    blend.children_.push_back(std::move(motion));
  }
  return blend;
}

Motion Motion::Across(ParameterId x, ParameterId y, std::vector<std::pair<Vec2, Motion>> motions) {
  Motion blend;
  blend.axes_ = {x, y};
  for (auto& [point, motion] : motions) {
    blend.points_.push_back(point);
    blend.children_.push_back(std::move(motion));
  }
  return blend;
}

void Motion::Weigh(const std::vector<float>& parameters, float weight, std::vector<WeightedClip>& clips) const {
  // Tested again at each level, on the product so far. What is dropped is not shared out among the
  // others.
  if (weight < kLeastWeight) return;
  if (clip_) clips.push_back({clip_.get(), weight});
  if (children_.empty()) return;
  if (axes_.size() == 1) {
    WeighAlong(parameters, weight, clips);
  } else {
    WeighAcross(parameters, weight, clips);
  }
}

void Motion::WeighAlong(const std::vector<float>& parameters, float weight, std::vector<WeightedClip>& clips) const {
  const float value = parameters[static_cast<size_t>(axes_[0])];
  const size_t after = std::ranges::upper_bound(points_, value, {}, &Vec2::x) - points_.begin();
  // With points at 0, 2 and 6, the value 3 gives `low` 1, `high` 2 and shares of 0.75 and 0.25.
  // Beyond either end both indices name the same child.
  const size_t low = after == 0 ? 0 : after - 1;
  const size_t high = std::min(after, points_.size() - 1);
  const float way = InverseLerp(points_[low].x, points_[high].x, value);
  children_[low].Weigh(parameters, weight * (1 - way), clips);
  children_[high].Weigh(parameters, weight * way, clips);
}

void Motion::WeighAcross(const std::vector<float>& parameters, float weight, std::vector<WeightedClip>& clips) const {
  const Vec2 point{parameters[static_cast<size_t>(axes_[0])], parameters[static_cast<size_t>(axes_[1])]};
  float total = 0;
  // The child nearest to the point has an influence of at least 0.5, which keeps `total` from
  // being zero.
  for (size_t child = 0; child < children_.size(); ++child) total += Influence(child, point);
  for (size_t child = 0; child < children_.size(); ++child) {
    children_[child].Weigh(parameters, weight * Influence(child, point) / total, clips);
  }
}

float Motion::Influence(size_t child, Vec2 point) const {
  float influence = 1;
  for (const Vec2 other : points_) {
    const Vec2 way = other - points_[child];
    // Skipping a zero `way` passes over the child itself and also avoids a division by zero for
    // two children at one point, which then share equally.
    if (way != Vec2::kZero) influence = Min(influence, 1 - Dot(point - points_[child], way) / way.LengthSquared());
  }
  return Max(influence, 0);
}

}  // namespace kestro
