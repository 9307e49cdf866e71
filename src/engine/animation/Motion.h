#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"

namespace kestro {

/// A clip as evenly spaced whole poses, which need no search to play. A phase runs from 0 to 1 over the clip.
class SampledClip {
 public:
  explicit SampledClip(const AnimationClip& clip);

  float Length() const { return length_; }
  const std::vector<AnimationClip::Event>& Events() const { return events_; }
  Pose PoseAt(float phase) const;
  /// How far the root has come; beyond phase 1 it counts whole repetitions.
  Vec3 TravelAt(float phase) const;

 private:
  /// The frame before `phase`, and the way from it to the next.
  std::pair<size_t, float> Locate(float phase) const;

  float length_;
  std::vector<Pose> poses_;
  std::vector<Vec3> travel_;
  std::vector<AnimationClip::Event> events_;
};

/// A parameter of an `AnimatorGraph`, by its place in the graph's list.
enum class ParameterId {};

struct WeightedClip {
  const SampledClip* clip;
  float weight;
};

/// What a state plays: nothing, one clip, or a blend of motions. The clips of a blend keep one phase.
class Motion {
 public:
  /// Lets the pose of the layers below through.
  Motion() = default;
  Motion(const AnimationClip& clip) : clip_(std::make_shared<SampledClip>(clip)) {}

  /// Blends the two motions whose values enclose the parameter's.
  static Motion Along(ParameterId parameter, std::vector<std::pair<float, Motion>> motions);
  /// Blends the motions whose points lie around the point (x, y).
  static Motion Across(ParameterId x, ParameterId y, std::vector<std::pair<Vec2, Motion>> motions);

  /// Appends the clips that count for these parameter values; their weights add up to `weight`.
  void Weigh(const std::vector<float>& parameters, float weight, std::vector<WeightedClip>& clips) const;

 private:
  void WeighAlong(const std::vector<float>& parameters, float weight, std::vector<WeightedClip>& clips) const;
  void WeighAcross(const std::vector<float>& parameters, float weight, std::vector<WeightedClip>& clips) const;
  /// 1 at the child's own point, falling to 0 on the way to any other.
  float Influence(size_t child, Vec2 point) const;

  std::shared_ptr<const SampledClip> clip_;
  std::vector<ParameterId> axes_;
  std::vector<Vec2> points_;
  std::vector<Motion> children_;
};

}  // namespace kestro
