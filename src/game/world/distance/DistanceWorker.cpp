/*
 * Turns the area that an object shows to the camera into a density, area x 1000 / distance², and
 * compares it with a fixed minimum to decide visibility, range and opacity. `UpDist` is the entry
 * for each snapshot: it mostly just counts down a skip distance, and runs `Evaluate` when the
 * camera could have come near the end of the range. Results go through `Report`, which queues them
 * on the job's thread and calls the handlers directly on the main thread. Setters wait for the job
 * before they write.
 */
#include "game/world/distance/DistanceWorker.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/SceneObject.h"
#include "game/core/help/nHelpGeometry.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/impostors/ImposterJob.h"

namespace kestro {
namespace {

// One square metre has density 1000 at 1 m and falls to the minimum of 0.1 at 100 m.
constexpr float kDensityPerArea = 1000;
/// An evaluation is due this long before the camera can have reached the end of the range (m).
constexpr float kSkipMargin = 5;
constexpr float kLongestSkip = 100;

// The main thread rewrites this snapshot between jobs, so its values hold only for the current
// evaluation.
const CameraSnapshot& camera = DistanceManager::Worker::gData;

// Multiplies each face by the two scale axes that span it; `side / 2` picks the pair, as opposite
// sides are neighbours in `Distance::Side`. At scale (2, 1, 3) an upper face of 4 m² becomes 4 x 2
// x 3 = 24 m². The absolute value allows for mirrored scales.
DistanceWorker::Faces ScaledFaces(Vec3 scale, std::span<const float, 6> faces) {
  const Vec3 by_pair = {scale.x * scale.z, scale.y * scale.z, scale.x * scale.y};
  DistanceWorker::Faces scaled;
  for (int side = 0; side < 6; ++side) scaled[side] = std::abs(by_pair[side / 2] * faces[side]);
  return scaled;
}

}  // namespace

DistanceWorker::DistanceWorker(const Faces& faces, BoolEvent visible_changed, EventMaxDistByCurDencity range_changed,
                               EventOpacityChanget opacity_changed)
    : distances(faces),
      eventVsiible(std::move(visible_changed)),
      eventMaxDistByCurDencity(std::move(range_changed)),
      eventOpacityChanget(std::move(opacity_changed)) {}

// Solves the density formula for the distance: a largest face of 4 m² and a density of 0.1 give
// the root of 40000, which is 200 m.
float DistanceWorker::CalculateDist(Vec3 scale, std::span<const float, 6> faces, float minDencity) {
  return std::sqrt(std::ranges::max(ScaledFaces(scale, faces)) * kDensityPerArea / minDencity);
}

// ---- The owner's side

void DistanceWorker::SetTr(SceneObject* object, std::span<const Vec3> line) {
  // Waits for the job, so the fields below can be written. A call without a line clears the
  // earlier one.
  SetViewLine(line);
  tr = object;
  haveTr = object != nullptr;
  UpTr();
}

void DistanceWorker::SetData(Vec3 position, Quat rotation, Vec3 scale, std::span<const Vec3> line) {
  // Without an object `UpTr` leaves the pose alone, so the values set below stand, and the job
  // never asks for a transform.
  SetTr(nullptr, line);
  curPos = position;
  curRot = rotation;
  curScale = scale;
}

void DistanceWorker::SetViewLine(std::span<const Vec3> line) {
  DistanceManager::WaitForJob();
  viewLine.assign(line.begin(), line.end());
}

void DistanceWorker::UpTr() {
  DistanceManager::WaitForJob();
  // Makes the next `UpDist` evaluate, however far the camera was from the end of the range.
  skipDistance = 0;
  needUpTr = false;
  if (!tr) return;
  const bool moved = std::exchange(curPos, tr->Position()) != tr->Position();
  curRot = tr->Rotation();
  curScale = tr->WorldScale();
  if (moved && imposter_job) imposter_job->UpBounds();
}

void DistanceWorker::SetImposterJob(std::shared_ptr<ImposterJob> job, BoolEvent use_changed) {
  DistanceManager::WaitForJob();
  imposter_job = std::move(job);
  eventVisibleImposter = std::move(use_changed);
}

void DistanceWorker::SetDistanceWokrerEnable(bool enable) {
  if (enable == isAddedToArray) return;
  DistanceManager::SetAddedToArray(*this, enable);
  if (!enable) return;
  DistanceManager::WaitForJob();
  // Starting from hidden makes a visible object count as a change and be reported, while a hidden
  // one stays silent.
  curVisible = false;
  skipDistance = 0;
  // The rotation or scale may have changed since the faces were last weighed.
  lastDirDirty = true;
  UpDist(false);
}

void DistanceWorker::Reset() {
  // Also waits for the job, which tests some of the handlers cleared below. Events already queued
  // then find empty handlers and do nothing.
  SetTr(nullptr);
  eventVsiible = eventVisibleImposter = nullptr;
  eventMaxDistByCurDencity = eventOpacityChanget = nullptr;
  eventVisibleSecond.reset();
}

float DistanceWorker::GetMaxDistanceByScale() {
  DistanceManager::WaitForJob();
  // The scaled areas are otherwise refreshed only when the faces are weighed, which may not have
  // happened yet.
  UpScaledDistance();
  return std::ranges::max(distancesWithScale);
}

// Handlers get the value at the time of the call, not of the queueing. Only the impostor events
// carry their value, in the type itself.
void DistanceWorker::ExecuteEvent(EventType type) {
  const auto call = [](const auto& handler, auto value) {
    if (handler) handler(value);
  };
  switch (type) {
    case EventType::None:
      return;
    case EventType::ChangeVisible:
      call(eventVsiible, curVisible);
      // A copy, because its handler unlinks it.
      if (const std::shared_ptr second = eventVisibleSecond) call(second->eventVsiible, curVisible);
      return;
    case EventType::maxDistByCurPercent:
      return call(eventMaxDistByCurDencity, maxDistByCurDesity);
    case EventType::UpdateTransfom:
      // The job can't read the scene, so the pose is fetched here for its next run. The scale
      // stays as `UpTr` read it.
      if (tr) std::tie(curPos, curRot) = std::pair(tr->Position(), tr->Rotation());
      return;
    case EventType::changeOpactiy:
      return call(eventOpacityChanget, curOpacity);
    case EventType::ImposterUseTrue:
    case EventType::ImposterUseFalse:
      return call(eventVisibleImposter, type == EventType::ImposterUseTrue);
  }
}

// ---- The evaluation

void DistanceWorker::UpDist(bool on_worker_thread) {
  // With a skip of 100 m and a camera that moves 2 m a frame, the 48th call brings it to 4 m and
  // evaluates.
  skipDistance -= camera.camMoveDist;
  if (skipDistance > kSkipMargin) return CheckTransform();
  Evaluate(on_worker_thread);
  CheckTransform();
  if (!imposter_job || !curVisible) return;
  imposter_job->UpdateImposter(curOpacity);
  // A visible impostor is updated on every call. The skip is cleared only after `CheckTransform`,
  // which would otherwise take the object for one near the end of its range.
  skipDistance = 0;
}

void DistanceWorker::Evaluate(bool on_worker_thread) {
  constexpr float kSameDirection = 0.9f;  // Within about 26 degrees.
  const Vec3 offset = NearestPointTo(camera.camPos) - camera.camPos;
  const float length = offset.Length();
  // A camera exactly on the object has no direction and would divide by zero, so a tiny distance
  // and a fixed direction are used.
  const float distance = length > 0 ? length : 0.01f;
  const Vec3 direction = length > 0 ? offset / length : Vec3::kForward;
  // Weighing the faces is the costlier part, so the result is kept until the view direction has
  // turned noticeably.
  if (std::exchange(lastDirDirty, false) || Dot(direction, lastDir) < kSameDirection) {
    lastDir = direction;
    upDensity(on_worker_thread);
  }

  DencityByDist = DensityByAnge / Square(distance);
  if (const bool visible = DencityByDist >= curMinDencity; visible != curVisible) {
    curVisible = visible;
    Report(EventType::ChangeVisible, on_worker_thread);
    if (imposter_job) imposter_job->ChangeVisible(visible);
  }
  // Visibility can only flip at the end of the range, from inside or outside: 40 m into a range of
  // 100 m leaves 60 m to skip.
  skipDistance = Min(kLongestSkip, std::abs(distance - maxDistByCurDesity));
  needUpTr = true;
  if (curVisible && (eventOpacityChanget || imposter_job)) CheckOpacity(distance, on_worker_thread);
}

// With fewer than two points in the line this is the object's position. Otherwise the first
// segment always replaces it, so the position itself isn't a candidate.
Vec3 DistanceWorker::NearestPointTo(Vec3 eye) const {
  Vec3 nearest = curPos;
  for (size_t end = 1; end < viewLine.size(); ++end) {
    const Vec3 point =
        nHelp::ClosestPointOnSegment2(eye, curRot * viewLine[end - 1] + curPos, curRot * viewLine[end] + curPos);
    if (end == 1 || (point - eye).LengthSquared() < (nearest - eye).LengthSquared()) nearest = point;
  }
  return nearest;
}

void DistanceWorker::UpScaledDistance() { distancesWithScale = ScaledFaces(curScale, distances); }

// Averages the scaled face areas, weighted by how far the view direction runs along each axis. The
// clamp leaves at most one side of each opposite pair. A local direction (0.6, 0, 0.8) with areas
// 2 and 9 on the weighted sides gives (1.2 + 7.2) / 1.4 = 6. The weights of a unit vector add up
// to at least 1, so the division holds.
void DistanceWorker::upDensity(bool on_worker_thread) {
  constexpr float kNoArea = 0.00001f, kAreaWhenUnknown = 999;
  const Vec3 local = curRot.Inverse() * lastDir;
  Faces weights = {local.y, -local.y, -local.x, local.x, local.z, -local.z};
  for (float& weight : weights) weight = Clamp01(weight);
  UpScaledDistance();
  const float area = std::inner_product(weights.begin(), weights.end(), distancesWithScale.begin(), 0.f) /
                     std::accumulate(weights.begin(), weights.end(), 0.f);

  // An object without measured faces counts as a very large one, seen for about 3160 m, instead of
  // vanishing.
  DensityByAnge = (area < kNoArea ? kAreaWhenUnknown : area) * kDensityPerArea;
  maxDistByCurDesity = std::sqrt(DensityByAnge / curMinDencity);
  if (!std::isfinite(maxDistByCurDesity)) {
    LogError("Dist Worker.maxDistByCurDesity {}", std::exchange(maxDistByCurDesity, 0));
  }
  if (eventMaxDistByCurDencity) Report(EventType::maxDistByCurPercent, on_worker_thread);
}

// Fades over the last fifth of the range, squared: with a range of 100 m, opacity is 1 up to 80 m,
// (10 / 20)² = 0.25 at 90 m and 0 at the end.
void DistanceWorker::CheckOpacity(float distance, bool on_worker_thread) {
  constexpr float kFadingShare = 0.2f, kNoticeable = 0.01f;
  const float ramp = kFadingShare * maxDistByCurDesity, range_left = maxDistByCurDesity - distance;
  const float opacity = Square(Clamp(range_left, 0.f, ramp) / ramp);
  // Compares with the last opacity taken over, so small steps add up until they are reported.
  if (std::abs(curOpacity - opacity) > kNoticeable) {
    curOpacity = opacity;
    if (eventOpacityChanget) Report(EventType::changeOpactiy, on_worker_thread);
  }
  // From twice the fade's length before the end, 60 m in that example, it evaluates for every
  // snapshot, so the fade doesn't jump.
  if (range_left < 2 * ramp) skipDistance = 0;
}

// Asks for a fresh pose only near the end of the range, where movement could change the result,
// and at most once per evaluation.
void DistanceWorker::CheckTransform() {
  constexpr float kNearRangeEnd = 10;
  if (!isMovable || !haveTr || !needUpTr || skipDistance >= kNearRangeEnd) return;
  needUpTr = false;
  DistanceManager::AddEvent(*this, EventType::UpdateTransfom);
}

void DistanceWorker::Report(EventType type, bool on_worker_thread) {
  if (on_worker_thread) return DistanceManager::AddEvent(*this, type);
  ExecuteEvent(type);
}

}  // namespace kestro
