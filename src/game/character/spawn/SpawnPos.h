#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/math/nNode.h"

namespace kestro {

class CamCurrent;
class Control;

/// Marks a place where a player's character is put.
class SpawnPos : public Component {
 public:
  enum class Type {
    Player_Any,
    Only_Player1,  ///< Home. It may have a camera source below it.
    Hospital,
    NetPos,
    NetZone,  ///< Its children are places for online players.
  };

  static inline std::vector<Ref<SpawnPos>> instances;
  static inline Ref<CamCurrent> camNearOfPlayerHome;

  Type type = Type::Player_Any;
  int useCount = 0;

  /// Puts a new character at home, or later ones at the least used other marker.
  static void InitPos(Control& created, bool isFrist);
  /// Without a hospital, the position itself.
  static nNode::mTr NearHospital(Vec3 position);
  /// Moves the server on to its next zone.
  static void InitSpawnZoneName();
  /// A random place in the server's zone, which changes every few minutes.
  static Vec3 GetSpawnPos();
  static Vec3 FirstNetPos();

  void WhenCreated() override;
  void WhenDestroyed() override;

 private:
  static inline int curSpanwZoneIdx = -1;
  static inline std::optional<std::vector<Vec3>> spawnPoses;  ///< Of the current zone.
  static inline float lastTimeUpSpawnZone = 0;                ///< Game time (ms).
};

}  // namespace kestro
