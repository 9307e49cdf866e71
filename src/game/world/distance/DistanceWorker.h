#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Ref.h"

namespace kestro {

class ImposterJob;
class SceneObject;

/// Decides whether one object is visible, and how opaque, from its visual density: the area that it turns to the camera
/// over the squared distance. An object of face area A is seen for 100 x sqrt(A) metres.
///
/// Make it with `std::make_shared`: the distance job keeps it alive until it has let go of it. Handlers only ever run
/// on the main thread, and an owner that goes away calls `Reset`. The methods wait for a running job; whoever touches a
/// field from the main thread calls `DistanceManager::WaitForJob` first.
class DistanceWorker : public std::enable_shared_from_this<DistanceWorker> {
 public:
  enum class EventType {
    None,
    ChangeVisible,
    maxDistByCurPercent,
    UpdateTransfom,
    changeOpactiy,
    ImposterUseTrue,
    ImposterUseFalse
  };
  using Faces = std::array<float, 6>;  ///< Areas at scale 1 (m²), by `Distance::Side`.
  using BoolEvent = std::function<void(bool)>;
  using EventMaxDistByCurDencity = std::function<void(float)>;
  using EventOpacityChanget = std::function<void(float)>;

  static constexpr float curMinDencity = 0.1f;  ///< Of a visible object.

  Vec3 curPos;
  Quat curRot;
  Vec3 curScale = Vec3::kOne;
  Faces distances;
  Faces distancesWithScale = {};
  float DensityByAnge = 0;       ///< At 1 m, from `lastDir`.
  float DencityByDist = 0;       ///< At the camera's distance.
  float maxDistByCurDesity = 0;  ///< The end of its range (m).
  bool curVisible = false;
  float skipDistance = 0;  ///< How far the camera may move before the next evaluation (m).
  float curOpacity = 1;
  int addedToIndex = -1;        ///< Its slot in the job's array.
  bool isAddedToArray = false;  ///< The last request was to add it. Main thread only.
  bool isMovable = true;        ///< Its transform is read again near the end of its range.
  std::vector<Vec3> viewLine;   ///< Rotated but not scaled. Distance is measured to its nearest point.
  std::shared_ptr<DistanceWorker> eventVisibleSecond;  ///< Its handler hears of this worker's visibility too.
  std::shared_ptr<ImposterJob> imposter_job;

  /// Any handler may be empty.
  DistanceWorker(const Faces& faces, BoolEvent visible_changed, EventMaxDistByCurDencity range_changed = {},
                 EventOpacityChanget opacity_changed = {});

  /// The distance at which the largest scaled face falls to a density (m).
  static float CalculateDist(Vec3 scale, std::span<const float, 6> faces, float minDencity);

  /// Follows an object.
  void SetTr(SceneObject* object, std::span<const Vec3> line = {});
  /// Stands at a pose.
  void SetData(Vec3 position, Quat rotation, Vec3 scale, std::span<const Vec3> line = {});
  void SetViewLine(std::span<const Vec3> line);
  /// Reads the followed object's pose again.
  void UpTr();
  void SetImposterJob(std::shared_ptr<ImposterJob> job, BoolEvent use_changed);
  /// Enabling evaluates at once, and reports only a visible object. Disabling reports nothing.
  void SetDistanceWokrerEnable(bool enable);
  /// Forgets the owner: its handlers, its object and the second worker.
  void Reset();
  /// The largest scaled face value: an area, not a distance.
  float GetMaxDistanceByScale();

  /// The evaluation, against the job's camera snapshot.
  void UpDist(bool on_worker_thread);
  /// Calls a handler with the value that the worker has now.
  void ExecuteEvent(EventType type);

 private:
  Vec3 NearestPointTo(Vec3 eye) const;
  void Evaluate(bool on_worker_thread);
  void UpScaledDistance();
  void upDensity(bool on_worker_thread);
  void CheckOpacity(float distance, bool on_worker_thread);
  void CheckTransform();
  void Report(EventType type, bool on_worker_thread);

  Vec3 lastDir = Vec3::kForward;  ///< From the camera, when the faces were last weighed.
  bool lastDirDirty = true;
  Ref<SceneObject> tr;
  bool haveTr = false;  ///< For the job, which must not test `tr`.
  bool needUpTr = false;
  BoolEvent eventVsiible;
  BoolEvent eventVisibleImposter;
  EventMaxDistByCurDencity eventMaxDistByCurDencity;
  EventOpacityChanget eventOpacityChanget;
};

}  // namespace kestro
