#include "game/ui/hud/PopupMessage.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiText.h"
#include "game/actors/hVR.h"
#include "game/core/input/hCursor.h"
#include "game/core/time/nTime.h"
#include "game/startup/Localize.h"

namespace kestro {

namespace {

/// The text is stretched over the panel, so its size delta is its margins, negated.
void FitPanel(const SceneObject& panel, const UiText& text) {
  UiRect& rect = *panel.Get<UiRect>();
  rect.SetSizeDelta({text.PreferredWidth() - text.Rectangle().SizeDelta().x, rect.SizeDelta().y});
}

}  // namespace

void PopupMessage::WhenCreated() {
  hVR::ApplyNoZTestMat(Object());
  canvas = Object().Get<Canvas>();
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
  FitPanel(*centerRoot, *txtCenter->ui());
  FitPanel(*bottomRoot, *txtBottom->ui());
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
