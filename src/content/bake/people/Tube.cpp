/*
 * Turns stacks of level rings into closed, textured skins and computes bone weights for them.
 * `Tube` thins the rings for the far mesh and hands `Skin` a function that yields each point;
 * `Skin` lays the points out row by row, joins neighbours into walls and closes both ends. `sides`
 * must be even, since the ends are built from mirrored halves.
 */
#include "content/bake/people/Tube.h"

#include <algorithm>

namespace kestro::bake {

Vec3 Ring::At(float degrees, float squareness) const {
  const float across = std::sin(degrees * kDegToRad), ahead = std::cos(degrees * kDegToRad);
  // The swell peaks on the diagonals and vanishes straight ahead and sideways. With squareness 1,
  // the point at 45 degrees on a circle of 0.1 moves from 0.071 to 0.085 along both axes.
  const float swell = 1 + squareness * Square(2 * across * ahead) * 0.2f;
  return {centre.x + across * half_width * swell, y, centre.y + ahead * (ahead > 0 ? front : back) * swell};
}

Ring RingAt(const std::vector<Ring>& rings, float y) {
  // The clamp leaves a ring on either side even for a height beyond the ends, so the list needs at
  // least two rings.
  const auto above = std::clamp(std::ranges::upper_bound(rings, y, {}, &Ring::y), rings.begin() + 1, rings.end() - 1);
  const Ring &low = above[-1], &high = *above;
  const float way = InverseLerp(low.y, high.y, y);
  return {y, Lerp(low.half_width, high.half_width, way), Lerp(low.front, high.front, way),
          Lerp(low.back, high.back, way), Lerp(low.centre, high.centre, way)};
}

MeshBuilder Skin(int rows, int sides, const Panel& panel, const std::function<Vec3(int, float)>& point) {
  MeshBuilder mesh;
  for (int row = 0; row < rows; ++row) {
    for (int side = 0; side < sides; ++side) {
      const float degrees = 360.f * side / sides;
      const Vec3 position = point(row, degrees);
      mesh.AddVertex({.position = position, .uv = panel.Uv(degrees, position.y)});
    }
  }
  const auto at = [&](int row, int side) { return static_cast<uint32_t>(row * sides + (side + sides) % sides); };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int side = 0; side < sides; ++side) {
      const uint32_t quad[] = {at(row, side + 1), at(row + 1, side + 1), at(row + 1, side), at(row, side)};
      // The diagonals of the two halves mirror each other, as the texture does.
      const int first = side * 2 < sides ? 0 : 1;
      mesh.AddTriangle(quad[first], quad[first + 1], quad[first + 2]);
      mesh.AddTriangle(quad[first], quad[first + 2], quad[(first + 3) % 4]);
    }
  }
  // The ends are closed by strips from front to back.
  for (int side = 0; side < sides / 2; ++side) {
    for (const int row : {0, rows - 1}) {
      const auto add = [&](int a, int b, int c) {
        // The bottom end swaps two corners, so that it faces the opposite way to the top. A
        // negative side is the mirror image of the positive one, as `at` wraps it round.
        mesh.AddTriangle(at(row, a), at(row, row ? b : c), at(row, row ? c : b));
      };
      if (side > 0) add(-side, side, side + 1);
      if (side + 1 < sides / 2) add(-side, side + 1, -side - 1);
    }
  }
  return mesh;
}

MeshBuilder Tube(std::vector<Ring> rings, int sides, const Panel& panel, Detail detail, float squareness) {
  if (detail == Detail::kFar) {
    std::erase_if(rings, [](const Ring& ring) { return !ring.far; });
    // Half the sides, rounded down to an even number but at least 4: 12 becomes 6, and 10 becomes
    // 4.
    sides = std::max(4, sides / 4 * 2);
  }
  // Fewer sides enclose less: make up for it, so that the levels are equally stout.
  const float swell = detail == Detail::kFar ? 1 + 0.6f / sides : 1;
  return Skin(static_cast<int>(rings.size()), sides, panel, [&](int row, float degrees) {
    const Ring& ring = rings[row];
    return LerpUnclamped(FromXZ(ring.centre, ring.y), ring.At(degrees, squareness), swell);
  });
}

MeshBuilder Opened(MeshBuilder tube) {
  tube.Extract([&](const Triangle& face) { return std::abs(tube.FaceNormal(face).y) > 0.999f; });
  return tube;
}

std::vector<MeshBuilder::BoneWeight> ChainWeights(float y, HumanBone lowest, std::initializer_list<Joint> joints) {
  std::vector<MeshBuilder::BoneWeight> weights = {{static_cast<int>(lowest), 1}};
  for (const Joint& joint : joints) {
    const float share = SmoothStep(InverseLerp(joint.y - joint.blend, joint.y + joint.blend, y));
    // Scaling all the earlier weights keeps the sum at 1: shares of 0.5 and then 0.25 end as
    // 0.375, 0.375 and 0.25.
    for (MeshBuilder::BoneWeight& below : weights) below.weight *= 1 - share;
    weights.push_back({static_cast<int>(joint.above), share});
  }
  return weights;
}

MeshBuilder OnBothSides(const MeshBuilder& right) {
  MeshBuilder both = right;
  both.Resize({-1, 1, 1});
  for (Vertex& vertex : both.vertices) {
    for (uint8_t& bone : vertex.bones) bone = static_cast<uint8_t>(kHumanBones[bone].opposite);
  }
  return both.Add(right);
}

}  // namespace kestro::bake
