/*
 * Decides for one object whether an impostor stands in for it, and when its picture must be drawn
 * anew. UpdateImposter checks range and view and puts a request into the shared
 * `needSortForUpdate`. UpdateListForRender_WorkTr sorts the requests, and RenderPrepare finds each
 * chosen job its frame, cells and quad and moves it to `needRender`. RenderIt_MainTh then records
 * the picture and the view it was taken from, which later calls of UpdateImposter compare with.
 * The flags `requested_` and `prepared_` mirror membership of the two lists and must change along
 * with them.
 */
#include "game/world/impostors/ImposterJob.h"

#include <algorithm>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/math/hBounds.h"
#include "game/core/math/mRandom.h"
#include "game/core/math/nMatrix4.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/impostors/ImposterAtlas.h"
#include "game/world/impostors/ImposterManager.h"
#include "game/world/impostors/ImposterMesh.h"
#include "game/world/impostors/ImposterRender.h"

namespace kestro {
namespace {

// The worker's snapshot of the camera, so that the steps here measure from the same view.
const CameraSnapshot& camera = DistanceManager::Worker::gData;

/// The side of a picture for so many pixels on the screen: whole cells, with one pixel of grace.
int FitToCells(float pixels) {
  constexpr int kCell = ImposterAtlas::kCellSize;
  // 65 pixels give 64 / 32 = 2 cells, or 64 texels; 66 give 65 / 32, rounded up to 3 cells, or 96,
  // if the upper limit allows it. Anything under one cell still gets one.
  return ClampInt(CeilToInt(std::trunc(pixels - 1) / kCell), 1, ImposterJob::maxTextureSize / kCell) * kCell;
}

}  // namespace

ImposterJob::ImposterJob(DistanceWorker& owner, const std::vector<Ref<MeshRenderer>>& object_renderers)
    : random_color{mRandom::rd.Value(), mRandom::rd.Value(), mRandom::rd.Value()},
      worker(owner),
      renderers(object_renderers) {
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (!renderer || !renderer->SharedMesh()) continue;
    const std::shared_ptr<Mesh>& mesh = renderer->SharedMesh();
    const Materials& materials = renderer->SharedMaterials();
    // Slots pair materials with submeshes, so a surplus of either is left out.
    for (int slot = 0; slot < std::ssize(materials) && slot < mesh->SubmeshCount(); ++slot) {
      if (const std::shared_ptr<Material>& material = materials[slot]) {
        renderItems.push_back(
            {renderer, mesh, slot, material, ImposterRender::GetMatForwardPass(*material), material->GetShader()});
      }
    }
  }
  UpBounds();
}

// Only an impostor that the job has let go of is destroyed while that runs, and it is in no list.
ImposterJob::~ImposterJob() {
  // Both lists hold plain pointers to the job, so it has to leave them before its memory goes.
  CancelRequest();
  DropPicture();
}

void ImposterJob::UpBounds() {
  bound = Bounds::Empty();
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer) bound.Include(renderer->WorldBounds());
  }
  // With no renderer left the bounds become a default box, which keeps the sizes below usable.
  if (bound.IsEmpty()) bound = {};
  bound_corners = hBounds::GetCorners(bound);
  boundSize = bound.Size().Length();
}

bool ImposterJob::IsInView() const { return hCamera::isVisible(camera.cameraPlanes, bound); }

bool ImposterJob::IsInRange(float distance) {
  // Estimates the bounds' diagonal on the screen: 10 m at 100 m, with 1080 lines and a 60 degree
  // view, is about 103 pixels. The value is kept, because UpMinMax sizes the picture from it. At
  // distance 0 the result is infinite or not a number, and the test below fails.
  pixelSize = boundSize / distance * kRadToDeg * camera.screenHeight / camera.fieldOfView;
  return distance >= ImposterManager::gDataWorker::minDistImposter && pixelSize < maxTextureSize;
}

void ImposterJob::ChangeVisible(bool visible) { NowUseImposterMesh(visible && IsInView()); }

void ImposterJob::NowUseImposterMesh(bool use) {
  // Requests and places are given up on every call with false, even if the state was false
  // already. The event goes out only on a change.
  if (!use) {
    CancelRequest();
    DropPicture();
  }
  if (std::exchange(nowUseImposterMesh, use) == static_cast<int>(use)) return;
  using Event = DistanceWorker::EventType;
  DistanceManager::AddEvent(worker, use ? Event::ImposterUseTrue : Event::ImposterUseFalse);
}

void ImposterJob::DropPicture() {
  if (pasted) ImposterAtlas::instance()->UnPast(*this);
  if (HasQuad()) ImposterMesh::instance()->RemoveFast(*this);
  // The flag spares a search of `needRender` for jobs that are not in it.
  if (std::exchange(prepared_, false)) std::erase(needRender, this);
  lastDistToCam = 0;
}

