#pragma once

#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/core/containers/ListNotClear.h"
#include "game/core/jobs/ThreadPool.h"
#include "game/world/distance/DistanceWorker.h"

namespace kestro {

/// The camera as the distance job sees it. It is only written while no job runs.
struct CameraSnapshot {
  Vec3 camPos;
  Vec3 camDir;
  float camMoveDist = 0;  ///< Since the last snapshot, and at least 0.1 m.
  Frustum cameraPlanes;
  float fieldOfView = 60;     ///< Vertical (degrees).
  float screenHeight = 1024;  ///< (pixels)
  float minDencity = 0;
};

/// Evaluates every enabled `DistanceWorker` once a frame, in one job that runs while the frame is drawn. The job never
/// touches the scene: it queues events, which the hand-over after the next frame applies.
class DistanceManager : public Component {
 public:
  /// A request to the job. It keeps the worker and its impostor alive until their last events have been applied.
  struct ArrayEvent {
    std::shared_ptr<DistanceWorker> dist;
    bool isAdd = false;
  };
  struct Event {
    DistanceWorker* dist = nullptr;
    DistanceWorker::EventType type = DistanceWorker::EventType::None;
  };

  /// The job. Its fields are the job's from the end of `Synk` until the next `Wait`, and the main thread's otherwise.
  class Worker final : public TaskBase::IJob {
   public:
    static inline CameraSnapshot gData;

    ListNotClear<Event> events;
    std::vector<ArrayEvent> arrayEvents;
    std::vector<std::shared_ptr<DistanceWorker>> arr;  ///< Dense; each worker knows its slot.
    /// Workers that left before the job took them in, kept until the events of their enabling have been applied.
    /// Main thread only.
    std::vector<std::shared_ptr<DistanceWorker>> leftEarly;
    float TimeUpWorkThread = 0;  ///< What the last job took (ms).

    Worker();
    ~Worker() override;

    int addedCount() const { return static_cast<int>(arr.size()); }
    void DoJob(TaskBase& jobs) override;
    /// The hand-over: ends the last job, applies its results and starts the next.
    void Synk(DistanceManager& manager);
    void Wait();

   private:
    void ApplyRequests();
    void Add(const std::shared_ptr<DistanceWorker>& worker);
    void RemoveFast(DistanceWorker& worker);

    bool job_pending_ = false;
    ThreadPool thread_pool;
  };

  static inline bool useMultyThreading = true;

  float minDencity = 0.2f;                 ///< Follows the level-of-detail bias; a change re-evaluates every worker.
  float loadingSceneAddedToMiDencity = 0;  ///< How much of the map is still to load (0..1).
  int worker_count = 0;                    ///< As of the last hand-over.
  float job_ms = 0;                        ///< What the last job took.

  static Ref<DistanceManager> instance();
  /// Returns when no job runs, and none will before the next hand-over. The main thread calls it before it touches
  /// anything that the job uses: a worker, an impostor, the impostor mesh or the atlas.
  static void WaitForJob();
  static void SetAddedToArray(DistanceWorker& worker, bool needAdd);
  /// From the job, or from the main thread after `WaitForJob`.
  static void AddEvent(DistanceWorker& worker, DistanceWorker::EventType type);

  void SetAddToMinDencity(float value);
  /// Makes every worker read its transform again.
  void ApplyOffset();

  void WhenCreated() override;
  void AfterFrameStep() override;
  void WhenDestroyed() override;

 private:
  void UpMinDencity();
  void TakeSnapshot() const;

  static inline Ref<DistanceManager> _instance;
  static inline std::vector<ArrayEvent> arrEvents_MainThread;  ///< Posted since the last hand-over.
  static inline Worker* running_work_ = nullptr;               ///< `work` for the job, which must not follow a `Ref`.

  Transient<std::unique_ptr<Worker>> work;
  float lastLodBias = 0;
};

}  // namespace kestro
