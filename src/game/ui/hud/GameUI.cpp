/*
 * Builds the HUD from templates under one canvas and keeps it up to date each frame. Init() clones
 * the canvas first, then the panels as children of its screen image, and then fits everything to
 * the display; until that image exists, FrameStep() does nothing. ShowBlood() and ShowBonus() only
 * start a flash by leaving a timestamp, which later frames turn into an overlay's strength.
 * PhysicsStep() counts the physics steps, and AfterFrameStep() hands the count to the motion
 * effect and starts it again from zero.
 */
#include "game/ui/hud/GameUI.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/Timing.h"
#include "game/actors/Control.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/camera/FlyCamera.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/touch/Touchs.h"
#include "game/core/Radurido.h"
#include "game/core/components/switches/DisableGameUI.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/time/nTime.h"
#include "game/missions/ParkingMessage.h"
#include "game/startup/FadeUI.h"
#include "game/startup/Platform.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/ui/hud/WeaponeUI_Tool.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/wheels/UI_SitSelect.h"
#include "game/ui/wheels/WeaponeSelect.h"
#include "game/weapons/Weapone.h"

namespace kestro {

namespace {

/// An overlay's rise to full strength, and its fall from there (ms).
struct Flash {
  float rise, fall;
};
constexpr Flash kBloodFlash{150, 500}, kBonusFlash{100, 400};

// Derives the strength from the age of the stamp. With the blood flash (150 up, 500 down), an age
// of 75 gives 0.5, 150 gives 1 and 400 gives 0.5 again. From 650 on the overlay is inactive and
// the stamp goes back to 0, so later frames leave at once.
void Animate(UiImage& overlay, float& stamp, Flash flash) {
  if (stamp < 1) return;
  const float age = nTime::GameThisFrame - stamp;
  const bool running = age < flash.rise + flash.fall;
  overlay.Object().SetActive(running);
  overlay.color.a = age < flash.rise ? age / flash.rise : 1 - (age - flash.rise) / flash.fall;
  if (!running) stamp = 0;
}

/// None for a template that the game does not have.
template <class T>
Ref<T> CopyInto(SceneObject& parent, const Ref<T>& original) {
  return original ? CloneWithObject(*original, &parent) : nullptr;
}

}  // namespace

// ---- Building

void GameUI::Init() {
  me = this;
  CreateCanvas();
  CreatePanels();
  // The order is settled only now because the panels have just joined the same parent. The fade
  // moves last, so the overlays cannot be placed over it.
  for (const Ref<UiImage>& overlay : {imgBonus, imgBlood}) overlay->Object().SetSiblingIndex(-1);
  fadeUI->MoveFade2Top();
  FitScreen();
  if (Platform::isEditor() && Radurido::me()->Init_TouchsUI_InEditor) UpTouchsIfNeed(true);
}

void GameUI::CreateCanvas() {
  if (ui) ui->Destroy();
  ui = SplitScreenUI->Clone(&Object());
  ui->SetName("Canvas");
  nHelp::ResetGlobal(*ui);
  hVR::ApplyNoZTestMat(*ui);

  SceneObject& screen = ui->Child(0);
  img = screen.Get<UiTexture>();
  fadeUI = screen.GetOrAdd<FadeUI>();
  weaponePointer = nHelp::GetChildByName<UiImage>(screen, "Pointer");
  wepoinePointerLive = weaponePointer->Object().Child(0).Get<UiImage>();
  UpPointer(nullptr, false);
  imgBlood = nHelp::GetChildByName<UiImage>(screen, "Blood");
  imgBonus = nHelp::GetChildByName<UiImage>(screen, "Bonus");
  imgBlood->Object().SetActive(false);
  imgBonus->Object().SetActive(false);
}

void GameUI::CreatePanels() {
  SceneObject& screen = img->Object();
  popup = CopyInto(screen, Radurido::me()->ui.PupuMessage);
  parkingInfo = CopyInto(screen, Radurido::me()->ui.ParkMessage);
  miniMap = CopyInto(screen, miniMap);
  WeaponeUiTool = CopyInto(screen, WeaponeUiTool);
  weaponeSelect = CopyInto(screen, weaponeSelect);
  sitSelect = CopyInto(screen, sitSelect);
}

void GameUI::FitScreen() {
  constexpr float kPointerDesignHeight = 720;
  w = display::Width();
  h = display::Height();
  // Must come before UpResolution(), which works out the render size from this rectangle.
  rectUI()->SetSizeDelta(display::Size());
  // The pointer keeps its share of the screen's height: a display 1080 pixels high scales it by
  // 1.5.
  weaponePointer->Object().SetLocalScale(Vec3::kOne * (display::Size().y / kPointerDesignHeight));
  UpResolution();
}

void GameUI::UpTouchsIfNeed(bool forceCreate) {
  if (input::Touches().empty() && !forceCreate) return;
  // A forced creation is not counted as a real touch.
  if (!forceCreate) Touchs::wasTached = true;
  // Without a template this stays null, and FrameStep() tries again on the next frame that has a
  // touch.
  touchs = CopyInto(img->Object(), Radurido::me()->ui.menuTouchs);
  if (touchs) touchs->Init();
}

// ---- Questions

Ref<UiRect> GameUI::rectUI() const { return img ? &img->Rectangle() : nullptr; }

bool GameUI::isUsed() const { return img && img->Object().IsActiveInScene(); }

bool GameUI::isPressOverUI(Vec2 point) const {
  return isUsed() && (WeaponeUI_Tool::isMouseIntersect(point) || (miniMap && miniMap->isIntersect(point)));
}

Vec3 GameUI::WorldToScreenPointScreen(Vec3 point, bool invertByZ) const {
  if (!img || !Cam::me || !Cam::me->engineCam) return {};
  const Vec3 seen = Cam::me->engineCam->WorldToViewport(point);
  // A point behind the camera projects mirrored through the centre. With `invertByZ`, a viewport
  // point (0.25, 0.75) at a negative depth becomes (0.75, 0.25), which is pixel (960, 180) on a
  // 1280 by 720 image. The depth keeps its sign, so callers can still tell that the point is
  // behind.
  const Vec2 pixels = Scale(invertByZ && seen.z < 0 ? Vec2::kOne - seen.XY() : seen.XY(), rectUI()->Size());
  return {pixels.x, pixels.y, seen.z};
}

Vec3 GameUI::WorkldToScreenPixelFromCenter(Vec3 point) const {
  if (!img) return {};
  const Vec2 center = rectUI()->Size() / 2;
  // On a 1280 by 720 image, pixel (960, 180) becomes (320, -180); the depth is unchanged.
  return WorldToScreenPointScreen(point, false) - Vec3{center.x, center.y, 0};
}

Vec3 GameUI::WorldToScreenPointScreen_UP1(Vec3 point) const {
  if (!img) return {};
  const Vec3 pixels = WorldToScreenPointScreen(point, false);
  return pixels.WithY(rectUI()->Size().y - pixels.y);
}

// ---- Messages, overlays and the pointer

void GameUI::ShowPopup(std::string_view text, float seconds, bool bottom) {
  if (popup) popup->Show(text, seconds, bottom);
}

void GameUI::ShowBlood() { bloodShowTime = nTime::GameThisFrame; }

void GameUI::ShowBonus(Color color) {
  bonusShowTime = nTime::GameThisFrame;
  // Starts invisible, and Animate() raises the alpha from there. A call during a running flash
  // restarts it.
  imgBonus->color = color.WithAlpha(0);
}

void GameUI::ShowParkingInfo(std::string_view key) {
  if (parkingInfo) parkingInfo->Show(key);
}

void GameUI::UpPointer(const std::shared_ptr<Sprite>& sprite, bool showLive) {
  if (!weaponePointer) return;
  weaponePointer->sprite = sprite;
  // Switches only the image, while UpPointerVisibility() switches the whole object. The pointer
  // shows only when both are on.
  weaponePointer->SetEnabled(sprite != nullptr);
  wepoinePointerLive->Object().SetActive(showLive);
}

void GameUI::UpOverlays() {
  Animate(*imgBlood, bloodShowTime, kBloodFlash);
  Animate(*imgBonus, bonusShowTime, kBonusFlash);
}

void GameUI::UpPointerVisibility() {
  const Ref<InputControl> user = InputControl::GetFirstUser();
  // With no user, the pointer keeps the state of the last frame.
  if (!user) return;
  const Ref<Control> actor = user->currentOrParent();
  // The wheels' hubs are glass, and the pointer would show through the middle of the one that is open.
  const bool wheel_open =
      (weaponeSelect && weaponeSelect->Object().IsActive()) || (sitSelect && sitSelect->Object().IsActive());
  // The first two tests also protect the call below, which needs both the actor and its weapon.
  const bool aiming = actor && actor->selectWeapone && !FlyCamera::me && !MenuEsc::me && !wheel_open &&
                      CamCurrent::curView == Cam::me->currentForPlayer && DisableGameUI::CountCreated == 0;
  weaponePointer->Object().SetActive(aiming);
  if (aiming) actor->selectWeapone->UpPointer(*weaponePointer, *wepoinePointerLive);
}

void GameUI::UpPauseNote() {
  constexpr std::string_view kNote = "game_paused";
  constexpr float kAsLongAsItLasts = 1e7f;  // Seconds.
  if (!popup) return;
  // Another word shows first, and the note comes back once it has gone.
  const bool wanted = Radurido::me()->isPaused() && !MenuEsc::me;
  if (wanted && !PopupMessage::used) popup->Show(kNote, kAsLongAsItLasts, false);
  // Hides the popup only while it shows this note, so another message is not cut short.
  if (!wanted && popup->isShowing(kNote)) popup->Hide();
}

// ---- Steps

void GameUI::FrameStep() {
  if (!img) return;
  const bool photo_still = FlyCamera::me && timing::TimeScale() == 0;
  // The flag is stored before the comparison, because UpResolution() reads it to switch motion
  // blur. The work is done only on the frame where the state flips.
  if (std::exchange(disableMotionBlurFlyCam, photo_still) != photo_still) UpResolution();
  if (w != display::Width() || h != display::Height()) FitScreen();
  // Without a target the scene goes straight to the screen, and the image must not cover it.
  img->SetEnabled(target != nullptr);
  if (!touchs) UpTouchsIfNeed(false);
  UpOverlays();
  UpPointerVisibility();
  UpPauseNote();
  fadeUI->ManualUpdate();
}

void GameUI::AfterFrameStep() {
  constexpr float kStopped = 0.001f;
  // The menu's camera moves while the physics stands still.
  const bool in_menu = MenuEsc::me && timing::TimeScale() < kStopped;
  // Reset in the menu as well, so steps never pile up into a later frame. Outside the menu, a
  // frame with three physics steps passes 3 and one without any passes 0.
  const int steps = std::exchange(fixedCountUpdate, 0);
  PostEffects::motion_step_count = in_menu ? 1 : steps;
}

}  // namespace kestro
