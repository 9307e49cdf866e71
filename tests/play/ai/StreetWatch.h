#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace kestro {

class CarControl;
class InputControl;

/// Follows every traffic car and every strolling pedestrian from its first frame, and notes the first thing that goes
/// wrong with each. It judges by the street plan, not by the routes that they follow.
class StreetWatch {
 public:
  struct Trip {
    float appeared_at = 0;  ///< From the camera (m).
    bool appeared_in_view = false;
    float seconds = 0;
    float seconds_in_view = 0;
    float metres_in_view = 0;
    std::string mishap;  ///< Empty while all is well.
    bool retired = false;

    Vec3 last_position;
    Vec3 standing_at;
    float standing_seconds = 0;
    float longest_stand = 0;  ///< Seconds in one spot.
    float top_speed = 0;      ///< m/s
  };
  using Trips = std::unordered_map<Handle, Trip>;  ///< By controller.

  /// Longer than anybody waits behind a turning car or a queue at a crossroads (s).
  static constexpr float kLongWait = 20;
  /// Well above the 31 km/h at which traffic cruises (m/s).
  static constexpr float kSpeeding = 45 / 3.6f;

  Trips cars, pedestrians;

  ~StreetWatch();

  /// Call it `seconds` after the last time.
  void Look(float seconds);
  static float ShareWithoutMishap(const Trips& trips);
  static std::string Report(const Trips& trips);

 private:
  Trip& Follow(Trips& trips, InputControl& controller, float seconds);
  void ListenForCrashes(CarControl& car, Handle controller);

  std::vector<Ref<CarControl>> listened_to_;
};

/// How far inside the kerbs the point is; negative beyond them (m).
float DepthInRoad(Vec2 point);

}  // namespace kestro
