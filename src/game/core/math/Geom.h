/*
 * Describes rectangles as a corner and a size, in whole pixels and in floats. The right and bottom
 * edges are worked out at each read, so a change of `x` or `y` moves the far edge too, while
 * `SetRight` and `SetBottom` hold the corner and change the size. The point tests differ: `Geom`
 * leaves its far edges out and `GeomF` takes them in.
 */
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/math/Vector.h"

namespace kestro {

class UiRect;

/// A rectangle in whole pixels. "Top" is its lowest y, whichever way y points.
struct Geom {
  // With a negative `w` or `h`, `x` or `y` is the higher edge, and `right()` or `bottom()` the
  // lower one.
  int x = 0, y = 0, w = 0, h = 0;

  Geom() = default;
  Geom(int x, int y, int w, int h) : x(x), y(y), w(w), h(h) {}
  explicit Geom(const UiRect& r) { SetRect(r); }
  /// Takes the rectangle's place in the world.
  void SetRect(const UiRect& r);

  int GetX() const { return x; }
  int GetY() const { return y; }
  int GetW() const { return w; }
  int GetH() const { return h; }
  int GetLeft() const { return x; }
  int GetTop() const { return y; }
  int GetRight() const { return x + w; }
  int GetBottom() const { return y + h; }
  int left() const { return x; }
  int top() const { return y; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  int width() const { return w; }
  int height() const { return h; }
  // The half is cut to a whole pixel: x = 10 with w = 5 gives 12.
  int GetCenterHorizonal() const { return x + w / 2; }
  int GetCenterVertical() const { return y + h / 2; }
  Vec2 GetCenter() const { return {static_cast<float>(GetCenterHorizonal()), static_cast<float>(GetCenterVertical())}; }

  void SetX(int value) { x = value; }
  void SetY(int value) { y = value; }
  void SetW(int value) { w = value; }
  void SetH(int value) { h = value; }
  void setWidth(int value) { w = value; }
  void setHeight(int value) { h = value; }
  // The left edge stays put: with x = 10, r = 25 gives w = 15, and r = 4 gives w = 0 rather than
  // -6.
  void SetRight(int r) { w = nu_max(r - x, 0); }
  void SetBottom(int b) { h = nu_max(b - y, 0); }
  void translate(int ax, int ay) { *this = {x + ax, y + ay, w, h}; }

  // A negative `val` shrinks, and can take the size below zero: w = 4 with val = -3 gives w = -2.
  Geom Expand(int val) const { return {x - val, y - val, w + 2 * val, h + 2 * val}; }
  Geom ClipRect(const Geom& by) const;
  /// The same area, with a size that is not negative.
  Geom Abs() const { return {nu_min(x, x + w), nu_min(y, y + h), std::abs(w), std::abs(h)}; }

  /// The right and bottom edges are outside.
  bool Intersest(int mx, int my) const { return mx >= x && mx < right() && my >= y && my < bottom(); }
  bool Intersest(Vec2 xy) const { return xy.x >= x && xy.x < right() && xy.y >= y && xy.y < bottom(); }
  // Touching counts.
  bool intersectsX(const Geom& with) const { return right() >= with.x && with.right() >= x; }
  // Expects upright rectangles, as does the test for x; `intersects` turns flipped ones round
  // before it calls the two.
  bool intersectsY(const Geom& with) const { return bottom() >= with.y && with.bottom() >= y; }
  bool intersects(const Geom& r) const;

  static int nu_max(int a, int b) { return std::max(a, b); }
  static int nu_min(int a, int b) { return std::min(a, b); }
};

/// A rectangle in floats.
struct GeomF {
  float x = 0, y = 0, w = 0, h = 0;

  float GetLeft() const { return x; }
  float GetTop() const { return y; }
  float GetRight() const { return x + w; }
  float GetBottom() const { return y + h; }
  // Keeps the fraction that `Geom` drops: x = 10 with w = 5 gives 12.5.
  float GetCenterHorizonal() const { return x + w / 2; }
  float GetCenterVertical() const { return y + h / 2; }
  void SetRight(float r) { w = Max(r - x, 0); }
  void SetBottom(float b) { h = Max(b - y, 0); }
  GeomF Expand(float val) const { return {x - val, y - val, w + 2 * val, h + 2 * val}; }
  /// All four edges are inside.
  bool Intersest(float mx, float my) const { return mx >= x && mx <= GetRight() && my >= y && my <= GetBottom(); }
};

}  // namespace kestro
