/*
 * Writes the local character's weapons as XML, stored as Base64 text, and later gives them back
 * from it. Saving records the selected weapon's name and both counts of each gun worth keeping;
 * loading hands them out one by one and then selects. `wasLoaded` holds this to one load until
 * something resets it, and `nowLoading_IgnoreSave` keeps saves out while it runs.
 */
#include "game/weapons/PlyaerOwnWeapones.h"

#include "engine/platform/Base64.h"
#include "engine/platform/Store.h"
#include "engine/platform/Xml.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/core/help/nHelpXml.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/WeaponeInfo.h"

namespace kestro {

namespace {

Ref<PlayerControl> LocalCharacter() {
  const Ref<InputControl> user = InputControl::GetFirstUser();
  return user ? user->currentPlayer() : nullptr;
}

std::string Describe(const PlayerControl& owner) {
  XmlElement root("root");
  if (owner.selectWeapone && owner.selectWeapone->infoFrom)
    nHelp::SetString(root, "select", owner.selectWeapone->infoFrom->Name());
  for (const Ref<Weapone>& weapon : owner.weapones) {
    // A weapon without info has no name by which it could be given back, and one with neither clip
    // nor reserve would come back useless.
    if (!weapon->infoFrom || weapon->isDefWeapone() || weapon->isEmpty()) continue;
    XmlElement& element = root.AddChild("weapone");
    nHelp::SetString(element, "name", weapon->infoFrom->Name());
    nHelp::SetInt(element, "items", weapon->itemCount());
    nHelp::SetInt(element, "itemsAdd", weapon->itemAdditionalsCount());
  }
  return root.ToText();
}

void Give(PlayerControl& owner, const XmlElement& element, std::string_view selected) {
  const std::string name = nHelp::GetString(element, "name");
  const int clip = nHelp::GetInt(element, "items"), reserve = nHelp::GetInt(element, "itemsAdd");
  if (clip == 0 && reserve == 0) return;
  // With a net control the gun is requested by a command that also says whether to select it;
  // otherwise it is taken here, and `Restore` selects it once all are given.
  if (owner.net_control) return owner.net_control->CallCmd_TakeGun(name, name == selected, clip, reserve);
  if (const Ref<Weapone> weapon = owner.TakeGun(name)) {
    weapon->SetItemCount(clip);
    weapon->SetItemAdditionalsCount(reserve);
  }
}

void Restore(PlayerControl& owner, std::string_view stored) {
  const std::optional<std::string> text = FromBase64(stored);
  if (!text) throw std::runtime_error("the text is not Base64");
  XmlDocument document = XmlDocument::Parse(*text);
  const XmlElement& root = nHelp::Get(document, "root");
  const std::string selected = nHelp::GetString(root, "select");
  for (const XmlElement& element : root.Children()) Give(owner, element, selected);
  if (owner.net_control) return;
  for (const Ref<Weapone>& weapon : owner.weapones) {
    if (weapon->infoFrom && weapon->infoFrom->Name() == selected) return owner.SetSelectWeapone(weapon);
  }
}

}  // namespace

void PlyaerOwnWeapones::Save() {
  if (nowLoading_IgnoreSave || skipSaves || !(NetManager::isOnlineClient() || NetManager::isSingleMode())) return;
  const Ref<PlayerControl> owner = LocalCharacter();
  if (!owner) return;
  Guarded("Fail to save plyaer own wepones, er", [&] { store::SetString(key, ToBase64(Describe(*owner))); });
  LogInfo("Save own wepones");
}

void PlyaerOwnWeapones::Load(bool canLoadForOnline) {
  // `wasLoaded` is still false if no character is found below, so a call that came too early can
  // be repeated.
  if (wasLoaded || !(NetManager::isSingleMode() || canLoadForOnline)) return;
  const Ref<PlayerControl> owner = LocalCharacter();
  if (!owner) return;
  // Also without a save, or the first gun picked up would be saved and then loaded on top of itself.
  wasLoaded = true;
  if (!store::Has(key)) return;
  // A gun stored with an empty clip passes through `SetItemCount(0)`, which calls `Save`; without
  // this flag a half-restored list would replace the stored one.
  nowLoading_IgnoreSave = true;
  try {
    Restore(*owner, store::GetString(key));
  } catch (const std::exception& error) {
    LogError("fail to load OwnWeapone, exeption {}", error.what());
  }
  nowLoading_IgnoreSave = false;
}

void PlyaerOwnWeapones::GiveToNewCharacter() {
  // Outside single mode `Load(false)` returns at once and leaves the flag down, so a later
  // `LoadWeaponesForOnline` finds nothing to undo.
  wasLoaded = false;
  Load(false);
}

void PlyaerOwnWeapones::LoadWeaponesForOnline() {
  wasLoaded = false;
  Load(true);
}

}  // namespace kestro
