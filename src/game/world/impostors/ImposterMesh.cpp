#include "game/world/impostors/ImposterMesh.h"

#include <algorithm>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/debug/Statistics.h"
#include "game/core/time/nTime.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/impostors/ImposterAtlas.h"
#include "game/world/impostors/ImposterJob.h"

namespace kestro {
namespace {

constexpr std::array<Vec2, 4> kCorners = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

/// How far along its rays from the eye the quad through the box's centre may lie: a wide, low object seen from above
/// would otherwise sink the lower half of its quad into the ground round it, which then hides that half. The quad
/// comes towards the eye until its lower edge is no lower than the box, but never nearer than the box's front.
float ShareOfDistance(const ImposterJob& job, Vec3 eye, Vec3 lower_edge) {
  const float drop = eye.y - lower_edge.y, above_foot = eye.y - job.bound.min.y;
  if (drop <= above_foot || above_foot <= 0) return 1;
  const float distance = DistanceBetween(job.bound.Center(), eye);
  return Max(above_foot / drop, 1 - job.boundSize / 2 / distance);
}

}  // namespace

void ImposterMesh::WhenCreated() {
  DistanceManager::WaitForJob();
  instance_ = this;
}

void ImposterMesh::WhenDestroyed() {
  LogWarning("Imp it");
  if (instance_ != this) return;
  DistanceManager::WaitForJob();
  Init();
  instance_ = nullptr;
}

void ImposterMesh::Init() {
  while (!arr.empty()) arr.back()->DropPicture();
  ClearMesh();
  if (renderGO) renderGO->Destroy();
  renderGO = Ref<SceneObject>();
  mesh.reset();
}

void ImposterMesh::Add(ImposterJob& job) {
  job.meshIndex = addedCount();
  arr.push_back(&job);
  FitArrays();
}

void ImposterMesh::RemoveFast(ImposterJob& job) {
  if (job.meshIndex == -1) return LogError("obj.meshIndex == -1");
  ImposterJob& last = *arr.back();
  if (&last != &job) {
    // Copied rather than written anew: the quad has to stay as its picture was taken.
    const auto move = [&](auto& array) { std::copy_n(&array[last.meshIndex * 4], 4, &array[job.meshIndex * 4]); };
    move(vb);
    move(uv);
    move(colors);
    arr[last.meshIndex = job.meshIndex] = &last;
  }
  job.meshIndex = -1;
  arr.pop_back();
  FitArrays();
}

void ImposterMesh::FitArrays() {
  vb.resize(arr.size() * 4);
  uv.resize(vb.size());
  colors.resize(vb.size());
  dirty = order_stale_ = true;
}

void ImposterMesh::UpVertex(ImposterJob& job) {
  if (job.meshIndex == -1) Add(job);
  const Vec3 eye = DistanceManager::Worker::gData.camPos, center = job.bound.Center();
  const Quat facing = Quat::Looking(center - eye);
  // The picture's outermost texels are left out, or its neighbours in the atlas would bleed in.
  const Vec2 uv_center{job.tx + job.tw / 2, 1 - job.ty - job.th / 2};
  const Vec2 uv_half = Vec2{job.tw, job.th} / 2 - Vec2::kOne * ImposterAtlas::pixelSize;
  const Vec2 half = Scale(job.result_scale_viewport * job.boundSize, {uv_half.x / job.tw, uv_half.y / job.th});
  const float share = ShareOfDistance(job, eye, center + facing * Vec3{0, -half.y, 0});
  const Color color{job.random_color.r, job.random_color.g, static_cast<float>(job.pasted_sliceIdx),
                    job.worker_opacity};
  for (int vertex = job.meshIndex * 4; const Vec2 corner : kCorners) {
    vb[vertex] = eye + (center + facing * Vec3{corner.x * half.x, corner.y * half.y, 0} - eye) * share;
    uv[vertex] = uv_center + Scale(corner, uv_half);
    colors[vertex++] = color;
  }
  dirty = true;
}

void ImposterMesh::Sort_WorkTr() {
  for (ImposterJob* job : arr)
    job->distToCamSort = DistanceBetween(job->bound.Center(), DistanceManager::Worker::gData.camPos);
  sorted_by_dist_2_cam.assign(arr.begin(), arr.end());
  std::ranges::sort(sorted_by_dist_2_cam, std::greater{}, &ImposterJob::distToCamSort);
  last_temp_ib.clear();
  for (const ImposterJob* job : sorted_by_dist_2_cam) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) last_temp_ib.push_back(job->meshIndex * 4 + corner);
  }
  order_stale_ = false;
}

void ImposterMesh::ApplyMesh() {
  constexpr float kBoundsAhead = 200;
  constexpr Vec3 kBoundsSize{1000, 100, 1000};
  if (!std::exchange(dirty, false)) return;
  if (arr.empty()) return ClearMesh();

  const nTime::Watch watch = nTime::Cur();
  if (order_stale_) Sort_WorkTr();
  if (!renderGO) CreateGO();
  mesh->SetBounds(Bounds::Around(hCamera::firstCamPos + hCamera::firstCamDir * kBoundsAhead, kBoundsSize));
  MeshData& data = mesh->Edit();
  data.positions = vb;
  data.uvs = uv;
  data.colors = colors;
  data.submeshes.resize(1);
  data.submeshes[0] = last_temp_ib;
  Statistics::up_imposters_cam += watch.Ms();
}

void ImposterMesh::ClearMesh() {
  if (mesh) mesh->Clear();
}

void ImposterMesh::CreateGO() {
  if (!material) material = Material::Create(shaderForMesh);
  material->SetMainTexture(ImposterAtlas::instance()->texture);
  mesh = Mesh::Create({}, "Mesh Result");
  renderGO = Ref<SceneObject>(SceneObject::Create("Render GO"));
  renderGO->Add<MeshRenderer>(mesh, material).shadows = ShadowCasting::kOff;
}

}  // namespace kestro
