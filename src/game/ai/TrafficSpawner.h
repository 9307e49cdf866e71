#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Quat.h"
#include "game/actors/ControlArray.h"
#include "game/core/debug/OnReleaseGameCheck.h"

namespace kestro {

class AI_Human_Traffic;
class AI_TrassaBlocks;

/// Keeps a ring around the camera, and ahead of the player, supplied with pedestrians or with traffic.
class TrafficSpawner : public OnReleaseGameCheck {
 public:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  static inline std::array<Ref<TrafficSpawner>, 4> arrByType;  ///< By `ControlArray::Type`.

  ControlArray::Type type = ControlArray::Type::Human;
  int MaxCount = 5;              ///< Before the density setting scales it.
  float MinDist = 15;            ///< The ring's radius (m); the distances of retirement follow from it.
  int count = 0;                 ///< Its actors that are in use.
  std::string createOnlyByName;  ///< In an editor: the only car to spawn.
  float last_time_up = 0;        ///< The last attempt (game ms).
  float spawnTime = 1000;        ///< From one attempt to the next (ms).
  std::shared_ptr<const AI_TrassaBlocks> blocks;  ///< From the `WayPointsBinary` beside it.

  static Ref<TrafficSpawner> GetByType(ControlArray::Type type) { return arrByType[static_cast<size_t>(type)]; }
  /// The routes of one kind of traffic; null without a spawner, or when its file was unreadable.
  static std::shared_ptr<const AI_TrassaBlocks> RoutesOf(ControlArray::Type type);
  static float GetMinDist(ControlArray::Type type);
  /// The filter that keeps the player from meeting his double.
  static bool ignoreLikePlayer(Control& control);

  float usedMinDist() const { return MinDist; }
  int useMaxCount() const;
  /// Takes an actor from the pool, and counts it.
  Ref<TrafficItem> CreateOne(const ControlArray::Filter& filter);
  /// Gives the mind of the new pedestrian; nothing when the pool has nobody to fit the filter.
  Ref<AI_Human_Traffic> SpawnPedestrian(Pose pose, const ControlArray::Filter& filter);
  /// The fuller the ring, the longer the pause.
  void UpUpdateTime();
  /// The free point of the routes that is nearest to the camera and still outside the ring.
  std::optional<Pose> ChooseSpawnPoint() const;

  bool CheckOnRelease() override;
  void WhenCreated() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 private:
  void TrySpawn();
  void SpawnDrivenCar(Pose pose);
  std::string ControllerName() const;

  static inline bool lastBack = false;  ///< The last pedestrian faced against the route; every other one does.
};

}  // namespace kestro
