/*
 * Clones a question box from the shared pattern, shows it and passes the outcome to the caller's
 * callback. An answer or the back key ends it, and a count of existing boxes is kept as they come
 * and go.
 */
#include "game/ui/menus/AskBoxUI.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "game/actors/hVR.h"
#include "game/actors/input/JoyStick.h"
#include "game/core/Radurido.h"
#include "game/core/input/hCursor.h"
#include "game/startup/Localize.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/widgets/MenuButton.h"
#include "game/ui/widgets/MenuFocusManager.h"

namespace kestro {

void AskBoxUI::Show(std::string_view msgTxt, Result setCallBack) {
  const Ref<AskBoxUI> box = CloneWithObject(*Radurido::me()->ui.askBoxUI);
  box->result = std::move(setCallBack);
  if (GameUI::me) box->Object().SetParent(&GameUI::me->rectUI()->Object(), Keep::kLocalPose);
  // WhenCreated() switches its object off, so the clone must be switched on here.
  box->Object().SetActive(true);
  box->msg->SetText(msgTxt);
  box->firstBut->MakeActive(false);
}

void AskBoxUI::WhenCreated() {
  ++createdCount;
  hCursor::CheckState();
  canvas = Object().Get<Canvas>();
  hVR::ApplyNoZTestMat(Object());
  Object().SetActive(false);
}

void AskBoxUI::FrameStep() {
  hVR::UpToVr(*canvas, false);
  hVR::UpCursorPos(*panel);
  const bool back = input::WentDown(Key::Escape) || JoyStick::GetKeyDown(JoyStick::But::B);
  if (back && !firstBut->focusManger()->IsCovered()) Cansel();
}

void AskBoxUI::Answer(bool& flag) {
  // Only the first answer counts, so the callback cannot run twice.
  if (isYes || isCansel) return;
  flag = true;
  Object().Destroy();
  // The callback gets this box after Destroy(), so it should read the flags during the call and
  // not keep the reference.
  if (result) result(*this);
}

void AskBoxUI::WhenDestroyed() {
  --createdCount;
  hCursor::CheckState();
}

}  // namespace kestro
