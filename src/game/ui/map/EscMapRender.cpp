#include "game/ui/map/EscMapRender.h"

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiImage.h"
#include "engine/input/Input.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/Control.h"
#include "game/actors/input/InputButHelps.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/input/JoyStick.h"
#include "game/actors/touch/Touchs.h"
#include "game/core/help/nHelpRects.h"
#include "game/core/input/hInput.h"
#include "game/net/NetInputControl.h"
#include "game/startup/Localize.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/ui/map/MiniMap_Icon.h"
#include "game/ui/map/MiniMap_Render.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuSroll_Area.h"

namespace kestro {

namespace {

bool HasTouchControls() { return Touchs::instanceCount >= 1; }

/// 0..2: the keys and the pad add up.
float Push(std::initializer_list<Key> keys, JoyStick::But pad) {
  return (std::ranges::any_of(keys, input::IsHeld) ? 1 : 0) + JoyStick::GetValue(pad);
}

/// As printed on the key: arrows are drawn.
std::string KeyName(Key key) {
  switch (key) {
    case Key::ArrowUp:
      return IconText("arrow-up");
    case Key::ArrowDown:
      return IconText("arrow-down");
    case Key::ArrowLeft:
      return IconText("arrow-left");
    case Key::ArrowRight:
      return IconText("arrow-right");
    default:
      return LocalizationManager::KeyToString(EnumName(key));
  }
}

/// Letters run together, as "WASD"; other names stand apart, and names of more than a word between commas.
std::string KeyNames(std::span<const Key> keys) {
  std::vector<std::string> names;
  for (const Key key : keys) {
    if (key != Key::None) names.push_back(KeyName(key));
  }
  const auto all = [&](auto test) { return std::ranges::all_of(names, test); };
  const std::string_view gap = all([](const std::string& name) { return name.size() == 1; }) ? ""
                               : all([](const std::string& name) { return name.find(' ') == std::string::npos; })
                                   ? " "
                                   : ", ";
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : std::string(gap)) + name;
  return joined;
}

/// The localised text of `key`, with each "{}" given the next of `parts`.
std::string WithParts(std::string_view key, std::initializer_list<std::string> parts) {
  std::string text = LocalizationManager::KeyToString(key);
  size_t from = 0;
  for (const std::string& part : parts) {
    const size_t at = text.find("{}", from);
    if (at == std::string::npos) break;
    text.replace(at, 2, part);
    from = at + part.size();
  }
  return text;
}

void ReplaceOnce(std::string& text, std::string_view what, std::string_view with) {
  if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

// ---- Opening

void EscMapRender::WhenEnabled() {
  InitPos();
  keys = KeyboardKeys();
  keysLang = nullptr;
  SetViewAllMap(true);
  isSkipOneFrameAfterOpen = isMouseStart = pressNotMoveFarAfterPress = false;
}

void EscMapRender::WhenStarted() {
  render = Object().GetBelow<MiniMap_Render>();
  render->Init(false);
  InitPos();
}

void EscMapRender::InitPos() {
  if (!render || !std::exchange(isNeedUpZoomAtPlayer, false)) return;
  const Ref<InputControl> user = InputControl::GetFirstUser();
  if (user && user->current) menuCamPos = user->currentOrParent()->body_pos.WithY(menuCamPos.y);
  PlaceCamera();
}

EscMapRender::Keys EscMapRender::KeyboardKeys() {
  using enum InputBut::But;
  Keys keys{};
  for (size_t i = 0; const InputBut::But walk : {Human_Up, Human_Down, Human_Left, Human_Right}) {
    const Key key = SettingsValues::me ? SettingsValues::me->keyboard->GetCode(walk) : InputButHelps::DefKey(walk);
    keys.pan[i++] = IsMouseButton(key) ? Key::None : key;
  }
  const auto free = [&](std::initializer_list<Key> zoom_keys) {
    std::vector<Key> left;
    for (const Key key : zoom_keys) {
      if (!std::ranges::count(keys.pan, key)) left.push_back(key);
    }
    return left;
  };
  keys.closer = free({Key::E, Key::Space, Key::KeypadPlus});
  keys.farther = free({Key::Q, Key::LeftControl, Key::KeypadMinus});
  return keys;
}

void EscMapRender::ShowKeys() {
  const LocalizationManager::Lang* language = LocalizationManager::me ? LocalizationManager::me->curLang : nullptr;
  if (!keysHint || language == std::exchange(keysLang, language)) return;
  const auto first = [](const std::vector<Key>& of) { return of.empty() ? std::string() : KeyName(of.front()); };
  std::string source = keysHintSource;
  // In the order of the letters of the keyboard, as "WASD".
  const std::array<Key, 4> pan{keys.pan[0], keys.pan[2], keys.pan[1], keys.pan[3]};
  ReplaceOnce(source, "#[map_pan]", WithParts("map_pan", {KeyNames(pan)}));
  ReplaceOnce(source, "#[map_zoom]", WithParts("map_zoom", {first(keys.farther), first(keys.closer)}));
  keysHint->SetText(source);
}

void EscMapRender::SetViewAllMap(bool open) {
  const Ref<InputControl> user = InputControl::GetFirstUser();
  NetInputControl* net = user ? user->netInput : nullptr;
  if (!net || std::exchange(net->isViewUI_AllMap, open) == open) return;
  net->CallCmd_ChangeViewUI(open, net->isViewUI_PlayersLists, net->isViewUI_ServerInfo);
}

// ---- The frame

void EscMapRender::FrameStep() {
  ShowKeys();
  if (std::exchange(isSkipOneFrameAfterOpen, true)) {
    CaptureKeyBoardMouse();
    CaptureJoyStick();
    UpTouches();
  }
  menuCamPos.x = Clamp(menuCamPos.x, -pan_limit.x, pan_limit.x);
  menuCamPos.z = Clamp(menuCamPos.z, -pan_limit.y, pan_limit.y);
  KeepTheLandInSight();
  PlaceCamera();
}

void EscMapRender::KeepTheLandInSight() {
  const Vec2 half{zoom * render->useCamera->Aspect(), zoom};
  if (land.width <= 0 || land.width > 2 * half.x || land.height > 2 * half.y) return;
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
    isMouseStart = pressNotMoveFarAfterPress = false;
    return;
  }
  zoom = Clamp(zoom - input::WheelAxis() * zoom, kClosest, kFarthest);

  const bool held = by_touch ? fingers.size() == 1 : input::IsHeld(Key::Mouse0);
  if (!held) {
    // The pointer's last stretch before the release still drags: a quick flick is all in it.
    if (isMouseStart && !by_touch) Drag(input::MousePosition());
    isMouseStart = false;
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
  const Vec2 from_middle = nHelp::MouseToLocal(render->rawImage->Rectangle(), point) * 2 - Vec2::kOne;
  return FromXZ(Scale(from_middle, {zoom * render->useCamera->Aspect(), zoom}));
}

void EscMapRender::ToggleUserPoint(Vec3 point) {
  MiniMap_Icon& mark = *MiniMap_Icon::globalUserPoint;
  const float reach = zoom * (HasTouchControls() ? 0.08f : 0.04f);
  const bool on_the_mark = mark.IsEnabled() && DistanceBetween(mark.position(), point) <= reach;
  if (!on_the_mark) mark.Object().SetPosition(point);
  mark.SetEnabled(!on_the_mark);
}

void EscMapRender::CaptureJoyStick() {
  using enum JoyStick::But;
  constexpr float kZoomPerFrame = 0.03f, kFramesToTheEdge = 25;
  if (!InputControl::GetFirstUser() || HasTouchControls()) return;
  const auto& [up, down, left, right] = keys.pan;
  const Vec2 pan{Push({right, Key::Keypad6}, L_Stick_X_p) - Push({left, Key::Keypad4}, L_Stick_X_m),
                 Push({up, Key::Keypad8}, L_Stick_Y_p) - Push({down, Key::Keypad2}, L_Stick_Y_m)};
  menuCamPos += FromXZ(pan * (zoom / kFramesToTheEdge));
  const auto held = [](const std::vector<Key>& any) { return std::ranges::any_of(any, input::IsHeld) ? 1.0f : 0.0f; };
  const float inwards =
      held(keys.closer) + JoyStick::GetValue(R_Trigger) - held(keys.farther) - JoyStick::GetValue(L_Trigger);
  zoom -= inwards * kZoomPerFrame * zoom;
  // Without a pointer, the middle of the view is what gets marked.
  if (MenuFocusManager::ConfirmWentDown()) ToggleUserPoint(menuCamPos.WithY(0));
}

void EscMapRender::UpTouches() {
  constexpr float kZoomPerPixel = 0.004f, kClosest = 100, kFarthest = 2000;
  const size_t fingers = input::Touches().size();
  if (fingers != 1) wasZoom = fingers > 1;
  zoom = Clamp(zoom + hInput::PinchToZoom() * zoom * kZoomPerPixel, kClosest, kFarthest);
}

}  // namespace kestro
