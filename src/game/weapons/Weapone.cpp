/*
 * Keeps what all weapons share: the link to the owner's list, the two counts, the trigger and the
 * aim. Counts change through their setters, which clamp them and call `ItemCountChanget`, so
 * subclasses can follow each change there. A held trigger is stored as the time of its press, and
 * `FrameStep` calls `Fire` for as long as it is set; the base `Fire` throws, so a weapon that can
 * be triggered must override it.
 */
#include "game/weapons/Weapone.h"

#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiRect.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Race.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/net/NetWeapone.h"
#include "game/ui/hud/GameUI.h"
#include "game/weapons/PlyaerOwnWeapones.h"
#include "game/weapons/WeaponeInfo.h"

namespace kestro {

void Weapone::WhenCreated() {
  control = Object().GetAbove<Control>();
  if (!control) return LogWarning("Wapone not found Control in parent, name: {}", Name());
  nHelp::AddIfNotExits(control->weapones, this);
}

void Weapone::WhenDestroyed() {
  if (control) std::erase(control->weapones, this);
  // Only the server destroys the net object, after clearing its link back to this weapon;
  // elsewhere the reference is just dropped.
  if (net_weapone && NetManager::isServer()) {
    net_weapone->weapone = nullptr;
    net_weapone->Object().Destroy();
  }
  net_weapone = nullptr;
}

void Weapone::FrameStep() {
  if (firePressed()) Fire();
}

void Weapone::SetActiveGo(bool active) { Object().SetActive(active); }

void Weapone::DestroyAfterRace() { Object().Destroy(); }

// ---- Counts

void Weapone::SetItemCount(int count) {
  // An unchanged count ends here, without hook or save. Others are clamped: with a maximum of 10,
  // 14 becomes 10 and -1 becomes 0.
  if (count == _itemCount) return;
  _itemCount = ClampInt(count, 0, maxItemCount());
  ItemCountChanget();
  if (_itemCount == 0 && control && control->isInputFromUser()) PlyaerOwnWeapones::Save();
}

void Weapone::SetItemAdditionalsCount(int count) {
  if (count == _itemAdditionalsCount) return;
  _itemAdditionalsCount = std::max(count, 0);
  ItemCountChanget();
}

void Weapone::FillFull() {
  SetItemCount(maxItemCount());
  SetItemAdditionalsCount(maxAdditionalItemCount());
}

bool Weapone::AddOne() {
  if (_itemCount >= maxItemCount()) return false;
  SetItemCount(_itemCount + 1);
  return true;
}

void Weapone::MinusOneItem() {
  last_time_shot = nTime::Game();
  SetItemCount(_itemCount - 1);
}

void Weapone::RaceFill() {
  if (_itemCount == 0) SetItemCount(FillStepCount());
}

bool Weapone::isUseble() const { return !isEmpty() && Object().IsActiveInScene(); }

bool Weapone::isType(Bonus::BonusType bonus) const {
  using enum Bonus::BonusType;
  return (bonus == BonusMine && type == Type::CarMine) || (bonus == BonusRoket && type == Type::CarRocket) ||
         (bonus == BonusBullet && type == Type::CarBullet) || (bonus == BonusAzot && type == Type::CarAzot);
}

// ---- Selecting and firing

Weapone& Weapone::SetInfo(WeaponeInfo* info) {
  infoFrom = info;
  iconSprite = info ? info->icon : nullptr;
  iconText = info ? info->Name() : "";
  return *this;
}

void Weapone::YouSelect(bool) {
  if (!canBeSelect) throw std::logic_error("we cant select it");
  const Ref<InputControl> handler = control ? control->GetHandleInput() : nullptr;
  // Reads `pointer` now, so a subclass that takes its sprite from a model must fetch the model
  // before calling this.
  if (handler && handler->isUser() && GameUI::me) GameUI::me->UpPointer(pointer.sprite, pointer.use_to_fire);
}

void Weapone::SetFirePressed(bool pressed) {
  if (pressed == firePressed()) return;
  _firePressedStarted = pressed ? nTime::GameThisFrame : 0;
  FirePressedChanget();
}

void Weapone::Fire() { throw std::logic_error("Imp it"); }

bool Weapone::GetCanUpdateAi(const InputControl* input) {
  constexpr int kSkippedCalls = 10;
  // Calls 1 to 10 only count; the eleventh resets the counter and goes on to the checks, so a
  // refusal there also costs another ten calls.
  if (++skipCountOnUpdate <= kSkippedCalls) return false;
  skipCountOnUpdate = 0;
  if (_itemCount == 0 || !input || input->type() != InputControl::Type::Ai) return false;
  return input->ai->isAiRacing() && input->ai->GetAiRacing()->can_auto_resp;
}

void Weapone::LookAt(SceneObject* root) {
  constexpr float kAimStep = 0.03f, kTurnShare = 0.1f;
  if (!root || !control) return;
  const bool aiming = to_fire && _itemCount > 0 && control->selectWeapone == this;
  aiming ? root->LookAt(to_fire->body_pos) : root->SetLocalRotation({});
  // The line above has already jumped to the final rotation. Going a tenth of the way there from
  // the remembered one makes it a smooth turn, which needs `last_rot` because the jump overwrote
  // the object's own rotation.
  last_rot = Slerp(last_rot, root->LocalRotation(), kTurnShare);
  root->SetLocalRotation(last_rot);
  last_color = MoveTowards(last_color, aiming, kAimStep);
}

void Weapone::UpPointer(UiImage& weaponePointer, UiImage& wepoinePointerLive) const {
  if (!pointer.sprite || (!to_fire && !pointer.alwaysShowPointer)) return weaponePointer.SetEnabled(false);
  // Without a target the forward vector stands in: its x and y of 0 put the pointer at the centre,
  // and its z of 1 passes the test below, which hides targets behind the camera.
  const Vec3 on_screen = to_fire ? GameUI::me->WorkldToScreenPixelFromCenter(to_fire->body_pos) : Vec3::kForward;
  weaponePointer.Rectangle().SetAnchoredPosition(on_screen.XY());
  weaponePointer.SetEnabled(on_screen.z > 0);
  wepoinePointerLive.fill.amount = to_fire ? to_fire->live() / Control::kFullHealth : 0;
  wepoinePointerLive.SetEnabled(!!to_fire);
}

}  // namespace kestro
