#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

/// Bakes small navigation meshes where they are needed.
// TODO(navigation): the meshes and the search; until then a character walks straight at a car's door.
class NavMeshManager : public Component {
 public:
  static Ref<NavMeshManager> Instance() { return {}; }
  void CreateNavMesh(Vec3 /*position*/, SceneObject& /*owner*/) {}
  void ClearNavMesh(SceneObject& /*owner*/) {}
  /// The corners of the shortest way, both ends included; none when there is no way.
  std::vector<Vec3> FindPath(Vec3 /*from*/, Vec3 /*to*/) const { return {}; }
};

}  // namespace kestro
