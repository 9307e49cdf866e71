/*
 * Derives each scene way point's sideways direction and its distance along the route from the
 * links between the points. Only successors are stored, so predecessors are found by scanning the
 * shared `allWayPoints` registry. `BuildDir` fills an empty registry before its scan, whereas
 * `GetAllConnectedTo` takes it as it stands.
 */
#include "game/ai/routes/WayPoint.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/routes/RouteDistances.h"
#include "game/core/math/nVec2.h"

namespace kestro {

namespace {

/// Each point pulls the result half of the way towards itself.
std::optional<Vec2> RunningMidpoint(const std::vector<Ref<WayPoint>>& points) {
  // The order counts: x values of 0, 4 and 10 give 2 and then 6. Without a non-null point the
  // result stays empty.
  std::optional<Vec2> middle;
  for (const Ref<WayPoint>& point : points) {
    if (!point) continue;
    const Vec2 position = point->GetPosW().XZ();
    middle = middle ? (*middle + position) / 2 : position;
  }
  return middle;
}

Vec2 RightOfTravel(Vec2 from, Vec2 to) { return nVec2::perpendicular((from - to).Normalized()); }

Vec2 RightOfCorner(Vec2 before, Vec2 corner, Vec2 after) {
  constexpr float kArm = 10, kStraightWithin = 0.1f;
  // The arms are equally long, so the chord between their ends comes nearest to the corner at its
  // middle, which halves the angle.
  const Vec2 overshoot = corner + (corner - before).Normalized() * kArm;
  const Vec2 run_up = corner + (corner - after).Normalized() * kArm;
  const Vec2 from_chord = corner - nVec2::ClosestPointOnSegment(corner, run_up, overshoot);
  const Vec2 right = RightOfTravel(corner, after);
  // Under a turn of about 1.1 degrees the offset is too short to give a reliable direction.
  if (from_chord.Length() < kStraightWithin) return right;
  // `from_chord` points into the bend, so a left bend needs it flipped.
  return from_chord.Normalized() * (Dot(right, from_chord) > 0 ? 1.f : -1.f);
}

}  // namespace

Vec3 WayPoint::GetPosW() const { return Object().Position(); }

bool WayPoint::LeadsTo(const WayPoint& other) const {
  return std::ranges::any_of(connect_to, [&](const Ref<WayPoint>& next) { return next.Get() == &other; });
}

bool WayPoint::isConnected(const WayPoint& wayPoint) const { return LeadsTo(wayPoint) || wayPoint.LeadsTo(*this); }

Ref<WayPoint> WayPoint::GetValidConnectTo() const {
  const auto found = std::ranges::find_if(connect_to, [](const Ref<WayPoint>& next) { return !!next; });
  return found == connect_to.end() ? nullptr : *found;
}

std::vector<Ref<WayPoint>> WayPoint::GetAllConnectedTo(const WayPoint& wp) {
  std::vector<Ref<WayPoint>> predecessors;
  for (const Ref<WayPoint>& point : allWayPoints) {
    if (point && point->LeadsTo(wp)) predecessors.push_back(point);
  }
  return predecessors;
}

void WayPoint::UpAllWayPoints() {
  if (allWayPoints.empty()) allWayPoints = scene::FindAll<WayPoint>();
}

void WayPoint::UpAllDirs() {
  UpAllWayPoints();
  for (const Ref<WayPoint>& point : allWayPoints) point->BuildDir();
}

void WayPoint::CalcDist(float cur_dist) {
  // A nonzero `dist` from an earlier call stands unless the new way is shorter.
  LabelDistances(
      *this, cur_dist, [](const WayPoint& point) -> auto& { return point.connect_to; });
}

void WayPoint::BuildDir() {
  UpAllWayPoints();
  std::vector<Ref<WayPoint>> predecessors = GetAllConnectedTo(*this);
  // Links from under another parent do not tilt the direction.
  std::erase_if(predecessors,
                [&](const Ref<WayPoint>& point) { return point->Object().Parent() != Object().Parent(); });

  const std::optional<Vec2> before = RunningMidpoint(predecessors), after = RunningMidpoint(connect_to);
  const Vec2 here = GetPosW().XZ();
  if (before && after) {
    dir = FromXZ(RightOfCorner(*before, here, *after));
  } else if (before || after) {
    // At an end of the route the point stands in for its missing neighbour; an isolated point
    // keeps its `dir`.
    dir = FromXZ(RightOfTravel(before.value_or(here), after.value_or(here)));
  }
}

}  // namespace kestro
