#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class WalkableArea;

/// Bakes small navigation meshes where they are needed, at most one for each owner. The city has none in advance.
class NavMeshManager : public Component {
 public:
  struct NavMeshWithOwner {
    Ref<SceneObject> Owner;
    Ref<WalkableArea> MeshSurface;
  };

  Ref<SceneObject> _plane;  ///< An inactive floor of one square metre, on the navigation layer.
  std::vector<NavMeshWithOwner> _navMeshesWithOwners;

  static Ref<NavMeshManager> Instance();

  /// How far a mesh reaches either side of its middle unless asked otherwise (m).
  static constexpr float kReach = 10;

  /// Unless any mesh is near `pos` already, bakes one around it in place of the owner's last, reaching `reach` metres
  /// either side of it.
  void CreateNavMesh(Vec3 pos, SceneObject& owner, float reach = kReach);
  bool IsHaveNavMesh(Vec3 position) const;
  void ClearNavMesh(SceneObject& owner);
  /// The corners of the shortest way, both ends included; none when there is no way.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

  void WhenEnabled() override { _instance = this; }

 private:
  static inline Ref<NavMeshManager> _instance;
};

}  // namespace kestro
