/*
 * Drives the game scene from one root object, so that the parts which depend on each other run in
 * a fixed order. A frame steps the actors first, then input, menus and settings; the late step
 * puts the views on the bodies, then runs the limbs' IK, and moves the real camera last. The
 * actors' step and the frame step work on shared static lists of controls and inputs. The rest
 * handles start, shutdown, low memory, and the keys for pausing, the fly camera and the main menu.
 */
#include "game/core/Radurido.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Process.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timing.h"
#include "game/actors/Control.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/FlyCamera.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/hVR.h"
#include "game/actors/input/InputControl.h"
#include "game/actors/input/JoyStick.h"
#include "game/actors/input/JoyStick_Mapper.h"
#include "game/actors/touch/TouchItem.h"
#include "game/character/PlayerControl.h"
#include "game/character/ik/PlayerIK.h"
#include "game/core/Consts.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelpGeometry.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/input/hCursor.h"
#include "game/core/jobs/TaskThread.h"
#include "game/core/physics/Layers.h"
#include "game/core/time/nTime.h"
#include "game/garage/Diamonds.h"
#include "game/garage/Money.h"
#include "game/net/NetManager.h"
#include "game/net/NetManagerTools.h"
#include "game/online/NetChat.h"
#include "game/startup/Platform.h"
#include "game/startup/Validate.h"
#include "game/startup/gate/AlwaysOnline.h"
#include "game/startup/settings/Settings.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/startup/settings/SettingsResolution.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/menus/MenuBuy.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/widgets/MenuSettingBut.h"
#include "game/ui/widgets/MenuStyle.h"
#include "game/vehicles/damage/CarDamageMeshs.h"
#include "game/weapons/PlyaerOwnWeapones.h"
#include "game/world/Initializer.h"
#include "game/world/decals/GRendererSystem.h"
#include "game/world/environment/Probe.h"
#include "game/world/environment/WeatherManager.h"
#include "game/world/scenes/Scenes.h"

