/*
 * Keeps a record of each traffic car's and pedestrian's trip and of the first thing that goes
 * wrong on it. Look is called again and again with the time since the last call; it finds who is
 * driving or walking, lets Follow bring that trip up to date, and checks the position against the
 * city plan's kerbs and road middles. Crashes arrive between looks through a callback on each car
 * and go into the same trips. The share without mishap and the report are then drawn from those
 * records, while DepthInRoad also stands on its own for tests.
 */
#include "StreetWatch.h"

#include "content/bake/city/plan/StreetPlan.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/platform/Format.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/core/physics/hPhysics.h"
#include "game/vehicles/CarControl.h"

namespace kestro {
namespace {

// The first mishap of a trip stays: a car that hits something and is then shoved off the road is
// reported for the hit. Speed is turned from m/s into km/h, so 10 reads as 36.
void Note(StreetWatch::Trip& trip, const Control& actor, std::string_view what) {
  if (!trip.mishap.empty()) return;
  trip.mishap =
      Format("{} {} at ({:.0f}, {:.0f}), heading {:.0f} at {:.0f} km/h, {:.0f} m away{}, after {:.1f} s", actor.Name(),
             what, actor.body_pos.x, actor.body_pos.z, bake::YawOf(actor.body_dir.XZ()), actor.linM * 3.6f,
             actor.distToCam, actor.is_view_visibled_in_cam ? " in view" : "", trip.seconds);
}

/// How far the point is beyond the middle of its road, on the side of the oncoming traffic; 0 in a junction.
float DepthInOncomingLanes(Vec2 point, Vec2 heading) {
  // Nearer than this to either end of a road the side is not judged, as cars are still coming out
  // of the turn.
  constexpr float kStraightenedOut = 10;
  for (const bake::Road& road : bake::StreetPlan::Island().roads) {
    const bake::Polyline& middle = road.middle;
    const float from_end =
        Min(DistanceBetween(middle.Points().front(), point), DistanceBetween(middle.Points().back(), point));
    // A point farther from both ends than the road is long cannot be on it, which saves measuring
    // against the whole line.
    if (from_end > middle.Length() || from_end < kStraightenedOut) continue;
    const float distance = middle.DistanceTo(point);
    if (distance < road.Profile().half_width) {
      // Tries a point 5 cm to the right of the heading. If that is nearer the middle, the car is
      // left of it, among the oncoming: from 2 m the distance falls to 1.95 and 2 is returned. On
      // its own side it grows to 2.05, and the result is 0.
      return middle.DistanceTo(point + bake::RightOf(heading) * 0.05f) < distance ? distance : 0;
    }
  }
  return 0;
}

}  // namespace

// Metres to the nearest kerb, positive on the carriageway and negative off it, and cut off at 30
// either way. The kerbs are gathered on the first call and kept.
float DepthInRoad(Vec2 point) {
  static const std::vector<std::pair<Rect, bake::Polyline>> kerbs = [] {
    std::vector<std::pair<Rect, bake::Polyline>> all;
    for (const bake::Block& block : bake::StreetPlan::Island().blocks) {
      bake::Polygon outline;
      for (const bake::PavementPoint& cut : block.pavement) outline.push_back(cut.kerb);
      // The first point is repeated at the end, or the side that closes the outline would be
      // missing from the distances.
      outline.push_back(outline.front());
      all.emplace_back(bake::BoundsOf(outline), bake::Polyline(outline));
    }
    return all;
  }();
  constexpr float kFar = 30;
  float nearest = kFar;
  int enclosing = 0;  // The coast's kerb encloses every road.
  for (const auto& [bounds, kerb] : kerbs) {
    // Skips kerbs whose bounds stay clear of a 60 m square round the point. They could not bring
    // the distance below 30, and they cannot enclose the point either, so the count stays right.
    if (!bounds.Overlaps({point.x - kFar, point.y - kFar, 2 * kFar, 2 * kFar})) continue;
    nearest = Min(nearest, kerb.DistanceTo(point));
    enclosing += bake::Contains(kerb.Points(), point);
  }
  // Inside the coast alone is road. Inside a block as well makes two, and out beyond the coast
  // makes none; both are off the road.
  return enclosing == 1 ? nearest : -nearest;
}

// The callbacks hold a pointer to this watch, so they have to go before it does. A car may have
// gone first, hence the check.
StreetWatch::~StreetWatch() {
  for (const Ref<CarControl>& car : listened_to_) {
    if (car) car->CollisionEvent = nullptr;
  }
}

StreetWatch::Trip& StreetWatch::Follow(Trips& trips, InputControl& controller, float seconds) {
  constexpr float kLongestWait = 30, kOneSpot = 2;
  const Control& actor = *controller.currentOrParent();
  const auto [entry, is_new] = trips.try_emplace(controller.GetHandle());
  Trip& trip = entry->second;
  if (is_new) {
    trip.appeared_at = hCamera::GetMinDist(actor.body_pos);
    trip.appeared_in_view = actor.is_view_visibled_in_cam;
    trip.last_position = trip.standing_at = actor.body_pos;
    // Done once for each controller, and after its trip has been entered, because the callback
    // looks that trip up by the handle.
    if (const auto car = actor.ToCar()) ListenForCrashes(*car, controller.GetHandle());
  }
  trip.retired = false;
  trip.seconds += seconds;
  const float step = DistanceBetween(std::exchange(trip.last_position, actor.body_pos), actor.body_pos);
  if (actor.is_view_visibled_in_cam) {
    trip.metres_in_view += step;
    trip.seconds_in_view += seconds;
  }
  // People walk only while they are in view.
  if (actor.ToCar() || actor.is_view_visibled_in_cam) trip.standing_seconds += seconds;
  // Standing means staying within 2 m of one spot, so small shifts do not restart the clock. A car
  // creeping at 0.1 m/s gets away from its spot after 20 s, short of the 30 that count as stuck.
  if (DistanceBetween(trip.standing_at, actor.body_pos) > kOneSpot) {
    trip.standing_at = actor.body_pos;
    trip.standing_seconds = 0;
  }
  trip.longest_stand = Max(trip.longest_stand, trip.standing_seconds);
  trip.top_speed = Max(trip.top_speed, actor.linM);
  if (trip.standing_seconds > kLongestWait) Note(trip, actor, "got stuck");
  return trip;
}

void StreetWatch::ListenForCrashes(CarControl& car, Handle controller) {
  constexpr float kNudge = 1;  // Bumpers that meet more slowly than this are no crash (m/s).
  listened_to_.push_back(car);
  car.CollisionEvent = [this, &car, controller](const Contact& contact, bool, SceneObject&) {
    Trip& trip = cars.at(controller);
    if (trip.retired || contact.points.empty()) return;
    const Vec3 normal = contact.points.front().normal;
    // Only the speed along the contact's normal counts, in either direction: two cars that scrape
    // past each other side by side have almost none, however fast they go.
    if (std::abs(Dot(contact.relative_velocity.XZ(), normal.XZ())) < kNudge) return;
    const Ref<Control> other = hPhysics::tryFindControl(*contact.other_collider);
    Note(trip, car,
         "hit " +
             (other ? other->Name() + (other->GetHandleInput() ? "" : " (parked)") : contact.other_collider->Name()));
  };
}

void StreetWatch::Look(float seconds) {
  constexpr float kHalfCar = 0.8f;
  // Every trip is first taken to be over, and Follow takes that back for those whose controller is
  // still about. The rest keep their records, but their crashes are no longer noted.
  for (Trips* trips : {&cars, &pedestrians}) {
    for (auto& [controller, trip] : *trips) trip.retired = true;
  }
  for (const Ref<InputControl>& controller : InputControl::inputs) {
    const Ref<Control> actor = controller->currentOrParent();
    if (!actor) continue;
    const Vec2 position = actor->body_pos.XZ();
    if (controller->ai->isCarTraffic()) {
      Trip& trip = Follow(cars, *controller, seconds);
      // The position is the car's middle, so closer than half its width to the kerb means that its
      // side is already over it.
      if (DepthInRoad(position) < kHalfCar) Note(trip, *actor, "left the road");
      if (DepthInOncomingLanes(position, actor->body_dir.XZ()) > 0) Note(trip, *actor, "left its lane");
    } else if (const auto mind = controller->ai->GetAiHumanTraffic(); mind && !mind->isJustStay()) {
      Trip& trip = Follow(pedestrians, *controller, seconds);
      const float from_kerb = -DepthInRoad(position);
      // The sign is turned, so this is the distance from the kerb away from the road. Below 0 he
      // is on the carriageway; beyond one and a half widths he has strayed off the far side.
      if (from_kerb < 0 || from_kerb > 1.5f * bake::kPavementWidth) Note(trip, *actor, "left the pavement");
    }
  }
}

float StreetWatch::ShareWithoutMishap(const Trips& trips) {
  return std::ranges::count_if(trips, [](const auto& entry) { return entry.second.mishap.empty(); }) /
         Max(trips.size(), 1);
}

std::string StreetWatch::Report(const Trips& trips) {
  float travelled = 0, seconds = 0;
  int long_waits = 0, appeared_in_view = 0, speeding = 0;
  std::string mishaps;
  for (const auto& [controller, trip] : trips) {
    // Distance and time are summed before they are divided, so a trip that was in view for 100 s
    // weighs ten times as much in the mean speed as one of 10 s.
    travelled += trip.metres_in_view;
    seconds += trip.seconds_in_view;
    long_waits += trip.longest_stand > kLongWait;
    appeared_in_view += trip.appeared_in_view;
    speeding += trip.top_speed > kSpeeding;
    if (!trip.mishap.empty()) mishaps += "  " + trip.mishap + "\n";
  }
  return Format(
      "{} trips, {} begun in view, {:.1f} % without a mishap, {} stood over {:.0f} s, {} went over {:.0f} km/h, "
      "{:.1f} km/h in view\n{}",
      trips.size(), appeared_in_view, 100 * ShareWithoutMishap(trips), long_waits, kLongWait, speeding,
      3.6f * kSpeeding, 3.6f * travelled / seconds, mishaps);
}

}  // namespace kestro
