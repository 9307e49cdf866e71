#include "game/ui/hud/PopupMessage.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiText.h"
#include "game/actors/hVR.h"
#include "game/core/input/hCursor.h"
#include "game/core/time/nTime.h"
#include "game/startup/Localize.h"

namespace kestro {

namespace {

/// The text is stretched over the panel, so its size delta is its margins, negated. The panel takes the text's width,
/// up to `room`; a text that is wider still is broken into lines, and the panel grows by as many lines.
void FitPanel(const SceneObject& panel, UiText& text, float room, float one_line) {
  UiRect& rect = *panel.Get<UiRect>();
  const Vec2 margins = -text.Rectangle().SizeDelta();
  const float width = Min(text.PreferredWidth() + margins.x, room);
  text.wrap = text.PreferredWidth() + margins.x > room;
  float height = one_line;
  if (text.wrap) {
    height += MeasureText(text.text, text.style, width - margins.x).y - MeasureText(text.text, text.style).y;
  }
  rect.SetSizeDelta({width, height});
}

}  // namespace

void PopupMessage::WhenCreated() {
  hVR::ApplyNoZTestMat(Object());
  canvas = Object().Get<Canvas>();
  centerHeight = centerRoot->Get<UiRect>()->SizeDelta().y;
  bottomHeight = bottomRoot->Get<UiRect>()->SizeDelta().y;
  Object().SetActive(false);
}

void PopupMessage::Show(std::string_view text, float seconds, bool bottom) {
  if (Object().IsActive() && text == lastTxt) return;
  lastTxt = text;
  Object().SetActive(true);
  centerRoot->SetActive(!bottom);
  bottomRoot->SetActive(bottom);
  txtCenter->SetText(text);
  txtBottom->SetText(text);
  // Clear of the window's edges, as the HUD's corners are.
  constexpr float kMargin = 24;
  const float room = canvas->Rectangle().Size().x - 2 * kMargin;
  FitPanel(*centerRoot, *txtCenter->ui(), room, centerHeight);
  FitPanel(*bottomRoot, *txtBottom->ui(), room, bottomHeight);
  showTime = nTime::Ms() + seconds * 1000;
}

void PopupMessage::Hide() {
  showTime = 0;
  Object().SetActive(false);
}

bool PopupMessage::isShowing(std::string_view text) const { return Object().IsActive() && text == lastTxt; }

void PopupMessage::FrameStep() {
  if (nTime::Ms() > showTime) Hide();
  hVR::UpToVr(*canvas, false);
}

void PopupMessage::SetUsed(bool now_used) {
  used = now_used;
  hCursor::CheckState();
}

}  // namespace kestro
