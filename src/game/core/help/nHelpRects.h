#pragma once

#include "engine/math/Geometry.h"

namespace kestro {
class UiRect;
struct Sprite;
struct TouchPoint;
}  // namespace kestro

/// Rectangles of the interface. A place in one runs from (0, 0) at its bottom left to (1, 1), and on beyond its edges.
namespace kestro::nHelp {

/// The place of the screen point `p` in a rectangle of a screen canvas.
Vec2 MouseToLocal(const UiRect& tr, Vec2 p);
/// With y counted from the top.
Vec2 MouseToLocal_0UP(const UiRect& tr, Vec2 p);
/// The edges are inside.
bool isMouseIntersect(const UiRect& tr, Vec2 p);
bool isIntersects(const Ray& ray, const UiRect& rect, float& len);
/// The place at which the ray meets the rectangle's plane.
bool InterctUV(const Ray& ray, const UiRect& rect, Vec2& retUV);
/// The place that the mouse points at, or in VR the head.
bool MouseOrHead_LocalPos(const UiRect& rect, Vec2& ret);

void SetPosSize(UiRect& r, Vec2 pos, Vec2 size);
inline void SetPosSize(UiRect& r, float x, float y, float w, float h) { SetPosSize(r, {x, y}, {w, h}); }
/// Stretches the rectangle over its parent, unscaled.
void FillFull(UiRect& r);
/// The sprite's share of its texture's width, over its share of the height.
float GetSizeAcpect(const Sprite& sprite);
bool isPressed(const TouchPoint& touch);

}  // namespace kestro::nHelp
