#include "content/templates/city/ObjectTemplate.h"

#include "content/bake/city/ObjectTypes.h"
#include "content/templates/Surfaces.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Layers.h"

namespace kestro {
namespace {

using bake::ObjectType;
using Kind = ObjectType::Kind;
using Solid = ObjectType::Solid;

Collider* AddCollider(SceneObject& root, const ObjectType& type, const Model::Node& whole) {
  // On a slope, part of a building lies below its origin.
  const float depth = type.kind == Kind::kBuilding ? 3 : 0;
  const Vec3 centre = Vec3::kUp * ((type.size.y - depth) / 2);
  switch (type.solid) {
    case Solid::kBox:
      return &root.Add<BoxCollider>(type.size + Vec3::kUp * depth, centre);
    case Solid::kPost:
      return &root.Add<CapsuleCollider>(type.size.x / 2, type.size.y, centre);
    case Solid::kMesh:
      return &root.Add<MeshCollider>(whole.mesh);
    case Solid::kNone:
      break;
  }
  return nullptr;
}

}  // namespace

void BuildCityObject(SceneObject& root, const ObjectType& type) {
  if (type.kind == Kind::kDecal) return;
  const Model& model = assets::RequireModel(type.ModelPath());
  const Model::Node& whole = model.RequireNode("Whole");
  root.SetLayer(type.Breaks() ? layers::kDefault : layers::kStatic);
  root.Add<MeshRenderer>(whole.mesh, whole.materials);
  if (Collider* collider = AddCollider(root, type, whole))
    collider->SetSurface(SurfaceNamed(type.Breaks() ? "Metal" : "Paving"));
}

}  // namespace kestro
