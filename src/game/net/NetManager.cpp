/*
 * Holds the process's role and moves it into single mode. StartSingleMode first passes through
 * NowStoped, which resets the role to Unknown and clears the current mission, and only then sets
 * up the offline game. The flag raised on the way is consumed by the next FrameStep.
 */
#include "game/net/NetManager.h"

#include "engine/render/Camera.h"
#include "game/actors/ControlArray.h"
#include "game/actors/CreateUserInput.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/input/InputControl.h"
#include "game/core/Radurido.h"
#include "game/core/input/hCursor.h"
#include "game/garage/CarSellArea.h"
#include "game/garage/GarageDoorSphere.h"
#include "game/garage/HomeSave.h"
#include "game/missions/EventsList.h"
#include "game/startup/FadeUI.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/weapons/PlyaerOwnWeapones.h"

namespace kestro {

void NetManager::SetCurState(CurState state) {
  if (state == state_) return;
  LogInfo("SetOnlineState: {}   was {}", EnumName(state), EnumName(state_));
  state_ = state;
}

void NetManager::WhenStarted() {
  me = this;
  curLogType = mLogLevel;
  if (auto_start_single_mode && !Radurido::RealGame) StartSingleMode();
}

void NetManager::FrameStep() {
  // These copies hold for a whole frame: a role set after this point shows in them only from the
  // next step.
  lastWasOnlineClient = isOnlineClient();
  lastWasServer = isServer();
  curLogType = mLogLevel;
  // Taking and clearing the flag in one go makes several stops within a frame cost one check.
  if (!std::exchange(stateWasChanget, false)) return;
  SettingsValues::User::TargetFPS::CheckState();
  hCursor::CheckState();
}

void NetManager::StartSingleMode() {
  LogInfo("StartOfflineMode");
  StopHostIfNeed();
  NowStoped();
  SetCurState(CurState::SingleMode);
  PlyaerOwnWeapones::StartSinglMode();
  HomeSave::LoadAll();
  // NowStoped has already told the garage and the selling area, but while the role was Unknown, so
  // they are told again.
  OnlineOfflineWasChanget();
  if (!InputControl::GetFirstUser()) CreateUserInput::NeedCreate();
}

void NetManager::RemoveSingleData() {
  InputControl::DeleteAll();
  ControlArray::AllBack2Cache();
}

void NetManager::NowStoped() {
  LogInfo("Now stopped");
  // This has to come before the fade below, because FadeUI::SetFade does nothing while the role is
  // Server.
  SetCurState(CurState::Unknown);
  Cam::me->engineCam->SetEnabled(true);
  EventsList::RemoveCurrentMission();
  stateWasChanget = true;
  const bool darkening =
      FadeUI::fadeState == FadeUI::FadeState::Faded || FadeUI::fadeState == FadeUI::FadeState::MoveToFade;
  if (darkening && FadeUI::me) FadeUI::me->SetFade(false);
  OnlineOfflineWasChanget();
}

void NetManager::OnlineOfflineWasChanget() {
  GarageDoorSphere::OnlineOfflineWasChanget();
  CarSellArea::OnlineOfflineWasChanget();
}

}  // namespace kestro
