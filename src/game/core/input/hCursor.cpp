#include "game/core/input/hCursor.h"

#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/hVR.h"
#include "game/actors/input/JoyStick.h"
#include "game/actors/touch/TouchsEdit.h"
#include "game/core/components/CursorRequred.h"
#include "game/core/help/nHelp.h"
#include "game/garage/CarGarageUI.h"
#include "game/missions/Mis_Message.h"
#include "game/net/NetManager.h"
#include "game/online/NetUI_PlayersList.h"
#include "game/online/NetUI_ServerInfo.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/menus/MenuBuy.h"
#include "game/ui/menus/MenuEsc.h"

namespace kestro::hCursor {

bool NeedHideMouse() {
  return CursorRequred::instances.empty() && !MenuEsc::me && !MenuBuy::me && CarGarageUI::createdCount == 0 &&
         AskBoxUI::createdCount == 0 && !TouchsEdit::isOpen && Mis_Message::createdCount == 0 &&
         !NetUI_PlayersList::me && !NetUI_ServerInfo::me;
}

void CheckState() {
  const bool hide = NeedHideMouse();
  Cam::CheckCanRot(hide);
  if (hVR::me && hVR::me->cursor) hVR::me->cursor->SetActive(!hide);
  const bool locked = hide && hiddentByMiddleMouse && !NetManager::isServer();
  display::SetCursorVisible(!locked && !JoyStick::lastJoy());
  const bool was_locked = display::IsCursorLocked();
  display::SetCursorLocked(locked);
  if (locked != was_locked) JoyStick::PointerJumped();
}

void UpMiddleMouseButton() {
  if (!input::WentDown(Key::Mouse2)) return;
  // Bound to a game button, it is for that alone: the cursor would come and go with each use of it.
  if (SettingsValues::me && SettingsValues::me->keyboard->GetCodeBusy(Key::Mouse2)) return;
  hiddentByMiddleMouse = !hiddentByMiddleMouse;
  CheckState();
}

void OverrideGUI(Ref<Entity> obj, bool needToAdd) {
  const bool changed = needToAdd ? nHelp::AddIfNotExits(overrideGUI, obj) : std::erase(overrideGUI, obj) > 0;
  if (changed) CheckState();
}

}  // namespace kestro::hCursor
