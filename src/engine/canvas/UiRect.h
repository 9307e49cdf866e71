#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

class Canvas;
class UiClip;
class UiGraphic;
class UiOpacity;

/// Points of a rectangle as shares of its size, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Gives its object a rectangle, laid out in the rectangle of the parent object; y points up.
///
/// The object's origin is the pivot, and its scale and rotation are the rectangle's. Moving the object changes the
/// anchored position, and the other way round. Every getter is up to date, also while the object is hidden.
class UiRect : public Component {
 public:
  /// A new last child of `parent` with a rectangle: 100 x 100 in the middle until it is placed.
  static UiRect& AddTo(SceneObject& parent, std::string name);

  /// Puts anchors and pivot at `point` (see `anchor`), the pivot `position` away from the anchor.
  UiRect& Place(Vec2 point, Vec2 position, Vec2 size);
  /// Covers the parent but for the margins.
  UiRect& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  /// Spans the anchors, with the corners offset from them.
  UiRect& Span(Vec2 anchor_min, Vec2 anchor_max, Vec2 offset_min = {}, Vec2 offset_max = {});

  /// The anchors are shares of the parent's rectangle, the pivot is a share of this one.
  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size less the distance between the anchors: the size itself when they coincide.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);

  /// In the object's own space.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  /// Bottom left, top left, top right, bottom right. On a screen canvas these are pixels.
  std::array<Vec3, 4> WorldCorners() const;
  /// The rectangle of the parent object, if it has one.
  Ref<UiRect> ParentRect() const;

 private:
  friend class CanvasWalk;

  /// The object's other interface components, looked up again when its components change.
  struct Companions {
    Ref<Canvas> canvas;
    Ref<UiGraphic> graphic;
    Ref<UiOpacity> opacity;
    Ref<UiClip> clip;
    size_t count = 0;
    Handle last;
  };
  const Companions& FindCompanions() const;

  /// Lays out the ancestors, then this rectangle.
  void Refresh() const;
  /// Lays out this rectangle alone, in a parent that is up to date.
  void LayOut() const;
  /// Also lays out the rectangles below, when the size has changed.
  void LayOutTree() const;
  Rect LaidOutRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  void FollowAnchors(const Rect& parent) const;
  void CoverScreen(Vec2 reference_size) const;
  void CoverParent(const Rect& parent, Vec2 reference_size) const;
  void SetScale(float scale) const;
  void MoveObject(Vec2 position) const;
  void Change(auto&& edit);

  Vec2 anchor_min_ = anchor::kCenter;
  Vec2 anchor_max_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 size_delta_{100, 100};
  mutable Vec2 anchored_position_;
  mutable Vec2 size_{100, 100};
  mutable Vec2 anchor_point_;    ///< What the anchored position counts from, in the parent's space.
  mutable Vec2 placed_at_;       ///< The local position last given to the object; any other means that it was moved.
  mutable bool covers_ = false;  ///< A canvas dictates position, size and scale.
  mutable Ref<SceneObject> parent_;
  mutable Ref<UiRect> parent_rect_;
  mutable Transient<Companions> companions_;
};

}  // namespace kestro
