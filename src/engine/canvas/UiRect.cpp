/*
 * Works out rectangles from anchors, pivot and size delta, and keeps them in step with the
 * object's local position in both directions. Getters go through `Refresh`, which lays out the
 * ancestors first; setters edit the fields and lay out again, and `Change` goes on to the
 * children. `LayOut` either covers the screen, covers the parent or follows the anchors. The
 * results are mutable, so that const getters can bring them up to date. `LaidOutRect` merely reads
 * them, and needs a layout before it.
 */
#include "engine/canvas/UiRect.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiGraphic.h"
#include "engine/platform/Display.h"

namespace kestro {
namespace {

/// Unlike `==`, this is exact, and NaN is the same as NaN.
bool IsSame(Vec2 a, Vec2 b) {
  // Without the NaN case, a NaN position would look like a move of the object at every layout.
  const auto same = [](float p, float q) { return p == q || (p != p && q != q); };
  return same(a.x, b.x) && same(a.y, b.y);
}

// A room of 1920 x 1080 and a reference of 1280 x 960 give the smaller of 1.5 and 1.125. The
// result is always above 0, because callers divide by it.
float FittingScale(Vec2 room, Vec2 reference) {
  if (reference.x <= 0 || reference.y <= 0) return 1;
  const float scale = Min(room.x / reference.x, room.y / reference.y);
  return scale > 0 ? scale : 1;
}

}  // namespace

UiRect& UiRect::AddTo(SceneObject& parent, std::string name) { return parent.AddChild(std::move(name)).Add<UiRect>(); }

void UiRect::Change(auto&& edit) {
  Refresh();  // A move of the object so far counts before the edit does.
  edit();
  LayOutTree();
}

UiRect& UiRect::Place(Vec2 point, Vec2 position, Vec2 size) {
  Change([&] {
    anchor_min_ = anchor_max_ = pivot_ = point;
    anchored_position_ = position;
    size_delta_ = size;
  });
  return *this;
}

UiRect& UiRect::Stretch(float left, float bottom, float right, float top) {
  return Span(Vec2::kZero, Vec2::kOne, {left, bottom}, {-right, -top});
}

UiRect& UiRect::Span(Vec2 anchor_min, Vec2 anchor_max, Vec2 offset_min, Vec2 offset_max) {
  Change([&] {
    anchor_min_ = anchor_min;
    anchor_max_ = anchor_max;
    size_delta_ = offset_max - offset_min;
    // With offsets of 10 and -20 and a pivot of 0.5, the size delta is -30 and the position 10 -
    // 15 = -5.
    anchored_position_ = offset_min + Scale(size_delta_, pivot_);
  });
  return *this;
}

void UiRect::SetPivot(Vec2 pivot) {
  Change([&] { pivot_ = pivot; });
}

Vec2 UiRect::AnchoredPosition() const {
  Refresh();
  return anchored_position_;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  Refresh();
  anchored_position_ = position;
  // The rectangles below need no layout here: they depend on this one's size and pivot, not on its
  // position.
  LayOut();
}

Vec2 UiRect::SizeDelta() const {
  Refresh();
  // While a canvas covers, the stored delta has no part in the size, so the actual size is given.
  return covers_ ? size_ : size_delta_;
}

void UiRect::SetSizeDelta(Vec2 delta) {
  Change([&] { size_delta_ = delta; });
}

Rect UiRect::LocalRect() const {
  Refresh();
  return LaidOutRect();
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const Rect rect = LocalRect();
  const Vec2 low = rect.Low(), high = rect.High();
  const Mat4& to_world = Object().LocalToWorld();
  return {to_world.TransformPoint({low.x, low.y, 0}), to_world.TransformPoint({low.x, high.y, 0}),
          to_world.TransformPoint({high.x, high.y, 0}), to_world.TransformPoint({high.x, low.y, 0})};
}

Ref<UiRect> UiRect::ParentRect() const {
  const Ref<SceneObject> parent = Object().Parent();
  if (!parent) return {};
  if (!parent_rect_ || parent != &parent_rect_->Object()) parent_rect_ = parent->Get<UiRect>();
  return parent_rect_;
}

const UiRect::Companions& UiRect::FindCompanions() const {
  const SceneObject& object = Object();
  const auto components = object.Components();
  // The count and the last handle together reveal added or removed components. The list is never
  // empty, since this rectangle is in it.
  if (companions_.count != components.size() || companions_.last != components.back()->GetHandle()) {
    companions_ = Companions{object.Get<Canvas>(), object.Get<UiGraphic>(), object.Get<UiOpacity>(),
                             object.Get<UiClip>(), components.size(),       components.back()->GetHandle()};
  }
  return companions_;
}

void UiRect::Refresh() const {
  if (const UiRect* parent = ParentRect()) parent->Refresh();
  LayOut();
}

void UiRect::LayOut() const {
  const UiRect* parent = ParentRect();
  const Rect parent_area = parent ? parent->LaidOutRect() : Rect{};
  const Canvas* canvas = FindCompanions().canvas;
  if (canvas && canvas->space == Canvas::Space::kScreen && canvas->IsOutermost()) {
    CoverScreen(canvas->reference_size);
  } else if (canvas && parent && canvas->reference_size != Vec2::kZero) {
    CoverParent(parent_area, canvas->reference_size);
  } else {
    FollowAnchors(parent_area);
  }
  parent_ = Object().Parent();
}

void UiRect::LayOutTree() const {
  const Rect before = LaidOutRect();
  LayOut();
  // Children see nothing but this rectangle in its own space, so an unchanged one ends the
  // descent.
  if (LaidOutRect() == before) return;
  for (const SceneObject* child : Object().Children()) {
    if (const UiRect* rect = child->Get<UiRect>()) rect->LayOutTree();
  }
}

void UiRect::FollowAnchors(const Rect& parent) const {
  const Vec2 span = Scale(anchor_max_ - anchor_min_, parent.Size());
  // In a parent reaching from -100 to 100, anchors at 0 and 1 with a pivot of 0.5 give -100 + 0 +
  // 100 = 0.
  const Vec2 anchor_point = parent.Low() + Scale(anchor_min_, parent.Size()) + Scale(span, pivot_);
  const Vec2 position = Object().LocalPosition().XY();
  // A position that covering dictated must not be read as a move, and the scale that came with it
  // is undone.
  if (std::exchange(covers_, false)) {
    Object().SetLocalScale(Vec3::kOne);
  } else if (!IsSame(position, placed_at_)) {
    const bool reparented = parent_ != Object().Parent();
    // If the anchor point was 50 and the object was moved from 60 to 75, the anchored position
    // goes from 10 to 25. After a change of parent the old anchor point lies in another space, so
    // the new one counts.
    anchored_position_ = position - (reparented ? anchor_point : anchor_point_);
  }
  anchor_point_ = anchor_point;
  size_ = span + size_delta_;
  MoveObject(anchor_point + anchored_position_);
}

void UiRect::CoverScreen(Vec2 reference_size) const {
  const Vec2 screen = display::Size();
  const float scale = FittingScale(screen, reference_size);
  covers_ = true;
  size_ = screen / scale;

  // World units have to be pixels, wherever the object's ancestors stand.
  SceneObject& object = Object();
  // The object's origin is its pivot, so a centred pivot puts it in the middle of the screen.
  const Vec2 pivot = Scale(screen, pivot_);
  const Vec3 position{pivot.x, pivot.y, 0};
  if (object.Position() != position || object.Rotation() != Quat::kIdentity) object.SetPose(position, Quat::kIdentity);
  // Cancels the parent's scale: a wanted 1.5 below a parent scaled by 2 becomes a local 0.75.
  SetScale(scale / (object.Parent() ? object.Parent()->WorldScale().x : 1));
}

void UiRect::CoverParent(const Rect& parent, Vec2 reference_size) const {
  const float scale = FittingScale(parent.Size(), reference_size);
  covers_ = true;
  size_ = parent.Size() / scale;
  MoveObject(parent.Low() + Scale(parent.Size(), pivot_));
  SetScale(scale);
}

void UiRect::MoveObject(Vec2 position) const {
  // Noted even when the object is already there, or the next layout would take its position for a
  // move. The depth is left as it is.
  placed_at_ = position;
  const Vec3 now = Object().LocalPosition();
  if (!IsSame(now.XY(), position)) Object().SetLocalPosition({position.x, position.y, now.z});
}

void UiRect::SetScale(float scale) const {
  if (Object().LocalScale() != Vec3::kOne * scale) Object().SetLocalScale(Vec3::kOne * scale);
}

}  // namespace kestro
