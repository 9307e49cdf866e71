#pragma once

#include "engine/scene/Component.h"
#include "game/world/map/MapProData.h"

namespace kestro {

class Control;

/// A place of the map where an actor may be found. It tosses a coin when the camera first comes near, and fills itself
/// from a pool while the camera passes through a band of distances. The actor is ordinary traffic from then on.
class SpawnPoint : public Component, public MapProData {
 public:
  enum class UseTime : uint8_t { Any, Day_Only, Night_Only };
  /// What a point asks of one flag of an actor.
  enum class SelectType : uint8_t { Any, Only, Ignore };
  enum class State { Unknow, WillCreate, WillSkip, Created };

  UseTime time = UseTime::Any;
  State state = State::Unknow;
  int skipCount = 0;  ///< Frames until the next check.

  /// Whether the rule rejects; one that is none of the three rejects everything.
  static bool CheckSelectType(bool isChecked, SelectType selectType);

  bool ignoreByTime() const;
  /// Whether an actor fits this place.
  virtual bool CheckFilter(Control& control) const = 0;
  /// Once a frame.
  void UpdateIt();

  void WhenEnabled() override { state = State::Unknow; }

 protected:
  /// Throws for a record that is too short.
  static void RequireLength(std::span<const uint8_t> data, size_t length);

 private:
  virtual bool IsInBand(float distance) const = 0;
  /// Returns whether the pool had an actor.
  virtual bool Spawn() = 0;
};

}  // namespace kestro
