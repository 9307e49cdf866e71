/*
 * Each frame shows or hides the two refill buttons to suit the first user's current actor. A press
 * looks that actor up afresh, since it may have changed since the last frame. Both handlers test
 * the actor before the price, so nothing is charged when there is nobody to refill.
 */
#include "game/ui/map/MiniMapShop.h"

#include "game/actors/input/InputControl.h"
#include "game/garage/Diamonds.h"
#include "game/net/NetManager.h"
#include "game/vehicles/CarControl.h"
#include "game/weapons/car/WeaponeAzot1.h"

namespace kestro {

namespace {

Ref<Control> Actor() {
  const Ref<InputControl> user = InputControl::GetFirstUser();
  return user ? user->currentOrParent() : nullptr;
}

/// A client has no say in the health of a replicated actor.
bool CanBeHealed(const Control* actor) { return actor && !(actor->net_control && !NetManager::isServer()); }

}  // namespace

void MiniMapShop::FrameStep() {
  constexpr float kHurtBelow = 90, kButtonPitch = 90;
  const Ref<Control> actor = Actor();
  // Strictly below: at 90 the button is hidden, at 89.9 it shows.
  const bool hurt = CanBeHealed(actor) && actor->live() < kHurtBelow;
  live->Object().SetActive(hurt);
  if (!azot) return;
  azot->Object().SetActive(actor && actor->ToCar());
  // Nitro takes the first place, x = 0, until the health button needs it.
  azot->SetAnchoredPosition({hurt ? kButtonPitch : 0, 0});
}

void MiniMapShop::DoLive() {
  const Ref<Control> actor = Actor();
  if (CanBeHealed(actor) && Diamonds::MinusIfHave(kPrice, "Live_MiniMap", true)) actor->SetLive(Control::kFullHealth);
}

void MiniMapShop::DoAzot() {
  const Ref<CarControl> car = Actor().As<CarControl>();
  if (car && Diamonds::MinusIfHave(kPrice, "Azot_MiniMap", true)) WeaponeAzot1::FillNitro(*car, false);
}

}  // namespace kestro
