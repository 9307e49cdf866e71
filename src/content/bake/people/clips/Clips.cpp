/*
 * Bakes each performance, a function from time to stance, into keyframes of one model file.
 * MakeClipFile gathers the performances, adds the skeleton's nodes and one for root motion, then
 * samples every performance into a clip. The pose goes into the bones' tracks, while the travel
 * goes into the root's.
 */
#include "content/bake/people/clips/Clips.h"

#include "content/bake/people/SkeletonNodes.h"
#include "content/bake/toolkit/ModelFile.h"

namespace kestro::bake {
namespace {

constexpr float kFrameRate = 40;
/// So that the shortest clips, a gun's recoil, keep their shape.
constexpr int kFewestFrames = 8;
/// Long clips are slow ones.
constexpr int kMostFrames = 90;

ClipSpec Sample(const Performance& performance, const std::vector<int>& bone_nodes, int root_node) {
  ClipSpec clip{.name = performance.name};
  for (const int node : bone_nodes) clip.tracks.push_back({.node = node});
  // Stays last, since `back()` below is taken for the root's track.
  clip.tracks.push_back({.node = root_node});

  // A clip of 0.5 s gets 20 steps, one of 8 s is held to 90. The loop includes both ends, so there
  // is one key more than steps.
  const int frames = ClampInt(CeilToInt(performance.length * kFrameRate), kFewestFrames, kMostFrames);
  for (int frame = 0; frame <= frames; ++frame) {
    const float time = performance.length * frame / frames;
    const Stance stance = performance.stance_at(time);
    const Pose pose = stance.ToPose();
    for (TrackSpec& track : clip.tracks) track.times.push_back(time);
    for (int bone = 0; bone < kHumanBoneCount; ++bone) clip.tracks[bone].rotations.push_back(pose.rotations[bone]);
    clip.tracks.front().positions.push_back(pose.hips);
    clip.tracks.back().positions.push_back(stance.root);
  }
  for (const auto& [time, name] : performance.events) clip.events.push_back({time, name});
  return clip;
}

}  // namespace

ModelFile MakeClipFile() {
  Performances performances;
  for (const auto add : {AddGaits, AddFootClips, AddCarClips, AddWeaponClips, AddAttacks}) add(performances);

  ModelFile file;
  const std::vector<int> bone_nodes = AddSkeletonNodes(file);
  const int root_node = file.AddNode(std::string(kRootMotionNode));
  for (const Performance& performance : performances) file.clips.push_back(Sample(performance, bone_nodes, root_node));
  return file;
}

}  // namespace kestro::bake