namespace kestro {

namespace {

/// Calls `step` for each member of a list that the steps themselves may change. One that fails does not stop the rest.
template <class T>
void StepEach(const std::vector<Ref<T>>& list, auto step, size_t most = SIZE_MAX) {
  // The size is read again on each pass because a step may shorten the list. `most` can hold the
  // pass to the members that were there at the start. Empty references are skipped.
  for (size_t i = 0; i < std::min(list.size(), most); ++i) {
    if (T* member = list[i]) member->RunGuarded([&] { step(*member); });
  }
}

}  // namespace

std::unique_ptr<TaskThread> Radurido::jobs_for_controls;

void Radurido::Ui::SkipEsc() {
  constexpr float kDeafMs = 200;
  // UpEsc wants a time strictly later than this: after a call at 5000 ms, Escape works again once
  // 5200 has passed.
  lastTimeShow = nTime::Ms() + kDeafMs;
}

Ref<Radurido> Radurido::me() {
  // Searches the scene for callers that come before WhenCreated has set the instance.
  if (!instance_) instance_ = scene::Find<Radurido>();
  return instance_;
}

Ray Radurido::LocalRay(const SceneObject& tr, const Ray& worldRay) { return nHelp::LocalRay(worldRay, tr); }

void Radurido::ApplyOffset() { Object().SetPosition(OffsetManager::curOffset); }

// ---- Life cycle

void Radurido::WhenCreated() {
  layers::SetUpCollisionMatrix();
  for (const auto& style : ui.styles) style->Init();
  process::LowMemoryEvent().Add(*this, &Radurido::OnLowMemory);
  if (ui.menuBuy) ui.menuBuy->Object().SetActive(false);
  TouchItem::Init();
  // Outside an editor this is true whatever runAsRealGame says.
  RealGame = !Platform::isEditor() || runAsRealGame;
  instance_ = this;
  hCamera::InitStartPose();
  if (const auto gate = Object().GetBelow<AlwaysOnline>(Inactive::kInclude)) gate->Object().SetActive(true);
  if (RealGame) MenuEsc::needSelectWhere = true;
}

void Radurido::WhenEnabled() { SettingsResolution::CheckResolution(); }

void Radurido::WhenStarted() {
  Cam::me->InitCams();
  nHelp::ResetGlobal(Object());
  // Without the renderer that Init gives it, no camera would ever ask this one to draw the tyre marks.
  if (!GRendererSystem::cur) Object().AddChild("DefferedRendererSystem").Add<GRendererSystem>().Init();
  if (GameUI::me) GameUI::me->Init();
  const bool server = NetManagerTools::isCommandLineArgHaveServerStr();
  LogInfo("Radurido.Start, isCmdLineServer: {}", server ? "True" : "False");
  // The opening menu and the loading screen are left out for a server, in VR and in a development
  // scene.
  if (RealGame && !hVR::isVrMode() && !server) {
    Esc(false);
    ui.loadingPrefab->Clone();
  }
  Validate::ValidateAndroidOBB();
}

void Radurido::WhenFocusChanged(bool focused) {
  nowInFocus = focused;
  if (focused) Probe::UpReflectionProbsAfter3Sec();
}

void Radurido::OnLowMemory() {
  constexpr float kQuietMs = 60'000;
  // A dropped warning does not restart the wait, since the time moves on only when one is shown.
  if (nTime::Ms() - lastTimeLowMemory <= kQuietMs) return;
  lastTimeLowMemory = nTime::Ms();
  GameUI::me->ShowPopup("WARNING.LOW.MEMORY", 2, true);
  // Quietly, since the popup of its own would take the warning's place before anyone could read it.
  Settings::UnloadAllUnused(true, /*prinInfo=*/false);
}

void Radurido::WhenQuitting() {
  LogInfo("--------------------------- Application ending after {:.1f} seconds", timing::GameTime());
  // The guns are saved when one is taken, chosen or emptied, so the rounds fired since then would come back.
  PlyaerOwnWeapones::Save();
}

void Radurido::WhenDestroyed() {
  RealGame = false;
  // The pointer is static and would outlive the root. The next actors' step creates a new one if
  // it is needed.
  jobs_for_controls.reset();
}

// ---- The frame

// The engine calls this before each simulation step, but actors must see that step's result. So the first call of a
// frame is dropped, and made up for at the start of the frame step.
void Radurido::PhysicsStep() {
  nTime::UpTime();
  // With two engine steps in a frame, the first only clears the flag, the second steps the actors,
  // and FrameStep's own call makes up the other. With no engine step, the flag is still set from
  // the last frame, so FrameStep's call clears it and the actors stand still, as the simulation
  // did.
  if (!std::exchange(need_skip_fixed_up, false) && physics::IsAutomatic()) FixedUpForControls();
}

void Radurido::FixedUpForControls() {
  hCamera::UpdateCamerasInfo();
  if (!jobs_for_controls) jobs_for_controls = std::make_unique<TaskThread>(0);
  const nTime::Watch watch = nTime::Cur();
  StepEach(
      Control::controls, [](Control& actor) { actor.PreThread_FixedUp(false); }, Control::controls.size());
  Statistics::total_control_up += watch.Ms();
  ++Statistics::total_control_up_count;
  const Ref<InputControl> user = InputControl::GetFirstUser();
  // Comes after the loop, so the camera works with the state that this step leaves behind.
  if (user && user->currentPlayer()) user->currentPlayer()->UpUserCamera();
}

void Radurido::FrameStep() {
  // Guarded on its own, so that a failure in the actors' step does not cost the frame its input
  // and menus.
  RunGuarded([&] { PhysicsStep(); });
  // Must follow the call above, which would otherwise be the one that is dropped.
  need_skip_fixed_up = true;
  nTime::UpTime();
  StepEach(InputControl::inputs, [](InputControl& controller) { controller.UpdateManual(); });
  ++nTime::curFrameID;
  Scenes::CheckOnLoad();
  SettingsValues::me->FrameStep();
  hCamera::UpdateCamerasInfo();
  hCursor::UpMiddleMouseButton();
  Probe::Check();
  NextControl();
  UpdatePause();
  UpEsc();
  if (WeatherManager::me) WeatherManager::me->UpdateSwitchByTime();
  if (Settings::me) Settings::me->Up();
  // The field is zeroed as it is read, so a value typed in is applied once and the balance can
  // change freely afterwards. Zero means no request, so a balance cannot be emptied this way.
  if (setCoins != 0) Money::Set(std::exchange(setCoins, 0));
  if (setDiamonds != 0) Diamonds::Set(std::exchange(setDiamonds, 0));
}

void Radurido::AfterFrameStep() {
  nTime::UpTime();
  const nTime::Watch watch = nTime::Cur();
  // The views go first, because the IK below and the camera at the end build on where they are
  // now.
  StepEach(Control::controls, [](Control& actor) {
    if (actor.isNeedUpdateViewPos()) actor.SetViewPosOnBody();
  });
  Statistics::up_view_pos = watch.Ms();
  if (!NetManager::isServer()) StepEach(PlayerIK::arr, [](PlayerIK& ik) { ik.FixedUpAfterControls(); });
  Initializer::Reset();
  CarDamageMeshs::ResetDamageLimit();
  if (NetChat::me) NetChat::me->LateUpdateManual();
  Cam::me->ApplyToRealCam();
  // Cleared at the end, so that a request made earlier in the frame holds for all of it.
  Control::NeedSkipOneFire_Or_Beat_Frame = false;
}

// ---- Keys

bool Radurido::isDownAndPossibe(Key kc) {
  return input::WentDown(kc) && !(Platform::isAndroid() && JoyStick_Mapper::isMapping);
}

void Radurido::NextControl() {
  if (!input::WentDown(Key::F1) || !Consts::accesToHidden()) return;
  const auto controller =
      std::ranges::find_if(InputControl::inputs, [](auto& each) { return each->buts->isInputKeyBoard; });
  std::vector<Ref<Control>> free = Control::controls;
  // Actors inside another one, such as a driver in a car, cannot be chosen by themselves.
  std::erase_if(free, [](const Ref<Control>& actor) { return !!actor->parent_control; });
  if (controller == InputControl::inputs.end() || free.empty()) return;
  InputControl& keyboard = **controller;
  if (!keyboard.current) return keyboard.SetCurrent(free.front());
  const size_t index = std::ranges::find(free, keyboard.current) - free.begin();
  // Wraps round: from index 2 of three the next is 0. If the current actor sits in another, it is
  // not in the list, the index equals the size, and the key does nothing.
  if (index < free.size()) keyboard.SetCurrent(free[(index + 1) % free.size()]);
}

void Radurido::SetIsPaused(bool paused) {
  // Stores the new state and compares it with the old one in one go, so the time scale is worked
  // out again only on a real change.
  if (paused != std::exchange(paused_, paused)) nTime::UpTimeScale();
}

void Radurido::UpdatePause() {
  const SettingsValues::Keyboard& bindings = *SettingsValues::me->keyboard;
  if ((input::WentDown(Key::KeypadEnter) || input::WentDown(Key::RightSystem)) &&
      !bindings.GetCodeBusy(Key::KeypadEnter)) {
    SetIsPaused(!paused_);
  }
  // The same key opens and closes the fly camera. It is ignored while the player types in the chat
  // or has bound it to something else.
  if (input::WentDown(Key::F) && !bindings.GetCodeBusy(Key::F) && !NetChat::nowTyping) {
    if (FlyCamera::me) return FlyCamera::me->Object().Destroy();
    FlyCamera::Create(/*asPhotoMode=*/false);
  }
}

void Radurido::UpEsc() {
  // While the pad's buttons are being mapped, a press belongs to the mapping and must not open or
  // close the menu.
  const bool pad_free = !JoyStick_Mapper::isMapping;
  const bool joyRacePause = pad_free && JoyStick::GetKeyDown(JoyStick::But::Start);
  // B only counts while the menu is open, so it stays free for the game; Start also opens it.
  const bool pad_back = pad_free && MenuEsc::me && JoyStick::GetKeyDown(JoyStick::But::B);
  if (!isDownAndPossibe(Key::Escape) && !isDownAndPossibe(Key::BackQuote) && !joyRacePause && !pad_back) return;
  if (AskBoxUI::createdCount > 0) return;  // These keys cancel the question.
  if (nTime::Ms() > ui.lastTimeShow && !MenuSettingBut::waitBut && !FlyCamera::me) Esc(joyRacePause);
}

// Returns the menu only when this call opens it. Stepping back, a covered menu and a missing
// template all give null, so callers must check.
Ref<MenuEsc> Radurido::Esc(bool joyRacePause) {
  if (MenuEsc::me) {
    if (MenuEsc::me->IsCovered()) return {};
    // Start leaves the menu altogether, while the other keys go back as its current page decides.
    joyRacePause ? MenuEsc::me->BackToGame() : MenuEsc::me->BackPressed();
    return {};
  }
  if (!ui.menuEsc) return {};
  ui.menuEsc->SetActive(false);
  // A cached menu is used again before a new copy is made from the template.
  const Ref<MenuEsc> menu = MenuEsc::me_cached ? MenuEsc::me_cached : ui.menuEsc->Clone()->Get<MenuEsc>();
  menu->Object().SetActive(true);
  return menu;
}

}  // namespace kestro