void ImposterJob::UpdateImposter(float opacity) {
  constexpr float kOpacityStep = 0.05f;
  const Vec3 to_center = bound.Center() - camera.camPos;
  const float distance = to_center.Length();
  if (!IsInRange(distance) || !IsInView()) return NowUseImposterMesh(false);

  // The comparison is with the last opacity written, so a slow fade adds up: from 1.0, 0.97
  // changes nothing and 0.94 is written. A job without a quad takes the value at once, so that its
  // quad starts with it.
  if (!HasQuad() || std::abs(opacity - worker_opacity) > kOpacityStep) {
    worker_opacity = opacity;
    if (HasQuad()) ImposterMesh::instance()->UpVertex(*this);
  }
  if (!HasPicture()) return RequestPicture(0);
  const float angle = AngleBetween(to_center, lastCameraVector);
  // The distance tolerance is a percentage: at 10, a picture taken from 200 m lasts until the
  // distance has changed by more than 20 m.
  if (angle > angleTolerance || std::abs(distance - lastDistToCam) > lastDistToCam * distanceTolerance / 100)
    RequestPicture(angle);
}

// A second request before the list is worked off is ignored, and the first angle stands.
void ImposterJob::RequestPicture(float angle) {
  // An object that was just enabled has asked already, from the main thread.
  if (!std::exchange(requested_, true)) needSortForUpdate.push_back({this, angle});
}

void ImposterJob::CancelRequest() {
  if (std::exchange(requested_, false))
    std::erase_if(needSortForUpdate, [this](const NeedUp& request) { return request.job == this; });
}

bool ImposterJob::UpMinMax() {
  const Vec3 to_center = bound.Center() - camera.camPos;
  const float distance = to_center.Length();
  // The lower limit keeps the near plane in front of the camera when it stands inside the bounds.
  const float near = Max(0.01f, distance - boundSize), far = distance + boundSize;
  const auto angle_for = [&](float share) { return 2 * std::atan(share * boundSize / (2 * distance)) * kRadToDeg; };

  matV = nMatrix4::makeInverseTransform(camera.camPos, Vec3::kOne, Quat::Looking(to_center));
  const Mat4 square_view = Mat4::Perspective(angle_for(1), 1, near, far) * matV;
  Vec2 frame;
  // The corners are projected through a square view as wide as the diagonal, and the largest
  // offsets from its centre give the part of it that the object fills.
  for (const Vec3 corner : bound_corners) frame = Max(Abs(square_view.ProjectPoint(corner)).XY(), frame);
  // Written as a negated test so that NaN fails it too. On failure `matV` has changed already, but
  // the sizes and `matP` are still the old ones.
  if (!(frame.x > kVectorTolerance && frame.y > kVectorTolerance && std::isfinite(frame.x + frame.y))) return false;

  result_scale_viewport = frame;
  texSizeW = FitToCells(pixelSize * frame.x);
  texSizeH = FitToCells(pixelSize * frame.y);
  // The view is narrowed to that part, so no texels go to empty borders. With a frame of 0.5 by
  // 0.25 and 120 pixels, the picture covers 60 x 30 pixels, takes 64 x 32 texels and has an aspect
  // of 2.
  matP = Mat4::Perspective(angle_for(frame.y), frame.x / frame.y, near, far);
  return true;
}

void ImposterJob::UpdateListForRender_WorkTr() {
  // Jobs prepared earlier but not drawn are dropped here, and their flags have to go with the
  // list.
  for (ImposterJob* job : needRender) job->prepared_ = false;
  needRender.clear();

  // Cleared before the loop below, because RenderPrepare may call CancelRequest, which would
  // otherwise erase from the list while it is being walked.
  for (const NeedUp& request : needSortForUpdate) request.job->requested_ = false;
  std::ranges::sort(needSortForUpdate, {}, &NeedUp::ange);
  int count = 0;
  for (const NeedUp& request : needSortForUpdate) {
    // A job without a picture is prepared whatever the count, since it has nothing older to show.
    if (count <= ImposterManager::gDataWorker::maxCountPerFrame || !request.job->HasPicture())
      request.job->RenderPrepare(count);
  }
  // Requests that were passed over are dropped too; UpdateImposter asks again while the view is
  // still out of tolerance.
  needSortForUpdate.clear();

  ImposterMesh* quads = ImposterMesh::instance();
  if (quads && (!needRender.empty() || quads->IsOrderStale())) quads->Sort_WorkTr();
}

// UpMinMax has to come before CheckJunk, which reads the texture size it sets. The quad is written
// only once the job has its cells.
void ImposterJob::RenderPrepare(int& count) {
  ImposterAtlas* atlas = ImposterAtlas::instance();
  ImposterMesh* quads = ImposterMesh::instance();
  // An object that cannot have a picture shows itself, and goes on asking.
  if (!atlas || !quads || !UpMinMax() || !atlas->CheckJunk(*this)) return NowUseImposterMesh(false);
  if (HasPicture()) ++count;
  quads->UpVertex(*this);
  NowUseImposterMesh(true);
  prepared_ = true;
  needRender.push_back(this);
}

void ImposterJob::RenderIt_MainTh() {
  // The job leaves the prepared state here, but stays in `needRender` until that list is cleared.
  prepared_ = false;
  // Recorded at drawing and not at preparation, so a job whose picture was never drawn does not
  // pass for up to date.
  lastCameraVector = bound.Center() - camera.camPos;
  lastDistToCam = lastCameraVector.Length();
  ImposterMesh::instance()->UpVertex(*this);
  ImposterRender::renderImposter(*this);
}

}  // namespace kestro
