/*
 * Decides when the game screen is black. Enabled RequaredFade components and a player who has been
 * dead for a while both ask for black, and CheckFade combines the two into one direction.
 * ManualUpdate then moves the image along by the time since fadeShowTime.
 */
#include "game/startup/FadeUI.h"

#include "engine/canvas/UiImage.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/core/Radurido.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"

namespace kestro {

// A holder enabled before the FadeUI exists is not listed, and does not darken the screen until it
// is enabled again.
void FadeUI::RequaredFade::WhenEnabled() {
  if (!me) return;
  me->requaredFades.push_back(this);
  me->CheckFade();
}

void FadeUI::RequaredFade::WhenDisabled() {
  if (!me) return;
  std::erase(me->requaredFades, this);
  me->CheckFade();
}

void FadeUI::WhenCreated() {
  me = this;
  imgFade = Object().FindChild("Fade")->Get<UiImage>();
  const bool from_black = Radurido::RealGame && !NetManager::isServer();
  imgFade->Object().SetActive(from_black);
  if (from_black) {
    imgFade->color = Color::kBlack;
    // Pretending to be fully black makes the SetFade below start a real fade into the picture.
    fadeState = FadeState::Faded;
  }
  SetFade(false);
}

void FadeUI::SetFade(bool needFade, float /*fadeSpeed*/, float /*unfadeSpeed*/) {
  // At the end of the game the image may go before the holders do.
  if (NetManager::isServer() || !imgFade) return;
  // The clock restarts only on a change of direction, so repeated requests do not hold the fade at
  // its beginning.
  if (black_fade::Turn(fadeState, needFade)) {
    fadeShowTime = nTime::Ms();
    imgFade->sprite = nullptr;
    if (needFade) MoveFade2Top();
  }
  LogInfo("change fade state: {}", EnumName(fadeState));
}

void FadeUI::CheckFade() {
  // With no holder left the last speeds stay, so the way back still follows the one that just
  // went: an unfadeSpeed of 2 makes it 2400 ms.
  if (!requaredFades.empty()) {
    _scaleFadeSpeed = requaredFades.back()->radeSpeed;
    _scaleUnfadeSpeed = requaredFades.back()->unfadeSpeed;
  }
  SetFade(!requaredFades.empty() || PlayerDeadNeedFade);
}

void FadeUI::CheckPlayerDead() {
  const Ref<InputControl> user = InputControl::GetFirstUser();
  const Ref<PlayerControl> player = user ? user->currentPlayer() : nullptr;
  const bool long_dead =
      player && player->isDead() && nTime::GameThisFrame - player->timeLiveZero > timeAfterDeadWaitBeforeMove2Fade;
  // Acts only when the answer changes, both on death and once the player is alive or gone.
  if (long_dead == PlayerDeadNeedFade) return;
  PlayerDeadNeedFade = long_dead;
  CheckFade();
}

void FadeUI::ManualUpdate() {
  CheckPlayerDead();
  const float duration = fadeTime * (fadeState == FadeState::MoveToFade ? _scaleFadeSpeed : _scaleUnfadeSpeed);
  // A speed of 0 would divide by zero; infinite progress finishes the fade in this frame instead.
  black_fade::Advance(fadeState, duration > 0 ? (nTime::Ms() - fadeShowTime) / duration : kInfinity, *imgFade);
}

void FadeUI::MoveFade2Top() { imgFade->Object().SetSiblingIndex(-1); }

}  // namespace kestro
