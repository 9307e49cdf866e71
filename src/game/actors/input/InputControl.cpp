/*
 * Links controllers to the actors they drive, registers them in a shared list and sends the dead
 * local player to the hospital. SetCurrentGO changes both ends of the link together: the
 * controller's current and the actor's input. UpdateManual handles the net or death step first and
 * then polls the local player's buttons. The hospital trip spans many calls, with teleport as the
 * state between them.
 */
#include "game/actors/input/InputControl.h"

#include "game/actors/Control.h"
#include "game/ai/AI.h"
#include "game/ai/TrafficItem.h"
#include "game/character/PlayerControl.h"
#include "game/character/spawn/PlayerTeleport.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/core/components/Created.h"
#include "game/core/help/nHelpLists.h"
#include "game/missions/EventsList.h"
#include "game/missions/MissionBase.h"
#include "game/missions/MissionResultUI.h"
#include "game/missions/UI_Events_Group.h"
#include "game/net/NetInputControl.h"
#include "game/net/NetManager.h"
#include "game/startup/FadeUI.h"
#include "game/ui/hud/GameUI.h"

namespace kestro {

Ref<InputControl> InputControl::Create(std::string name, Type type, Control* control) {
  SceneObject& folder = *Created::me->inputControls;
  const bool local = NetManager::isSingleMode();
  const Ref<InputControl> created = local ? Ref(folder.AddChild(name).Add<InputControl>())
                                          : NetManager::me->player_prefab->Clone(&folder)->Get<InputControl>();
  created->Object().SetName(std::move(name));
  created->SetType(type);
  // Online the control argument is not used, so the new controller starts without an actor.
  if (local && control) created->SetCurrent(control);
  return created;
}

void InputControl::DeleteAll() {
  // The list is emptied before the loop, so the erase in WhenDestroyed cannot disturb the
  // iteration.
  for (const Ref<InputControl>& input : std::exchange(inputs, {})) {
    if (input) input->Object().DestroyNow();
  }
}

void InputControl::WhenCreated() {
  buts = Object().Add<InputBut>();
  inputs.push_back(this);
  ai = Object().Add<AI>();
  netInput = Object().Get<NetInputControl>();
}

void InputControl::WhenDestroyed() {
  std::erase(inputs, this);
  if (current) {
    if (const auto item = current->Object().Get<TrafficItem>()) item->SetEnabled(false);
  }
  if (firstUser == this) {
    firstUser = nullptr;
    LogInfo("Destroy first user");
  }
}

void InputControl::SetType(Type type) {
  if (type != std::exchange(type_, type) && type == Type::User) firstUser = this;
}

Ref<Control> InputControl::currentOrParent() const {
  return current && current->parent_control ? current->parent_control : current;
}

Ref<PlayerControl> InputControl::currentPlayer() const { return current.As<PlayerControl>(); }

void InputControl::SetCurrent(Control* to) { SetCurrentGO(to ? &to->Object() : nullptr); }

void InputControl::SetCurrentGO(SceneObject* go) {
  const Ref<Control> next = go ? go->Get<Control>() : nullptr;
  // Both are compared because two different objects without a Control would both give a null next.
  if (currentGO == go && current == next) return;
  const Ref<Control> previous = current;
  // The actor's former controller lets go first, or two controllers would drive it. That nested
  // call passes null, so it goes no deeper.
  if (next && next->input && next->input != this) next->input->SetCurrentGO(nullptr);
  if (previous) {
    // The old actor is told while its input link still stands, and the new one only after its link
    // is set.
    previous->SetInputState(nullptr);
    previous->input = nullptr;
  }
  currentGO = go;
  current = next;
  if (next) {
    next->input = this;
    next->SetInputState(this);
  }
  if (ai) ai->CurrentChanged(previous);
}

void InputControl::UpdateManual() {
  if (netInput) {
    netInput->UpdateManual();
  } else {
    CheckOnDead();
  }
  if (isUser()) buts->mUpdate();
}

void InputControl::CheckOnDead() {
  const Ref<PlayerControl> player = isUser() ? currentPlayer() : nullptr;
  // WakeAtHospital restores his health, so from then on only teleport keeps this check going until
  // the trip is over.
  if (!player || (player->isAlive() && !teleport)) return;
  if (MissionResultUI::me || UI_Events_Group::doNotRespawnDeadPlayer) return;
  if (MissionBase::me) return MissionBase::me->PlayFail();
  // Runs once per death: it waits for a fully black screen, and the teleport it creates blocks a
  // second start.
  if (!teleport && FadeUI::fadeState == FadeUI::FadeState::Faded) WakeAtHospital(*player);
  if (!teleport || !teleport->WasFinish()) return;
  std::exchange(teleport, nullptr)->Object().Destroy();
  // Otherwise he would only see the screen go black and find himself somewhere else.
  constexpr float kWakingWordSeconds = 4;
  if (GameUI::me) GameUI::me->ShowPopup("woke_at_hospital", kWakingWordSeconds, false);
}

void InputControl::WakeAtHospital(PlayerControl& player) {
  player.SetParentControl(nullptr);
  player.SetLive(Control::kFullHealth);
  player.ResetAll();
  EventsList::RemoveCurrentMission();
  teleport = PlayerTeleport::CreatGo("InputTeleport_BacauseWadDead");
  const auto hospital = SpawnPos::NearHospital(player.body_pos);
  teleport->Object().SetPose(hospital.pos, hospital.rot);
  teleport->Init(true, true, nullptr);
}

}  // namespace kestro
