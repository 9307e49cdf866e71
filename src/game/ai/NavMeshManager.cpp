#include "game/ai/NavMeshManager.h"

#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Format.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/physics/hPhysics.h"

namespace kestro {

namespace {

constexpr float kBoxHeight = 4;

std::string Text(Vec3 v) { return Format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

}  // namespace

Ref<NavMeshManager> NavMeshManager::Instance() {
  if (!_instance) _instance = scene::Find<NavMeshManager>();
  return _instance;
}

void NavMeshManager::CreateNavMesh(Vec3 pos, SceneObject& owner, float reach) {
  if (IsHaveNavMesh(pos)) return;
  ClearNavMesh(owner);
  const Vec3 size{2 * reach, kBoxHeight, 2 * reach};

  // The floor lies on the ground under the car and not through its middle, where a knee-high hedge would be only a
  // step up from it.
  Vec3 floor = pos;
  if (const auto ground =
          physics::CastRay({pos, Vec3::kDown}, kBoxHeight / 2, {.layers = layers::Mask(layers::kStatic)}))
    floor = ground->point;
  const bool was_active = _plane->IsActive();
  _plane->SetActive(true);
  _plane->SetLocalScale(size);
  _plane->SetPosition(floor);

  SceneObject& holder = SceneObject::Create(Format("navmesh {} {}", Text(pos), Text(size)));
  holder.SetPosition(pos);
  WalkableArea& area = holder.Add<WalkableArea>();
  _navMeshesWithOwners.push_back({owner, area});
  // The street's own hedges, walls, fences and posts stand in the way too, or he would run on against them.
  area.Bake(size, layers::Mask(hPhysics::layerNavMesh), layers::kWorldMask);
  _plane->SetActive(was_active);
}

bool NavMeshManager::IsHaveNavMesh(Vec3 position) const {
  constexpr float kNear = 2;
  return navigation::NearestPoint(position, kNear).has_value();
}

void NavMeshManager::ClearNavMesh(SceneObject& owner) {
  std::erase_if(_navMeshesWithOwners, [&](const NavMeshWithOwner& record) {
    if (record.Owner != &owner) return false;
    if (record.MeshSurface) {
      record.MeshSurface->SetEnabled(false);  // It must not answer for the rest of this frame.
      record.MeshSurface->Object().Destroy();
    }
    return true;
  });
}

std::vector<Vec3> NavMeshManager::FindPath(Vec3 from, Vec3 to) const {
  constexpr float kReach = 5;  // One who sets out from beyond the mesh heads for its edge.
  return navigation::FindPath(from, to, kReach);
}

}  // namespace kestro
