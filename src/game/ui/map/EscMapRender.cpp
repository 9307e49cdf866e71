/*
 * Moves an orthographic camera over the map from mouse, touch, keys and pad. Each frame gathers
 * input into the static menuCamPos and zoom, limits the position and only then places the camera,
 * so no input method moves the camera itself. A press grabs a ground point and dragging keeps that
 * point under the pointer; if the pointer hardly moves, the release toggles the user's mark
 * instead. Opening and closing also tell the network input whether the map is in view.
 */
#include "game/ui/map/EscMapRender.h"

#include "engine/canvas/UiImage.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/input/JoyStick.h"
#include "game/actors/touch/Touchs.h"
#include "game/core/help/nHelpRects.h"
#include "game/core/input/hInput.h"
#include "game/net/NetInputControl.h"
#include "game/ui/map/MiniMap_Icon.h"
#include "game/ui/map/MiniMap_Render.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuSroll_Area.h"

namespace kestro {

namespace {

bool HasTouchControls() { return Touchs::instanceCount >= 1; }

/// 0..2: the keys and the pad add up.
float Push(std::initializer_list<Key> keys, JoyStick::But pad) {
  // A held key together with a fully pushed stick gives 2. Callers subtract the opposite
  // direction, so both directions held alike cancel out.
  return (std::ranges::any_of(keys, input::IsHeld) ? 1 : 0) + JoyStick::GetValue(pad);
}

}  // namespace

// ---- Opening

void EscMapRender::WhenEnabled() {
  InitPos();
  SetViewAllMap(true);
  isSkipOneFrameAfterOpen = isMouseStart = pressNotMoveFarAfterPress = false;
}

void EscMapRender::WhenStarted() {
  render = Object().GetBelow<MiniMap_Render>();
  render->Init(false);
  InitPos();
}

void EscMapRender::InitPos() {
  // Called on enabling and on starting. While render is unset the test stops before the exchange,
  // so the one-time centring is not used up too early.
  if (!render || !std::exchange(isNeedUpZoomAtPlayer, false)) return;
  const Ref<InputControl> user = InputControl::GetFirstUser();
  if (user && user->current) menuCamPos = user->currentOrParent()->body_pos.WithY(menuCamPos.y);
  PlaceCamera();
}

void EscMapRender::SetViewAllMap(bool open) {
  const Ref<InputControl> user = InputControl::GetFirstUser();
  NetInputControl* net = user ? user->netInput : nullptr;
  // The command goes out only on a change, and carries the other two view flags along unchanged.
  if (!net || std::exchange(net->isViewUI_AllMap, open) == open) return;
  net->CallCmd_ChangeViewUI(open, net->isViewUI_PlayersLists, net->isViewUI_ServerInfo);
}

// ---- The frame

void EscMapRender::FrameStep() {
  // In the first frame after opening the exchange returns false, so that frame's input is ignored
  // and the camera is merely placed.
  if (std::exchange(isSkipOneFrameAfterOpen, true)) {
    CaptureKeyBoardMouse();
    CaptureJoyStick();
    UpTouches();
  }
  menuCamPos.x = Clamp(menuCamPos.x, -pan_limit.x, pan_limit.x);
  menuCamPos.z = Clamp(menuCamPos.z, -pan_limit.y, pan_limit.y);
  // Runs after the pan limits, so where the two disagree the land wins.
  KeepTheLandInSight();
  PlaceCamera();
}

void EscMapRender::KeepTheLandInSight() {
  const Vec2 half{zoom * render->useCamera->Aspect(), zoom};
  if (land.width <= 0 || land.width > 2 * half.x || land.height > 2 * half.y) return;
  // For land from -1000 to 1000 and a half view of 1500, the middle may lie from -500 to 500. The
  // size test above ensures that low does not exceed high.
  const Vec2 low = land.High() - half, high = land.Low() + half;
  menuCamPos.x = Clamp(menuCamPos.x, low.x, high.x);
  menuCamPos.z = Clamp(menuCamPos.z, low.y, high.y);
}

void EscMapRender::PlaceCamera() const {
  render->useCamera->Object().SetPosition(menuCamPos);
  render->useCamera->orthographic_size = zoom;
}

void EscMapRender::CaptureKeyBoardMouse() {
  constexpr float kClosest = 120, kFarthest = 1100;
  const auto fingers = input::Touches();
  const bool by_touch = HasTouchControls();
  if (by_touch && fingers.size() >= 2) {
    // Two fingers belong to the pinch in UpTouches, so the drag ends here and the release will not
    // count as a tap.
    isMouseStart = pressNotMoveFarAfterPress = false;
    return;
  }
  // The step is proportional to the zoom: a wheel value of 0.1 takes 600 to 540. It comes before
  // any Drag, which converts the pointer with the new zoom and so keeps the grabbed ground under
  // it.
  zoom = Clamp(zoom - input::WheelAxis() * zoom, kClosest, kFarthest);

  const bool held = by_touch ? fingers.size() == 1 : input::IsHeld(Key::Mouse0);
  if (!held) {
    // The pointer's last stretch before the release still drags: a quick flick is all in it.
    if (isMouseStart && !by_touch) Drag(input::MousePosition());
    isMouseStart = false;
    // Tested after the last Drag, which may have found that the pointer went too far for a tap.
    if (std::exchange(pressNotMoveFarAfterPress, false)) ToggleUserPoint(posWhenPress);
    return;
  }
  const Vec2 point = by_touch ? fingers[0].position : input::MousePosition();
  const bool began = by_touch ? fingers[0].phase == TouchPoint::Phase::kBegan : input::WentDown(Key::Mouse0);
  // The finger that is left of a pinch drags on.
  if (by_touch ? !isMouseStart : began) SetStartPress(point, began);
  if (isMouseStart) Drag(point);
}

void EscMapRender::SetStartPress(Vec2 point, bool possibleTap) {
  if (!nHelp::isMouseIntersect(render->rawImage->Rectangle(), point)) return;
  if (ingorePastUserPoint && nHelp::isMouseIntersect(*ingorePastUserPoint, point)) return;
  isMouseStart = true;
  pressNotMoveFarAfterPress = possibleTap;
  // The camera's ground position plus the pointer's offset: camera x 100 and offset 50 grab x =
  // 150. When the pointer reaches offset 80, Drag sets the camera to 150 - 80 = 70.
  posWhenPress = menuCamPos.WithY(0) + PressPosToWorld(point);
  mousePosWhenPress = point;
}

void EscMapRender::Drag(Vec2 point) {
  menuCamPos = (posWhenPress - PressPosToWorld(point)).WithY(menuCamPos.y);
  if (wasZoom || DistanceBetween(point, mousePosWhenPress) > MenuSroll_Area::distInPixelsForStartScroll()) {
    pressNotMoveFarAfterPress = false;
  }
}

Vec3 EscMapRender::PressPosToWorld(Vec2 point) const {
  // A share of 0 to 1 across the image becomes -1 to 1 from its middle, then metres: with zoom 600
  // and aspect 1.5, the right edge is 900 m away.
  const Vec2 from_middle = nHelp::MouseToLocal(render->rawImage->Rectangle(), point) * 2 - Vec2::kOne;
  return FromXZ(Scale(from_middle, {zoom * render->useCamera->Aspect(), zoom}));
}

void EscMapRender::ToggleUserPoint(Vec3 point) {
  MiniMap_Icon& mark = *MiniMap_Icon::globalUserPoint;
  // Tied to the zoom, so the reach looks equally large at any scale: at 600 it is 24 m, or 48 m
  // with touch controls.
  const float reach = zoom * (HasTouchControls() ? 0.08f : 0.04f);
  // A disabled mark keeps its old position, so without the first test a tap near that place could
  // not set it again.
  const bool on_the_mark = mark.IsEnabled() && DistanceBetween(mark.position(), point) <= reach;
  if (!on_the_mark) mark.Object().SetPosition(point);
  mark.SetEnabled(!on_the_mark);
}

void EscMapRender::CaptureJoyStick() {
  using enum JoyStick::But;
  constexpr float kZoomPerFrame = 0.03f, kFramesToTheEdge = 25;
  if (!InputControl::GetFirstUser() || HasTouchControls()) return;
  const Vec2 pan{Push({Key::D, Key::Keypad6}, L_Stick_X_p) - Push({Key::A, Key::Keypad4}, L_Stick_X_m),
                 Push({Key::W, Key::Keypad8}, L_Stick_Y_p) - Push({Key::S, Key::Keypad2}, L_Stick_Y_m)};
  // A push of 1 at zoom 600 moves the view 24 m a frame, which covers half its height in 25
  // frames.
  menuCamPos += FromXZ(pan * (zoom / kFramesToTheEdge));
  const float inwards = Push({Key::KeypadPlus, Key::Space, Key::E}, R_Trigger) -
                        Push({Key::KeypadMinus, Key::LeftControl, Key::Q}, L_Trigger);
  zoom -= inwards * kZoomPerFrame * zoom;
  // Without a pointer, the middle of the view is what gets marked.
  if (MenuFocusManager::ConfirmWentDown()) ToggleUserPoint(menuCamPos.WithY(0));
}

void EscMapRender::UpTouches() {
  constexpr float kZoomPerPixel = 0.004f, kClosest = 100, kFarthest = 2000;
  const size_t fingers = input::Touches().size();
  // One finger leaves the flag alone, so the finger that remains after a pinch cannot become a
  // tap. Lifting all of them clears it.
  if (fingers != 1) wasZoom = fingers > 1;
  // A pinch value of 50 at zoom 600 adds 50 * 600 * 0.004 = 120. Without a pinch the clamp still
  // bounds what CaptureJoyStick did to the zoom.
  zoom = Clamp(zoom + hInput::PinchToZoom() * zoom * kZoomPerPixel, kClosest, kFarthest);
}

}  // namespace kestro
