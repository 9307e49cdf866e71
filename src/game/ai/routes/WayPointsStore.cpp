/*
 * Converts a route between stored records and live way-point objects. Enabling unpacks `items`
 * into children of a holder object and then empties the list; disabling packs the holder's
 * children back and destroys it. Links, start and finish are stored as positions in the list, so
 * records and points must keep the same order.
 */
#include "game/ai/routes/WayPointsStore.h"

#include <algorithm>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/routes/AI_Trassa.h"
#include "game/ai/routes/WayPoint.h"

namespace kestro {

namespace {

// `WhenDisabled` packs and destroys the holder only if it still bears this name.
constexpr const char* kHolderName = "WayPoints";

using Points = std::vector<Ref<WayPoint>>;

Ref<WayPoint> At(const Points& points, int index) {
  // The cast turns -1 into a huge value, so one comparison rejects both ends.
  return static_cast<size_t>(index) < points.size() ? points[index] : nullptr;
}

int IndexOf(const Points& points, const Ref<WayPoint>& point) {
  const auto found = std::find(points.begin(), points.end(), point);
  return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

}  // namespace

Ref<AI_Trassa> WayPointsStore::GetTrassa() const { return Object().GetAbove<AI_Trassa>(); }

void WayPointsStore::WhenEnabled() {
  if (items.empty()) return;
  SceneObject& holder = Object().AddChild(kHolderName);
  holder.SetSiblingIndex(0);

  Points points;
  for (const Item& item : items) {
    SceneObject& object = holder.AddChild(Format("WayPoint ({})", points.size() + 1));
    object.SetPosition(item.pos);
    WayPoint& point = *points.emplace_back(object.Add<WayPoint>());
    point.dir = item.dir;
    point.radius = item.rad;
    point.dist = item.dist;
    point.useRadius = item.useRad;
  }
  // Linking needs a second pass, since a record may point to a later one whose object does not
  // exist during the first.
  for (size_t i = 0; i < items.size(); ++i) {
    for (const int index : items[i].connect_to) {
      if (const Ref<WayPoint> next = At(points, index)) points[i]->connect_to.push_back(next);
    }
  }
  if (const Ref<AI_Trassa> trassa = GetTrassa()) {
    // An index without a point leaves the route's own start or finish alone.
    if (const Ref<WayPoint> start = At(points, trassa_start_index)) trassa->start_id = start;
    if (const Ref<WayPoint> finish = At(points, trassa_end_index)) trassa->finish_id = finish;
  }
  items.clear();
}

void WayPointsStore::WhenDisabled() {
  // `Pack` appends, so leftover records would shift the positions that its indices refer to.
  items.clear();
  trassa_start_index = trassa_end_index = -1;
  const Ref<WayPoint> any = Object().GetBelow<WayPoint>(Inactive::kInclude);
  if (!any) return LogError("Not found any way points");
  const Ref<SceneObject> holder = any->Object().Parent();
  if (!holder || holder->Name() != kHolderName) {
    return LogError("Try to save way points, but paren name not 'WayPoints', cur: {}", holder ? holder->Name() : "");
  }
  Pack(*holder);
  holder->DestroyNow();
}

void WayPointsStore::Pack(const SceneObject& holder) {
  Points points;
  for (const SceneObject* child : holder.Children()) {
    if (const Ref<WayPoint> point = child->Get<WayPoint>()) points.push_back(point);
  }
  for (const Ref<WayPoint>& point : points) {
    Item item{point->GetPosW(), point->dir, point->radius, point->dist, {}, point->useRadius};
    for (const Ref<WayPoint>& next : point->connect_to) {
      // Links to the point itself or out of the holder are dropped: if the second of three
      // children leads to the third and to another route, it stores only 2.
      if (const int index = IndexOf(points, next); index >= 0 && next != point) item.connect_to.push_back(index);
    }
    items.push_back(std::move(item));
  }
  if (const Ref<AI_Trassa> trassa = GetTrassa()) {
    trassa_start_index = IndexOf(points, trassa->start_id);
    trassa_end_index = IndexOf(points, trassa->finish_id);
  }
}

}  // namespace kestro
