#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quat.h"

namespace kestro {

/// The movement of named nodes over time, as a model file holds it, in the engine's own axes.
class AnimationClip {
 public:
  /// Values at ascending times (s), joined by straight lines and constant beyond the ends.
  template <class T>
  struct Keys {
    std::vector<float> times;
    std::vector<T> values;  ///< One for each time.
  };
  /// The local pose of one node. Either list may be empty.
  struct Track {
    std::string node;
    Keys<Vec3> position;
    Keys<Quat> rotation;

    Vec3 PositionAt(float time, Vec3 without_keys = {}) const;
    Quat RotationAt(float time) const;
  };
  /// A named moment, told to the animated object's `AnimationEventReceiver`s.
  struct Event {
    float time = 0;  ///< s.
    std::string name;
  };

  std::string name;
  float length = 0;  ///< s; the time of the last key.
  std::vector<Track> tracks;
  std::vector<Event> events;

  /// Null when the clip does not move that node.
  const Track* FindTrack(std::string_view node) const;
};

}  // namespace kestro
