#pragma once

#include <functional>
#include <vector>

#include "content/bake/people/Atlas.h"
#include "content/bake/toolkit/MeshBuilder.h"
#include "engine/animation/HumanBone.h"

namespace kestro::bake {

enum class Detail { kNear, kFar };

/// A level slice of a body part (m).
struct Ring {
  float y;
  float half_width;
  float front;  ///< From the centre forwards,
  float back;   ///< and backwards.
  Vec2 centre = {};
  bool far = false;  ///< The far mesh has it too.

  /// The point in a direction from the centre, in degrees from +z towards +x; `squareness` 0 makes it an ellipse.
  Vec3 At(float degrees, float squareness = 0) const;
};

/// The slice at any height of rings that are listed from the bottom up.
Ring RingAt(const std::vector<Ring>& rings, float y);

/// A closed skin over `rows` loops of `sides` points, from the bottom up, mapped into a panel.
MeshBuilder Skin(int rows, int sides, const Panel& panel, const std::function<Vec3(int row, float degrees)>& point);

/// The skin over rings. The far mesh has only its own rings, and half of the sides.
MeshBuilder Tube(std::vector<Ring> rings, int sides, const Panel& panel, Detail detail, float squareness = 0);

/// Removes the ends of a tube whose ends are hidden.
MeshBuilder Opened(MeshBuilder tube);

/// Where one bone of a chain hands over to the one above it.
struct Joint {
  HumanBone above;
  float y;
  float blend;  ///< Half the height over which the two share the skin (m).
};
/// The weights at a height in a chain that is listed from the bottom up.
std::vector<MeshBuilder::BoneWeight> ChainWeights(float y, HumanBone lowest, std::initializer_list<Joint> joints);

/// A part of the right side together with its image on the left, which follows the left bones.
MeshBuilder OnBothSides(const MeshBuilder& right);

}  // namespace kestro::bake
