/*
 * Tests points against boxes by taking them into each box's own frame, and logs when a watched
 * object has crossed a box's faces.
 */
#include "game/character/Parkour_Zone.h"

#include "game/core/help/nHelp.h"
#include "game/core/time/nTime.h"

namespace kestro {

bool Parkour_Zone::isPointInside(Vec3 point) const {
  // Half the scale, as the offset is measured from the box's middle: at scale 4, 1.9 is inside and
  // 2 is not.
  const Vec3 offset = Abs(nHelp::worldPositionToLocal(Object(), point)), half = Object().LocalScale() / 2;
  return offset.x < half.x && offset.y < half.y && offset.z < half.z;
}

int Parkour_Zone::isPointInsideStatic(Vec3 point) {
  if (zones.empty()) return -1;
  return std::ranges::any_of(zones, [&](const Ref<Parkour_Zone>& zone) { return zone->isPointInside(point); });
}

void Parkour_Zone::FrameStep() {
  if (!TestIntersection || isPointInside(TestIntersection->Position()) == lastInside) return;
  lastInside = !lastInside;
  LogInfo("Point inside: {} t {}", lastInside ? "True" : "False", nTime::Ms());
}

}  // namespace kestro
