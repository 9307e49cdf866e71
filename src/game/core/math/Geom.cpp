/*
 * Turns an interface rectangle into whole pixels, and clips pixel rectangles or tests them for
 * overlap.
 */
#include "game/core/math/Geom.h"

#include "engine/canvas/UiRect.h"

namespace kestro {
namespace {

/// A size of -1 stands for an empty rectangle, not for a flipped one.
Geom Unflipped(const Geom& g) {
  const Geom positive = g.Abs();
  // Each axis is judged alone: x = 10 with w = -5 becomes x = 5 with w = 5, while w = -1 stays as
  // it is.
  const Geom& across = g.w < -1 ? positive : g;
  const Geom& down = g.h < -1 ? positive : g;
  return {across.x, down.y, across.w, down.h};
}

}  // namespace

void Geom::SetRect(const UiRect& r) {
  const auto corners = r.WorldCorners();
  const Vec3 size = corners[2] - corners[0];
  *this = {ToInt(corners[0].x), ToInt(corners[0].y), ToInt(size.x), ToInt(size.y)};
}

Geom Geom::ClipRect(const Geom& by) const {
  Geom clipped(nu_max(x, by.x), nu_max(y, by.y), 0, 0);
  // Both setters measure from the corner just set, and give size 0 where the rectangles lie apart.
  clipped.SetRight(nu_min(right(), by.right()));
  clipped.SetBottom(nu_min(bottom(), by.bottom()));
  return clipped;
}

bool Geom::intersects(const Geom& r) const {
  const Geom a = Unflipped(*this), b = Unflipped(r);
  return a.intersectsX(b) && a.intersectsY(b);
}

}  // namespace kestro
