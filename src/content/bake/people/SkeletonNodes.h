#pragma once

#include "content/bake/people/Skeleton.h"
#include "content/bake/toolkit/ModelFile.h"

namespace kestro::bake {

/// Adds the bones, with the arms `narrower` metres closer to the body, and returns their nodes in bone order.
inline std::vector<int> AddSkeletonNodes(ModelFile& file, float narrower = 0) {
  std::vector<int> nodes;
  for (int bone = 0; bone < kHumanBoneCount; ++bone) {
    const HumanBoneInfo& info = kHumanBones[bone];
    Vec3 offset = skeleton::OffsetFromParent(bone);
    if (info.name.ends_with("UpperArm")) offset.x -= Sign(offset.x) * narrower;
    nodes.push_back(
        file.AddNode(std::string(info.name), info.parent < 0 ? ModelFile::kNoParent : nodes[info.parent], offset));
  }
  return nodes;
}

}  // namespace kestro::bake
