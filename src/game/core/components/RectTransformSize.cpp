/*
 * Finds the rectangle to fit once at the start, then rescales its own object from that rectangle's
 * current size each frame, so a resize is followed.
 */
#include "game/core/components/RectTransformSize.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Device.h"
#include "game/core/help/nHelp.h"

namespace kestro {

void RectTransformSize::WhenStarted() {
  root = Object().Get<UiRect>();
  const Canvas& canvas = *Object().GetAbove<Canvas>();
  if (takeFromCanvasChild) {
    parentRect = canvas.Object().Child(0).Get<UiRect>();
    return;
  }
  nHelp::ResetLocal(canvas.Object());
  nHelp::FillFull(canvas.Rectangle());
  parentRect = canvas.Rectangle();
}

void RectTransformSize::FrameStep() {
  if (device::Get().editor && !ApplyInEditor) return;
  const Vec2 room = parentRect->Size();
  acpect_def = target.x / target.y;
  acpect_cur = Min(room.x / room.y, acpect_def);
  // The smaller ratio keeps both sides inside: 800x600 in a room of 1600x900 gives min(1.5, 2) =
  // 1.5, so 1200x900.
  root->Object().SetLocalScale(Vec3::kOne * Min(room.y / target.y, room.x / target.x));
}

}  // namespace kestro
