/*
 * Tests a ray against the mesh's triangles in world space, and keeps the part listed in the
 * `Control` above it while it exists. A solid part lowers `curDist` to its nearest triangle; a
 * window only notes the glass hit in the result and lets the ray go on.
 */
#include "game/weapons/shots/WeaponeCollisionMesh.h"

#include "engine/render/Mesh.h"
#include "game/actors/Control.h"
#include "game/core/help/nHelpGeometry.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/physics/hPhysics.h"
#include "game/vehicles/damage/CarWindow.h"

namespace kestro {

void WeaponeCollisionMesh::WhenCreated() {
  window = Object().Get<CarWindow>();
  // Returns before the part is listed, because `ProcessShot` uses `mesh` without a check.
  if (!mesh) return LogError("WeaponeCollisionMesh Mesh == null, need set mesh, name: {}", Name());
  control = Object().GetAbove<Control>();
  if (control) control->weaponeCollisonMeshes.push_back(this);
}

void WeaponeCollisionMesh::WhenDestroyed() {
  if (control) nHelp::RemoveFast(control->weaponeCollisonMeshes, this);
}

bool WeaponeCollisionMesh::ProcessShot(const Ray& ray, float& curDist, hPhysics::RayShotResult& shot) {
  const Mat4& to_world = Object().LocalToWorld();
  const MeshData& data = mesh->Geometry();
  bool stopped = false;
  for (const std::vector<uint32_t>& indices : data.submeshes) {
    const auto corner = [&](size_t i) { return to_world.TransformPoint(data.positions[indices[i]]); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
      float distance = 0;
      // `curDist` shrinks as the loop goes: from 50, a triangle at 12 lowers it to 12, one at 20
      // is then skipped, and one at 9 lowers it again.
      if (!nHelp::isIntersects(ray, a, b, c, distance) || distance > curDist) continue;
      if (window) {
        // The first triangle met settles a window. Both exits return false and leave `curDist`
        // alone, so whatever lies behind can still be hit; if `ShotIt` refuses, no decal is noted.
        if (!window->ShotIt()) return false;
        shot.needCreateGlassDecal = window;
        shot.glassDecalPos = ray.At(distance);
        shot.glassDecalNormal = Plane::Through(a, b, c).normal;
        shot.phMatGlass = phMat;
        return false;
      }
      curDist = distance;
      stopped = true;
    }
  }
  return stopped;
}

}  // namespace kestro
