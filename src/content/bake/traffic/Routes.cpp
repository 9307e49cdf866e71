#include "content/bake/traffic/Routes.h"

#include <algorithm>

#include "content/bake/city/Places.h"
#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/city/plan/Terrain.h"
#include "content/bake/toolkit/Output.h"

namespace kestro::bake {
namespace {

/// How closely straight blocks follow a curve (m).
struct Fit {
  float longest;
  float deviation;
};

class RouteWriter {
 public:
  RouteWriter(float half_width, float above_street) : half_width_(half_width), above_street_(above_street) {}

  int AddPoint(Station station) {
    const Vec3 position = terrain::OnStreet(station.point) + Vec3::kUp * above_street_;
    contents.items.push_back({position, FromXZ(RightOf(station.direction)), half_width_});
    return static_cast<int>(contents.items.size()) - 1;
  }

  /// Links the way points at the two ends of `path` by as few more as `fit` allows.
  void Join(int first, int last, const Polyline& path, Fit fit) { Join({first, 0}, {last, path.Length()}, path, fit); }

  WayPointsBinary::Contents contents;

 private:
  struct End {
    int point;
    float along;
  };

  static bool Fits(const Polyline& path, float from, float to, Fit fit) {
    if (to - from > fit.longest) return false;
    const Polyline chord({path.At(from).point, path.At(to).point});
    return std::ranges::all_of(path.Slice(from, to).Points(),
                               [&](Vec2 point) { return chord.DistanceTo(point) <= fit.deviation; });
  }

  void Join(End from, End to, const Polyline& path, Fit fit) {
    if (Fits(path, from.along, to.along, fit)) return contents.items[from.point].connect_to.push_back(to.point);
    const float half_way = (from.along + to.along) / 2;
    const End middle{AddPoint(path.At(half_way)), half_way};
    Join(from, middle, path, fit);
    Join(middle, to, path, fit);
  }

  float half_width_;
  float above_street_;
};

/// Drivers do not steer for what is less than 10° off their nose, so they wander by more than a metre. In the lane
/// next to the oncoming traffic their line lies to the right of the lane's middle, which keeps that wandering clear of
/// it; an outer lane of a wide road has the kerb on its right, and its line keeps to the middle.
Polyline DrivingLine(const StreetPlan& plan, const Lane& lane) {
  const bool is_street = plan.roads[lane.road].road_class == RoadClass::kStreet;
  return lane.path.Offset(is_street ? 0.8f : lane.index == 0 ? 0.4f : 0);
}

/// Whether the lane's traffic would have to give way at its end: at a crossroads, the lesser street does, and of two
/// equal ones that from east or west, as the signs say.
bool IsSideStreet(const StreetPlan& plan, const Lane& lane) {
  const auto is_main_road = [&](int road) { return plan.roads[road].road_class != RoadClass::kStreet; };
  const std::vector<Arm>& arms = plan.junctions[lane.to].arms;
  if (arms.size() < 4 || is_main_road(lane.road)) return false;
  return std::ranges::any_of(arms, is_main_road, &Arm::road) || std::abs(lane.path.End().direction.x) > 0.7f;
}

/// Whether a car turning right from another road comes into the outer lane of a road of two lanes each way.
bool IsOuterLaneJoinedFromTheSide(const StreetPlan& plan, int lane) {
  return plan.lanes[lane].index > 0 && std::ranges::any_of(plan.turns, [&](const Turn& turn) {
           return turn.to_lane == lane && turn.kind == Turn::Kind::kRight;
         });
}

/// Drivers know no right of way, and two who meet nose to nose wait for each other for ever. So wherever there is a
/// choice, their ways only part and merge, and never cross. Nor do they let in a car that comes from the side: where
/// one turns into the outer lane of a wide road, traffic on that road keeps out of it, if it has another way to go.
std::vector<int> SafeTurns(const StreetPlan& plan, const Lane& lane) {
  std::vector<int> safe = lane.turns;
  std::erase_if(safe, [&](int turn) {
    const Turn::Kind kind = plan.turns[turn].kind;
    return kind == Turn::Kind::kLeft || (kind == Turn::Kind::kStraight && IsSideStreet(plan, lane));
  });
  std::vector<int> clear = safe;
  std::erase_if(clear, [&](int turn) {
    return plan.turns[turn].kind == Turn::Kind::kStraight &&
           IsOuterLaneJoinedFromTheSide(plan, plan.turns[turn].to_lane);
  });
  return !clear.empty() ? clear : !safe.empty() ? safe : lane.turns;
}

}  // namespace

WayPointsBinary::Contents CarRoutes(const StreetPlan& plan) {
  constexpr float kHalfWidth = 1.8f;
  constexpr int kCurveSegments = 8;
  constexpr Fit kOnRoad{28, 0.3f};
  constexpr Fit kInJunction{kInfinity, 0.45f};

  RouteWriter writer(kHalfWidth, 0);
  std::vector<Polyline> lines;
  std::vector<int> starts, ends;
  for (const Lane& lane : plan.lanes) {
    const Polyline& line = lines.emplace_back(DrivingLine(plan, lane));
    starts.push_back(writer.AddPoint(line.Start()));
    ends.push_back(writer.AddPoint(line.End()));
    writer.Join(starts.back(), ends.back(), line, kOnRoad);
  }
  for (const Lane& lane : plan.lanes) {
    for (const int index : SafeTurns(plan, lane)) {
      const int from = plan.turns[index].from_lane, to = plan.turns[index].to_lane;
      writer.Join(ends[from], starts[to], Polyline::Joining(lines[from].End(), lines[to].Start(), kCurveSegments),
                  kInJunction);
    }
  }
  writer.contents.traffic_ids = starts;
  return std::move(writer.contents);
}

WayPointsBinary::Contents PedestrianRoutes(const StreetPlan& plan) {
  constexpr float kHalfWidth = 1.3f;  // People keep half a metre within this.
  constexpr Fit kOnPavement{28, 0.3f};

  RouteWriter writer(kHalfWidth, places::kKerbHeight);
  for (const Block& block : plan.blocks) {
    const Polyline walk = block.Walk();
    const int start = writer.AddPoint(walk.Start());
    writer.Join(start, start, walk, kOnPavement);
    writer.contents.traffic_ids.push_back(start);
  }
  return std::move(writer.contents);
}

void BakeRoutes(const Output& output) {
  output.WriteBytes(kCarRoutesPath, CarRoutes(StreetPlan::Island()).Save());
  output.WriteBytes(kPedestrianRoutesPath, PedestrianRoutes(StreetPlan::Island()).Save());
}

}  // namespace kestro::bake
