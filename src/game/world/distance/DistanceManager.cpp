/*
 * Runs the evaluation of all registered distance workers as one background job and hands its
 * results to the main thread once a frame. Enabling or disabling a worker posts a request to a
 * static list, which the next hand-over passes to the job. The job answers with events, which the
 * following hand-over executes. The camera snapshot, the worker array and the event list have no
 * lock: they are handed back and forth by waiting for the job, so main-thread code that touches
 * them must wait first.
 */
#include "game/world/distance/DistanceManager.h"

#include "engine/platform/Device.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/debug/Statistics.h"
#include "game/core/time/nTime.h"
#include "game/world/impostors/ImposterJob.h"
#include "game/world/impostors/ImposterManager.h"

namespace kestro {

// ---- The job

DistanceManager::Worker::Worker() : thread_pool(useMultyThreading && device::Get().processor_count > 1 ? 1 : 0) {
  if (!useMultyThreading) LogWarning("DistanceManager. useMultyThreading = false");
  running_work_ = this;
}

// Owners may outlive the manager, so every worker is left as one that was never enabled.
DistanceManager::Worker::~Worker() {
  // The job has to end before its array and requests are taken apart.
  Wait();
  for (const ArrayEvent& request : arrEvents_MainThread) request.dist->isAddedToArray = false;
  // Iterates over a copy, because `RemoveFast` reorders and shrinks `arr`. The copy also keeps
  // each worker alive until its slot is cleared.
  for (const auto& worker : std::vector(arr)) {
    worker->isAddedToArray = false;
    RemoveFast(*worker);
  }
  arrEvents_MainThread.clear();
  running_work_ = nullptr;
}

void DistanceManager::Worker::Wait() {
  // The flag makes repeated waits within a frame cheap: only the first one after a job was started
  // reaches the pool.
  if (std::exchange(job_pending_, false)) thread_pool.ExecuteMainJobs_AndWaitAllJobsEnd();
}

void DistanceManager::Worker::Synk(DistanceManager& manager) {
  Wait();
  // Comes before the events, since a handler that enables a worker has it evaluated at once
  // against this snapshot.
  manager.TakeSnapshot();
  // By index: a handler that enables a worker queues more.
  for (int i = 0; i < events.Count(); ++i) {
    // Copied, because a handler may add to the list while the event is in use.
    const Event event = events[i];
    Guarded("Applying a distance event", [&] { event.dist->ExecuteEvent(event.type); });
  }
  events.Clear();
  ImposterManager::Render();

  // Nothing refers to the workers that the last job removed, or that left before it, any more: here they may die.
  arrayEvents.clear();
  leftEarly.clear();
  // Requests posted by the handlers above are included, so a worker enabled there is in the array
  // when this job evaluates it.
  std::swap(arrayEvents, arrEvents_MainThread);
  manager.worker_count = addedCount();
  manager.job_ms = TimeUpWorkThread;
  job_pending_ = true;
  thread_pool.AddJob(*this);
}

void DistanceManager::Worker::DoJob(TaskBase&) {
  const nTime::Watch watch = nTime::Cur();
  Guarded("Dist.Th2 Exception", [&] {
    // Requests go first, so that a removed worker isn't evaluated again and a new one doesn't wait
    // another frame.
    ApplyRequests();
    for (const auto& worker : arr) worker->UpDist(true);
    ImposterJob::UpdateListForRender_WorkTr();
  });
  TimeUpWorkThread = watch.Ms();
}

void DistanceManager::Worker::ApplyRequests() {
  // The order of posting matters: a worker disabled and enabled again within a frame has a removal
  // followed by an add, and must end up in the array.
  for (const ArrayEvent& request : arrayEvents) {
    Guarded("Registering a distance worker", [&] { request.isAdd ? Add(request.dist) : RemoveFast(*request.dist); });
  }
}

void DistanceManager::Worker::Add(const std::shared_ptr<DistanceWorker>& worker) {
  if (worker->addedToIndex != -1) return LogError("Error, index not can be == -1, but it Add.addedToIndex != -1");
  worker->addedToIndex = addedCount();
  arr.push_back(worker);
}

// Removes in constant time by moving the last worker into the freed slot. With A, B, C in slots 0
// to 2, removing A gives C slot 0 and leaves C, B. The caller must hold a reference to the worker,
// which is still used after the array has dropped its own.
void DistanceManager::Worker::RemoveFast(DistanceWorker& worker) {
  const int slot = worker.addedToIndex;
  if (slot == -1) return LogError("Error, index not can be != -1, but it RemoveFast.addedToIndex == -1");
  arr.back()->addedToIndex = slot;
  // Set after the line above, so that a worker which is itself the last one ends with -1 and not
  // with its old slot.
  worker.addedToIndex = -1;
  std::swap(arr[slot], arr.back());
  arr.pop_back();
  if (worker.imposter_job) worker.imposter_job->ChangeVisible(false);
}

// ---- The manager

Ref<DistanceManager> DistanceManager::instance() { return _instance ? _instance : scene::Find<DistanceManager>(); }

void DistanceManager::WaitForJob() {
  if (running_work_) running_work_->Wait();
}

void DistanceManager::SetAddedToArray(DistanceWorker& worker, bool needAdd) {
  if (worker.isAddedToArray == needAdd) LogError("worker.isAddedToArray == needAdd, must be not equal");
  worker.isAddedToArray = needAdd;
  // Needs a worker that a `shared_ptr` owns already.
  const std::shared_ptr<DistanceWorker> keep = worker.shared_from_this();
  // One that leaves before the job took it in is forgotten here, or the list would keep it, and its impostor, for
  // as long as no manager comes to apply it.
  const auto is_pending_add = [&](const ArrayEvent& request) { return request.isAdd && request.dist == keep; };
  if (!needAdd && std::erase_if(arrEvents_MainThread, is_pending_add)) {
    WaitForJob();
    if (worker.imposter_job) worker.imposter_job->ChangeVisible(false);
    // Enabling may have queued events that hold only a raw pointer to the worker, so it has to
    // live until the hand-over has executed them.
    if (running_work_) running_work_->leftEarly.push_back(keep);
    return;
  }
  arrEvents_MainThread.push_back({keep, needAdd});
}

void DistanceManager::AddEvent(DistanceWorker& worker, DistanceWorker::EventType type) {
  // Without a manager the event is dropped.
  if (running_work_) running_work_->events.Add({&worker, type});
}

void DistanceManager::SetAddToMinDencity(float value) {
  if (value < 0 || value > 1) LogError("loadingSceneAddedToMiDencity must be 0-1, but it = {}", value);
  loadingSceneAddedToMiDencity = Clamp01(value);
}

void DistanceManager::ApplyOffset() {
  WaitForJob();
  // Workers that the job hasn't taken in yet are in no array, only in their pending request.
  for (const ArrayEvent& request : arrEvents_MainThread) {
    if (request.isAdd) request.dist->UpTr();
  }
  for (const auto& worker : work->arr) worker->UpTr();
}

void DistanceManager::WhenCreated() {
  // The snapshot below is written here, and a job of an earlier manager could be reading it.
  WaitForJob();
  if (_instance) {
    LogError("Distance already exists");
    work = std::move(_instance->work);  // Its workers stay registered.
  }
  _instance = this;
  loadingSceneAddedToMiDencity = 0;
  TakeSnapshot();
  if (!work) work = std::make_unique<Worker>();
}

void DistanceManager::AfterFrameStep() {
  // When a manager that took over the work is destroyed, a remaining one registers itself here and
  // starts with an empty array.
  if (!_instance) WhenCreated();
  if (!work) return;
  const nTime::Watch watch = nTime::Cur();
  UpMinDencity();
  work->Synk(*this);
  Statistics::up_distance += watch.Ms();
}

void DistanceManager::WhenDestroyed() {
  work.reset();
  if (_instance == this) _instance = nullptr;
}

void DistanceManager::UpMinDencity() {
  const float bias = render::Quality().lod_bias;
  if (std::abs(bias - lastLodBias) < 0.001f) return;
  lastLodBias = bias;
  // The bias counts from 1 to 3: 1 gives 0.24, 2 gives 0.12, and 3 or more gives 0.08.
  minDencity = 3 / Clamp(bias, 1.f, 3.f) * 0.08f;
}

void DistanceManager::TakeSnapshot() const {
  // The least move uses up skip distances even under a resting camera, so moving objects are
  // noticed: a skip of 100 m lasts about 950 snapshots. The large value exceeds the longest skip,
  // so every worker evaluates.
  constexpr float kLeastMove = 0.1f, kEvaluateAll = 99999;
  const CameraSnapshot& last = Worker::gData;
  const bool density_changed = std::abs(last.minDencity - minDencity) > 0.0001f;
  // The new snapshot is built completely before it is assigned, so `last` still gives the previous
  // position inside the braces.
  Worker::gData = {
      .camPos = hCamera::firstCamPos,
      .camDir = hCamera::firstCamDir,
      .camMoveDist = density_changed ? kEvaluateAll : Max(kLeastMove, hCamera::GetMinDist(last.camPos)),
      .cameraPlanes = hCamera::cameraPlanes,
      .fieldOfView = hCamera::fieldOfView,
      .screenHeight = hCamera::pixelHeight,
      .minDencity = minDencity,
  };
  ImposterManager::gDataWorker::Update();
}

}  // namespace kestro
