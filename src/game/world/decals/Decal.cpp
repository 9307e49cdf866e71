/*
 * Decides when a decal is drawn and prepares what the renderer needs for it. Enabling starts a
 * distance worker, whose callbacks set the visibility and the fade; `UpNeedInRender` turns visible
 * and enabled into a place in `Arr`, sorted by layer. For listed decals the renderer then calls
 * `GetCanRender_DS` or `CreateGO`, which cull against the frustum and make materials on first
 * need. The matrix and the bounds are cached, so a move counts only after `ApplyOffset` has marked
 * them stale.
 */
#include "game/world/decals/Decal.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Sprite.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/components/Created.h"
#include "game/core/debug/Statistics.h"
#include "game/world/decals/DecalData.h"
#include "game/world/decals/DecalRendererSystem.h"
#include "game/world/distance/DistanceWorker.h"

namespace kestro {
namespace {

struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

Pose WorldPose(const SceneObject& object) { return {object.Position(), object.Rotation(), object.WorldScale()}; }

/// A box decal's mesh stands upright, so it is laid face up, `depth` below the origin.
Pose LaidFlat(const Pose& box, float depth) {
  const Quat rotation = box.rotation * Quat::FromEuler(90, 0, 0);
  // The y and z scales change places with the turn: a box of 2 x 0.5 x 1 gives its mesh a scale of
  // 2, 1, 0.5.
  return {box.position + rotation * Vec3{0, 0, depth}, rotation, {box.scale.x, box.scale.z, box.scale.y}};
}

Mat4 MatrixOf(const Pose& pose) { return Mat4::Compose(pose.position, pose.rotation, pose.scale); }

}  // namespace

void Decal::Arr::Add(Decal& decal) {
  // Removing first keeps a decal listed once and lets `SetLayer` re-sort it: the search below
  // needs a sorted list, which an entry with a changed `order_layer` would spoil. In a list with
  // layers 100, 120, 120, a new 120 goes in at index 1.
  Remove(decal);
  const auto layer = [](const Ref<Decal>& listed) { return listed->order_layer; };
  m_sDiffuse.insert(std::ranges::lower_bound(m_sDiffuse, decal.order_layer, {}, layer), decal);
}

void Decal::Arr::Remove(Decal& decal) { std::erase(m_sDiffuse, Ref<Decal>(decal)); }

void Decal::Arr::ApplyOffset() {
  for (const Ref<Decal>& decal : m_sDiffuse) decal->ApplyOffset();
}

void Decal::WhenEnabled() {
  if (!worker) CreateWorker();
  nowEnabled = true;
  needupMatrixForRender = true;
  PlaceWorker();
  worker->SetDistanceWokrerEnable(true);
  UpNeedInRender();
}

void Decal::WhenDisabled() {
  nowEnabled = false;
  worker->SetDistanceWokrerEnable(false);
  UpNeedInRender();
}

void Decal::WhenDestroyed() {
  mesh.SetMesh(nullptr);
  if (worker) worker->Reset();
}

void Decal::CreateWorker() {
  // Both callbacks hold a bare `this`, so the worker must not call them once the decal has gone.
  const auto visibility_changed = [this](bool visible) {
    nowVisible = visible || alwaysEnableAndVisible;
    UpNeedInRender();
  };
  const auto opacity_changed = [this](float opacity) {
    curDistOpacity = alwaysEnableAndVisible ? 1 : opacity;
    UpMaterialAlpha();
  };
  worker = std::make_shared<DistanceWorker>(def_dists, visibility_changed, nullptr, opacity_changed);
}

void Decal::PlaceWorker() { worker->SetTr(&Object(), isSpline ? splinePoints : std::span<const Vec3>{}); }

void Decal::UpNeedInRender() {
  const bool wanted = nowVisible && nowEnabled;
  if (wanted == inRenderer) return;
  inRenderer = wanted;
  Statistics::decal_count += wanted ? 1 : -1;
  if (wanted) return Arr::Add(*this);
  Arr::Remove(*this);
  // The mesh goes back to the cache for other decals; `GetMeshForRender` rebuilds it from the
  // arrays when this one is drawn again.
  mesh.SetMesh(nullptr);
  if (reder_go) reder_go->Destroy();
  reder_go = Ref<SceneObject>();
}

void Decal::EnableAlwaysActiveAndVisible() {
  alwaysEnableAndVisible = nowVisible = true;
  curDistOpacity = 1;
  UpNeedInRender();
  UpMaterialAlpha();
}

void Decal::SetLayer(uint8_t layer) {
  order_layer = layer;
  if (inRenderer) Arr::Add(*this);
}

float Decal::GetAddDistView() const {
  float reach = 0;
  for (const Vec3 point : splinePoints) reach = Max(reach, point.Length());
  return reach;
}

float Decal::stepOffset() const { return data->splineStepOffset; }

void Decal::InitSizeByTexture() {
  constexpr float kPixelsPerMetre = 100;
  if (!data || !data->texture) return;
  Vec2 size = data->texture->region.Size() / kPixelsPerMetre;
  if (isSpline) size = Vec2::kOne * Max(size.x, size.y);
  // A picture of 200 x 100 pixels gives a box of 2 x 0.5 x 1; a strip takes the longer side both
  // ways, so 2 x 0.5 x 2.
  Object().SetLocalScale({size.x, size.x / 4, size.y});
}

const Mat4& Decal::GetMatrixToRender() {
  const Pose own = WorldPose(Object());
  const Pose pose = isSpline ? own : LaidFlat(own, mesh.isFlat ? mesh.flatDist : 0);
  if (reder_go) {
    reder_go->SetPose(pose.position, pose.rotation);
    reder_go->SetLocalScale(pose.scale);
  }
  bounds = GetBounds();
  return matrixForRender = MatrixOf(pose);
}

Mat4 Decal::GetMatrixLtoW() const { return MatrixOf(LaidFlat(WorldPose(Object()), 0)); }

Bounds Decal::GetBounds() const {
  const Pose pose = WorldPose(Object());
  if (!isSpline) return Bounds::Around({}, Vec3::kOne).Transformed(MatrixOf(pose));
  Bounds box{pose.position, pose.position};
  for (const Vec3 point : splinePoints) box.Include(pose.position + pose.rotation * point);
  return box;
}

void Decal::CreateMat(bool needDS) {
  if (!data) return;
  const std::shared_ptr<Material>& shared = needDS ? data->GetMaterial_DS() : data->GetMaterial_FD();
  if (!shared) return;
  if (needDS) {
    // The clone keeps this decal's opacity apart from that of others of its type;
    // `UpMaterialAlpha` below sets it.
    mat_ds = shared->Clone();
    matDeferredPassIndex = mat_ds->GetShader()->FindPass("DEFERRED");
  } else {
    mat_fd = shared->Clone();
  }
  UpMaterialAlpha();
}

void Decal::UpMaterialAlpha() {
  static const PropertyId kOpacity = "_opacity";
  for (Material* material : {mat_ds.get(), mat_fd.get()}) {
    // A distance fade of 0.5 on a decal of opacity 0.8 gives 0.4.
    if (material) material->SetFloat(kOpacity, curDistOpacity * Opacity);
  }
}

bool Decal::IsWithin(const Frustum& planes) {
  // This comes before the test, which reads `bounds`, and is done for a pinned decal too, since
  // the deferred draw uses `matrixForRender`.
  if (std::exchange(needupMatrixForRender, false)) GetMatrixToRender();
  return alwaysEnableAndVisible || planes.Touches(bounds);
}

std::shared_ptr<Mesh> Decal::GetCanRender_DS(const Frustum& planes) {
  if (!IsWithin(planes)) return nullptr;
  if (!mat_ds) CreateMat(true);
  return mat_ds && matDeferredPassIndex != -1 ? mesh.GetMeshForRender() : nullptr;
}

void Decal::CreateGO(const Frustum& planes) {
  if (!IsWithin(planes)) return;
  // The decal is only queued here, and `FrameStep` makes the object later. Several cameras may
  // queue it more than once, which the check for `reder_go` in `CreateRenderObject` absorbs.
  if (!reder_go) return DecalRendererSystem::cur->need_create_go.push_back(this);
  if (!mat_fd) CreateMat(false);
  MeshRenderer& renderer = *reder_go->Get<MeshRenderer>();
  renderer.SetSharedMesh(mesh.GetMeshForRender());
  renderer.SetSharedMaterial(mat_fd);
  renderer.sorting_order = order_layer;
}

void Decal::CreateRenderObject() {
  // The decal may have left the list while it waited.
  if (reder_go || !inRenderer) return;
  if (!mat_fd) CreateMat(false);
  SceneObject& object = SceneObject::Create("Decal " + Name());
  if (Created::me) object.SetParent(Created::me->decals);
  MeshRenderer& renderer = object.Add<MeshRenderer>(mesh.GetMeshForRender(), mat_fd);
  renderer.shadows = ShadowCasting::kOff;
  renderer.sorting_order = order_layer;
  reder_go = Ref<SceneObject>(object);
  // This poses the new object, so `reder_go` has to be set before it.
  GetMatrixToRender();
}

}  // namespace kestro
