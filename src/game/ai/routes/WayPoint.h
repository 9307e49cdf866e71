#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

/// A node of a route that is made of scene objects, such as a race track.
class WayPoint : public Component {
 public:
  static inline std::vector<Ref<WayPoint>> allWayPoints;

  float radius = 1;                       ///< Half the route's width here (m).
  std::vector<Ref<WayPoint>> connect_to;  ///< The successors.
  Vec3 dir = Vec3::kLeft;                 ///< Level, and to the right of the direction of travel.
  float dist = 0;                         ///< From the start along the route (m); 0 until it is reached.
  int flag = 0;                           ///< 1 once a walk over the graph has been here.
  bool useRadius = true;

  static std::vector<Ref<WayPoint>> GetAllConnectedTo(const WayPoint& wp);
  /// Fills an empty registry from the scene.
  static void UpAllWayPoints();
  static void UpAllDirs();

  Vec3 GetPosW() const;
  // The edges, `offset` metres inwards.
  Vec3 GetLeft(float offset) const { return GetPosW() - dir * (radius - offset); }
  Vec3 GetRight(float offset) const { return GetPosW() + dir * (radius - offset); }
  /// In either direction.
  bool isConnected(const WayPoint& wayPoint) const;
  Ref<WayPoint> GetValidConnectTo() const;

  /// Labels everything ahead with its distance, this point being at `cur_dist`.
  void CalcDist(float cur_dist);
  /// Derives `dir` from the neighbours; in a bend it halves the angle.
  void BuildDir();

  void WhenCreated() override { allWayPoints.push_back(this); }
  void WhenDestroyed() override { std::erase(allWayPoints, this); }

 private:
  bool LeadsTo(const WayPoint& other) const;
};

}  // namespace kestro
