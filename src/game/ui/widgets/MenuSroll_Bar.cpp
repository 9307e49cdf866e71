/*
 * Ties the handle to the `scrollAlpha_100` of the area above: while the bar is pressed the pointer
 * sets the number, and the handle is then placed from it either way. The handle's length shows
 * what share of the content is visible.
 */
#include "game/ui/widgets/MenuSroll_Bar.h"

#include "engine/canvas/UiImage.h"
#include "game/core/help/nHelpRects.h"
#include "game/ui/widgets/MenuSroll_Area.h"

namespace kestro {

void MenuSroll_Bar::WhenCreated() { scrollArea = Object().GetAbove<MenuSroll_Area>(); }

Vec2 MenuSroll_Bar::getPressLocal() const {
  const Vec2 place = nHelp::MouseToLocal_0UP(*mainRectTransform, pressPos()), size = mainRectTransform->Size();
  // Y is negated to match anchored positions, which fall down the bar.
  return {size.x * place.x, -size.y * place.y};
}

void MenuSroll_Bar::isNowPressedChanget() {
  if (!isNowPressed) return;
  const Vec2 pointer = getPressLocal(), handle = handelPos->Rectangle().AnchoredPosition();
  isPressOverHandel = nHelp::isMouseIntersect(handelPos->Rectangle(), pressPos());
  // The offset keeps the grip on the handle; a press beside it has none, so the handle's start
  // jumps to the pointer.
  handleOffsetWhenPress = isPressOverHandel ? pointer - handle : Vec2{};
  if (!isPressOverHandel) return;
  const auto text = [](Vec2 point) { return Format("({:.1f}, {:.1f})", point.x, point.y); };
  LogWarning("handleOffsetWhenPress {} P {} ancP {}", text(handleOffsetWhenPress), text(pointer), text(handle));
}

void MenuSroll_Bar::FrameStep() {
  MenuPress::FrameStep();
  if (!scrollArea->isNeedScrollBar()) return;
  UiRect& handle = handelPos->Rectangle();
  MenuSroll_Area& list = *scrollArea;
  const float length = list.LengthOf(mainRectTransform->Size());
  handle.SetSizeDelta(list.WithLength(handle.SizeDelta(), length * list.area_size / list.cur_max_size));
  // Read after the resize: a bar of 200 showing 300 of 600 has a handle of 100, leaving 100 to
  // travel.
  const float travel = length - list.LengthOf(handle.Size());
  if (isNowPressed)
    list.scrollAlpha_100 = Dot(getPressLocal() - handleOffsetWhenPress, list.Direction()) / travel * 100;
  handle.SetAnchoredPosition(list.Direction() * (list.scrollAlpha_100 / 100 * travel));
}

}  // namespace kestro
