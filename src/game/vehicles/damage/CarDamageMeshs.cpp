/*
 * Sorts the vertices of a car's meshes into a grid of 3 by 5 boxes, and colours and moves those
 * near a hit. `Diformation` accepts one hit at a time and queues the vertex groups of the boxes
 * that it touches. `FrameStep` runs `Deform` on them until the shared budget is spent, over
 * several frames if need be, and submits the changed meshes once the queue is empty. `Init` has to
 * come before `Add`, and `Add` before `RemoveNotUsedBoxes`.
 */
#include "game/vehicles/damage/CarDamageMeshs.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDamage.h"

namespace kestro {
namespace {

using CarDamageType = CarDamageMeshs::CarDamageType;

/// Moves a colour channel by a share of its range, as far as it goes.
void AddValue(uint8_t& to, float val) { to = static_cast<uint8_t>(ClampInt(to + ToInt(val * 255), 0, 255)); }

/// Colours a vertex that is `distance` from a hit, and returns how deep the hit dents it (m).
float Mark(Color8& color, float distance, float amount, CarDamageType type) {
  constexpr float kBulletReach = 0.5f, kScorchReach = 1.5f;
  if (type == CarDamageType::cdt_Bullet) {
    // At 0.25 m from the bullet, blue rises by half its range. The 0 returned below means that a
    // bullet colours vertices without moving them.
    if (distance < kBulletReach) AddValue(color.b, 1 - distance / kBulletReach);
    return 0;
  }
  // Takes away as much blue as it adds green, so scorching covers bullet marks.
  const auto scorch = [&](float share) {
    AddValue(color.b, -share);
    AddValue(color.g, share);
  };
  if (type == CarDamageType::cdt_Mine && distance < kScorchReach) scorch(1 - distance / kScorchReach);
  // A mine has already scorched out to 1.5 m by now, but dents end at 1 m.
  if (distance >= 1) return 0;

  // A rocket's strength of 3000 arrives here as 300, so at 0.5 m the blow is 0.5 * 300 * 0.01 =
  // 1.5. It may pass 1, since `AddValue` clamps the colour.
  const float blow = (1 - distance) * amount * 0.01f;
  if (type == CarDamageType::cdt_Collision) AddValue(color.r, blow);
  if (type == CarDamageType::cdt_Roket) {
    // The amount is negative: at 0.25 m the rocket wipes three quarters of the range off the red.
    AddValue(color.r, distance - 1);
    scorch(1 - distance);
  }
  const float excess = blow - 0.9f * color.a / 255;  // Crumpled metal gives less.
  AddValue(color.a, blow);
  return excess > 0.001f ? excess * 0.1f : 0;
}

/// The grid's row or column of a point `u` boxes from the middle. It rounds down, and an exact negative whole number
/// one further: -1 is row -2.
int GridIndex(float u) { return u >= 0 ? ToInt(u) : ToInt(u - 1); }

}  // namespace

// A setting of 3 gives 2000 vertices. The budget starts at zero and `FrameStep` does nothing
// without it, so no car dents before the first reset.
void CarDamageMeshs::ResetDamageLimit() { limit_up_vertexes = 500 * SettingsQuality::type_1_to_5i() + 500; }

bool CarDamageMeshs::MeshData::Own() {
  if (mesh) return true;
  if (!renderer) return false;
  mesh = renderer->OwnMesh();
  // The positions come from the undamaged original, so the first dent after a repair starts from a
  // whole mesh.
  vertexes = shaderMesh->Data().positions;
  colors.assign(vertexes.size(), {0, 0, 0, 255});
  isNeedSubmit = true;
  return true;
}

void CarDamageMeshs::MeshData::Release() {
  if (renderer) renderer->SetSharedMesh(pristine);
  mesh.reset();
  // Assigning {} would empty them and keep their capacity: every car of the pool that was ever dented would go on
  // holding a working copy.
  vertexes = std::vector<Vec3>();
  colors = std::vector<Color8>();
  isNeedSubmit = false;
}

void CarDamageMeshs::MeshData::Up() {
  if (!mesh || !std::exchange(isNeedSubmit, false)) return;
  mesh->Edit().positions = vertexes;
  mesh->SetColors8(colors);
}

bool CarDamageMeshs::BoxMeshVertexes::Deform(const Hit& hit) {
  // The vertices stay in the mesh's own frame, so the hit is brought there by undoing the
  // placement that `SortVertices` applies.
  const Vec3 center = rotInv * (hit.local_pos - initPos);
  const Vec3 outside = rotInv * (hit.point_to_dir - initPos);
  if (!meshData->Own()) {
    // Reporting the group as finished lets the queue move past a renderer that has gone.
    curIndex = 0;
    return true;
  }
  meshData->isNeedSubmit = true;
  while (curIndex < verts.size()) {
    const int index = verts[curIndex++];
    Vec3& vertex = meshData->vertexes[index];
    const float depth = Mark(meshData->colors[index], DistanceBetween(center, vertex), hit.val, hit.type);
    // The push is away from a point a metre outside the car, so the metal goes inwards and fans
    // out.
    if (depth > 0) vertex += (vertex - outside).Normalized() * depth;
    // If the budget ends on the last vertex, this still says unfinished. The next call then skips
    // the loop and resets `curIndex`.
    if (--limit_up_vertexes <= 0) return false;
  }
  curIndex = 0;
  return true;
}

void CarDamageMeshs::DamageBox::Add(MeshData& meshData, int vertexIndex, Vec3 pos, Quat rot) {
  // A mesh is sorted in one go, so its group is the last.
  if (meshs.empty() || meshs.back()->meshData != &meshData) {
    meshs.push_back(std::make_shared<BoxMeshVertexes>(BoxMeshVertexes{&meshData, rot.Inverse(), pos}));
  }
  meshs.back()->verts.push_back(vertexIndex);
}

void CarDamageMeshs::Init(CarDamage& set) {
  car_damage = set;
  const Vec3 size = set.car->body_collider->LocalBounds().Size();
  // A collider 1.8 m wide and 4.5 m long gets boxes of 0.6 by 0.9 m.
  box_size = {size.x / (2 * x_count + 1), size.y, size.z / (2 * z_count + 1)};
  for (int xi = -x_count; xi <= x_count; ++xi) {
    for (int zi = -z_count; zi <= z_count; ++zi) {
      const Vec3 center{xi * box_size.x, 0, zi * box_size.z};
      BoxAt(xi, zi).aabb.SetMinMax(center - box_size / 2, center + box_size / 2 + Vec3::kUp);
      // These pointers lead into `boxesF`, so this object must stay where it is after `Init`.
      boxes.push_back(&BoxAt(xi, zi));
    }
  }
}

void CarDamageMeshs::Add(MeshRenderer& renderer, const SceneObject& meshTransform) {
  if (boxes.empty() || !renderer.SharedMesh()) return;
  // A car's view comes on each time that it gets near the camera, and must keep its marks.
  if (std::ranges::any_of(meshDatas, [&](const auto& data) { return data->renderer == &renderer; })) return;

  const std::shared_ptr<Mesh>& shared = renderer.SharedMesh();
  // Vertex groups keep plain pointers to this entry. The `unique_ptr` keeps its address the same
  // when the vector grows.
  MeshData& data = *meshDatas.emplace_back(std::make_unique<MeshData>(MeshData{shared, PristineOf(shared)}));
  data.renderer = &renderer;
  renderer.SetSharedMesh(data.pristine);
  SortVertices(data, meshTransform);
}

std::shared_ptr<Mesh> CarDamageMeshs::PristineOf(const std::shared_ptr<Mesh>& mesh) {
  // The shader reads no damage from a mesh without colours; one with colours of its own needs them cleared, once for
  // every car that shares it.
  const auto undamaged = [](const Color& color) { return color.r == 0 && color.g == 0 && color.b == 0; };
  if (mesh->Data().colors.size() < mesh->Data().positions.size() ||
      std::ranges::all_of(mesh->Data().colors, undamaged)) {
    return mesh;
  }
  // The original is held weakly so that this list does not keep it alive; entries whose original
  // has gone are dropped at the next search.
  static std::vector<std::pair<std::weak_ptr<const Mesh>, std::shared_ptr<Mesh>>> cleared;
  std::erase_if(cleared, [](const auto& entry) { return entry.first.expired(); });
  for (const auto& [original, copy] : cleared) {
    if (original.lock() == mesh) return copy;
  }
  std::shared_ptr<Mesh> copy = mesh->Clone();
  copy->SetColors8(std::vector<Color8>(mesh->Data().positions.size(), {0, 0, 0, 255}));
  return cleared.emplace_back(mesh, std::move(copy)).second;
}

void CarDamageMeshs::SortVertices(MeshData& meshData, const SceneObject& meshTransform) {
  const Vec3 position = meshTransform.LocalPosition();
  const Quat rotation = meshTransform.LocalRotation();
  const std::vector<Vec3>& vertexes = meshData.shaderMesh->Data().positions;
  for (int i = 0; i < static_cast<int>(vertexes.size()); ++i) {
    const Vec3 in_car = rotation * vertexes[i] + position;
    // With boxes 0.6 m wide, x = 0.5 gives 1.33 and so column 1, and x = -0.5 gives -0.33 and so
    // column -1. Vertices beyond the grid go to its edge boxes.
    const int xi = ClampInt(GridIndex(in_car.x / box_size.x + 0.5f), -x_count, x_count);
    const int zi = ClampInt(GridIndex(in_car.z / box_size.z + 0.5f), -z_count, z_count);
    BoxAt(xi, zi).Add(meshData, i, position, rotation);
  }
}

void CarDamageMeshs::NoDifformForEntity(const Mesh& mesh) {
  const auto of_mesh = [&](const auto& group) {
    const MeshData& data = *group->meshData;
    return data.mesh.get() == &mesh || data.shaderMesh.get() == &mesh;
  };
  for (DamageBox* box : boxes) std::erase_if(box->meshs, of_mesh);
  // The queue shares ownership of the groups, so one taken out of the boxes alone would still be
  // worked.
  std::erase_if(needUpdate, of_mesh);
}

void CarDamageMeshs::RemoveNotUsedBoxes() {
  // `Add` does not put a dropped box back, so vertices sorted into one later would be out of reach
  // of hits.
  std::erase_if(boxes, [](const DamageBox* box) { return box->meshs.empty(); });
}

Vec3 CarDamageMeshs::Diformation(Vec3 position, float strength, Vec3 normal, CarDamageType kind) {
  constexpr float kTimeBetweenHits = 1000;
  constexpr float kDeepest = 400;
  // The queued groups all read the one `hit_`, so a new hit must wait until the queue is empty.
  if (nTime::GameThisFrame - lastTimeDiformation <= kTimeBetweenHits || !needUpdate.empty() ||
      !CheckByViewAndQuality()) {
    return {};
  }
  lastTimeDiformation = nTime::GameThisFrame;
  // A weapon's 3000 becomes 300; strengths above 4000 are cut to 400.
  hit_ = {position, position - normal.Normalized(), Min(0.1f * strength, kDeepest), kind};

  const AABB reach(Bounds::Around(position, Vec3::kOne));
  for (const DamageBox* box : boxes) {
    if (box->aabb.intersects(reach)) needUpdate.insert(needUpdate.end(), box->meshs.begin(), box->meshs.end());
  }
  CheckOnNeedUpdate();
  return hit_.point_to_dir;
}

bool CarDamageMeshs::CheckByViewAndQuality() const {
  const CarControl& car = *car_damage->car;
  // Out of view, a car still dents within 3 m of the camera. In view, the limit runs from 25 m at
  // a setting of 1 to 45 m at 5.
  if (!car.is_view_visibled_in_cam && car.distToCam > 3) return false;
  return car.distToCam < 5 * SettingsQuality::type_1_to_5() + 20;
}

void CarDamageMeshs::FrameStep() {
  if (limit_up_vertexes <= 0) return;
  for (; !needUpdate.empty(); needUpdate.pop_front()) {
    if (!needUpdate.front()->Deform(hit_)) return;
  }
  // This is reached only with the queue empty, so a hit spread over several frames shows at once
  // and not in pieces.
  for (const auto& data : meshDatas) data->Up();
  CheckOnNeedUpdate();
}

void CarDamageMeshs::CheckOnNeedUpdate() {
  if (car_damage) car_damage->SetEnabled(!needUpdate.empty());
}

void CarDamageMeshs::Fix() {
  for (const auto& data : meshDatas) data->Release();
}

size_t CarDamageMeshs::WorkingBytes() const {
  size_t bytes = 0;
  for (const auto& data : meshDatas) {
    bytes += data->vertexes.capacity() * sizeof(Vec3) + data->colors.capacity() * sizeof(Color8);
  }
  return bytes;
}

void CarDamageMeshs::DestroySelf() {
  needUpdate.clear();
  boxes.clear();
  boxesF = {};
  meshDatas.clear();
}

}  // namespace kestro
