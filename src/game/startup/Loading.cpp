/*
 * Covers the loading of the world with a picture. Sequence is a routine that goes through black to
 * the picture, waits there until the world is ready, and goes through black again to the game. It
 * only requests fades and polls for their end, while FrameStep moves them, so the component has to
 * stay enabled while Sequence runs. The object removes itself at the end.
 */
#include "game/startup/Loading.h"

#include "engine/canvas/UiImage.h"
#include "engine/render/Camera.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/core/math/mRandom.h"
#include "game/core/time/nTime.h"
#include "game/startup/Rehearsal.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"
#include "game/world/scenes/Scenes.h"

namespace kestro {
namespace {

constexpr float kFadeMs = 1200;
constexpr float kShortestShowMs = 3000;

void ShowHomePreview(bool shown) {
  if (SpawnPos::camNearOfPlayerHome) SpawnPos::camNearOfPlayerHome->Object().SetActive(shown);
}

bool IsWorldReady() {
  bool ready = !Scenes::nowBusy();
  if (GroundLoader::me) {
    GroundLoader::me->CamWasMovedFar();
    ready = GroundLoader::isAllLoaded;
  }
  if (!ready || !MapProLoader::me) return ready;
  // The map counts as ready only once its skip counter has dropped below zero and it lets controls
  // load.
  return MapProLoader::skipUpdatesAfterCamMove_InstanciateBug < 0 && MapProLoader::canControlsLoad();
}

}  // namespace

void Loading::WhenCreated() {
  me = this;
  over->color.a = 1;
  if (!Textures.empty()) img->texture = Textures[mRandom::Range(0, static_cast<int>(Textures.size()))];
  ShowPicture(false);
  Object().Child(0).SetActive(false);
  ShowHomePreview(true);
  // Stays disabled, and so without frame steps, until StartLoad.
  SetEnabled(false);
}

void Loading::WhenDestroyed() {
  // An older instance that goes late must not clear the pointer to a newer one.
  if (me == this) me = nullptr;
}

// Ends the screen at once, without the closing fades. The home preview is hidden here because
// Sequence does so only near its end.
void Loading::DestoryIfExists() {
  if (!me) return;
  ShowHomePreview(false);
  me->Object().DestroyNow();
}

void Loading::StartLoad() {
  // A second call would start a second Sequence on the same fade state.
  if (started_) return;
  started_ = true;
  if (GameUI::me) Object().SetParent(&GameUI::me->rectUI()->Object(), Keep::kLocalPose);
  if (MenuEsc::me) Object().SetSiblingIndex(MenuEsc::me->Object().SiblingIndex() + 1);
  StartRoutine(Sequence());
  SetEnabled(true);
}

Routine Loading::Sequence() {
  Object().Child(0).SetActive(true);
  while (!isFaded_MoveToFadeIfNot()) co_await NextFrame();
  // Swapped while the screen is fully black, so neither the picture's arrival nor the menu's
  // removal is seen.
  ShowPicture(true);
  if (MenuEsc::me) MenuEsc::me->Object().SetActive(false);
  while (!isUnFaded_MoveToUnFadeIfNot()) co_await NextFrame();

  // Raised only when the picture is in full view, after the fade has ended.
  canLoadScenes = true;
  const float shown_at = nTime::Ms();
  const Ref<Rehearsal> rehearsal = Object().Get<Rehearsal>();
  // The tests run from left to right, so IsWorldReady, which also prods the ground loader, is
  // first called after 3000 ms. With a fade of 1200 ms on either side, the picture stays up for at
  // least 5400 ms.
  while (nTime::Ms() - shown_at <= kShortestShowMs || !IsWorldReady() || (rehearsal && !rehearsal->IsDone()))
    co_await NextFrame();

  while (!isFaded_MoveToFadeIfNot()) co_await NextFrame();
  ShowPicture(false);
  ShowHomePreview(false);
  while (!isUnFaded_MoveToUnFadeIfNot()) co_await NextFrame();
  Object().Destroy();
}

void Loading::ShowPicture(bool shown) {
  img->Object().SetActive(shown);
  backGound->Object().SetActive(shown);
}

void Loading::SetFade(bool needFade, float /*fadeSpeed*/, float /*unfadeSpeed*/) {
  // The clock restarts only when the direction changes. The speeds are ignored, so a fade here
  // takes kFadeMs whatever is passed.
  if (black_fade::Turn(fadeState, needFade)) {
    fadeShowTime = nTime::Ms();
    if (!needFade) over->sprite = nullptr;
  }
  LogInfo("LOADING change fade state: {}", EnumName(fadeState));
}

// Made to be polled: the first call sets the fade off, later ones return false until Advance has
// reached black.
bool Loading::isFaded_MoveToFadeIfNot(float fadeSpeed) {
  if (fadeState == FadeState::Faded) return true;
  if (fadeState != FadeState::MoveToFade) me->SetFade(true, fadeSpeed);
  return false;
}

bool Loading::isUnFaded_MoveToUnFadeIfNot(float unfadeSpeed) {
  if (fadeState == FadeState::Unfaded) return true;
  if (fadeState != FadeState::MoveToUnfade) me->SetFade(false, 1, unfadeSpeed);
  return false;
}

void Loading::TakeThePlayersView() {
  const Ref<CamCurrent>& preview = SpawnPos::camNearOfPlayerHome;
  // Until the player's camera is set up the preview keeps its own pose; FrameStep tries again each
  // frame.
  if (!preview || !preview->engineCam || !Cam::me || !Cam::me->camSetupForControl) return;
  // Where he stands and looks, at whatever spot and heading the start has: so the street that is made ready behind the
  // picture is the one that play opens on, and moving the start cannot leave its first dusk to compile as it falls.
  const Camera& player = *Cam::me->currentForPlayer->engineCam;
  preview->engineCam->Object().SetPose(player.Object().Position(), player.Object().Rotation());
  preview->engineCam->field_of_view = player.field_of_view;
  shows_the_players_view_ = true;
}

void Loading::FrameStep() {
  TakeThePlayersView();
  // Repeated each frame, so that objects added later do not end up behind this one in the order:
  // first the black image within the screen, then the screen among its siblings.
  over->Object().SetSiblingIndex(-1);
  Object().SetSiblingIndex(-1);
  black_fade::Advance(fadeState, (nTime::Ms() - fadeShowTime) / kFadeMs, *over);
}

}  // namespace kestro
