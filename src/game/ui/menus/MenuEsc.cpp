/*
 * Runs the menu that stands both before play and over a paused game. Opening sets `me`, pauses the
 * game unless a car is being edited in the scene's garage, and refreshes what depends on both;
 * closing undoes this and leaves a delayed memory clean-up behind. Each frame the menu presses the
 * buttons of requested pages and updates the counters. Back goes through the top panel, which
 * calls BackToGame when no page is open.
 */
#include "game/ui/menus/MenuEsc.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/platform/Process.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Store.h"
#include "game/actors/CreateUserInput.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/FlyCamera.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/hVR.h"
#include "game/actors/touch/Touchs.h"
#include "game/core/Radurido.h"
#include "game/core/debug/hResourcesInfo.h"
#include "game/core/help/nHelpText.h"
#include "game/core/input/hCursor.h"
#include "game/core/time/nTime.h"
#include "game/garage/Diamonds.h"
#include "game/garage/GarageDoorSphere.h"
#include "game/garage/Money.h"
#include "game/net/NetManager.h"
#include "game/startup/FadeUI.h"
#include "game/startup/Loading.h"
#include "game/startup/Localize.h"
#include "game/startup/Platform.h"
#include "game/startup/services/Ads.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/menus/MenuPodium.h"
#include "game/ui/menus/MenuTopPanel.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuSettingBool.h"
#include "game/ui/widgets/MenuSettingText.h"
#include "game/ui/widgets/MenuSounds.h"
#include "game/world/environment/WeatherManager.h"

namespace kestro {
namespace {

constexpr char kProductName[] = "Kestro";
constexpr Color kPanelAtGameStart{0.2f, 0.2f, 0.2f, 1};

void ShowIfPresent(MenuButton* button, bool shown) {
  if (button) button->SetActive(shown);
}

// `shown` is empty before the first call and equals no count then, so even a 0 gets written.
// Afterwards the text is rebuilt only when the number changes.
void ShowCount(UiText& counter, std::optional<int>& shown, int count) {
  if (count != std::exchange(shown, count)) counter.text = nHelp::SeparateByStep(std::to_string(count));
}

// Needs WeatherManager::me; only its `cur` may be null, which gives an empty name.
std::string CurrentWeather() { return WeatherManager::me->cur ? WeatherManager::me->cur->name : ""; }

// `ms` is the least wait: the clock is read once a frame, and the quit is requested in the first
// frame at or past it.
Routine QuitAfter(float ms) {
  for (const float start = nTime::Ms(); nTime::Ms() - start < ms;) co_await NextFrame();
  process::RequestQuit();
}

/// Everything that depends on whether the menu is open.
void RefreshWhatFollowsTheMenu() {
  // Both callers settle `me` and the pause before they come here, so what is refreshed meets the
  // new state.
  Radurido::me()->ui.SkipEsc();
  SettingsValues::Sound::UpListnerVolume();
  hCursor::CheckState();
  nTime::UpTimeScale();
}

}  // namespace

void MenuEsc::CleanUp::FrameStep() {
  // From 3, the first three frames leave `skip_count` at 2, 1 and 0 and stop here; the fourth goes
  // on.
  if (--skip_count >= 0) return;
  Object().Destroy();
  const float interval = Settings::isLowMemory() ? 30'000 : 120'000;
  // With an interval of 120,000 and a last run at 50,000, nothing is unloaded at 170,000, but it
  // is at 170,001. The time is static because every close makes a new CleanUp.
  if (nTime::Ms() - last_time_run <= interval) return;
  last_time_run = nTime::Ms();
  Settings::UnloadAllUnused(false, true);
}

// ---- Opening

Ref<MenuEsc> MenuEsc::OpenIt() {
  if (!me) me = Radurido::me()->Esc(false);
  return me;
}

// Returns the menu, so that old requests can be cleared and a new one set in one expression.
MenuEsc& MenuEsc::ResetAllShowAs() {
  needShowCarsOnStart = needShowGunsOnStart = needShowEvents = needShowOnline = needShowMap = needShowShop = false;
  return *this;
}

void MenuEsc::WhenCreated() {
  me = this;
  if (process::HasArgument("-RunAsServer")) LogInfo("CreatedMenuEsc!");
  // From here on `podiumObj` is the menu's own copy, and that is what WhenDestroyed removes, not
  // the template.
  podiumObj = CloneWithObject(*podiumObj);
  podiumObj->Object().SetActive(!editCarInSceneGarage);
  canvas = Object().GetBelow<Canvas>();
  canvas->SetEnabled(false);  // Until it has been laid out.
  ShowIfPresent(ExitButton, Platform::isNeedExitButton());
  needSelectWhere = remote_settings::GetBool("ask_where_when_play", true);
}

void MenuEsc::WhenStarted() {
  if (GameUI::me) Object().SetParent(&GameUI::me->rectUI()->Object(), Keep::kLocalPose);
  // WhenEnabled stops early without `wasStart` and takes `me` from `me_cached`, so both are set
  // before the call at the end.
  wasStart = true;
  me_cached = this;
  if (Loading::me) panel->color = kPanelAtGameStart;
  focusManager = Object().Get<MenuFocusManager>();
  focusManager->saveSettingsTo = SettingsValues::me;
  if (const auto logo = Object().FindDescendant("Logo")) logo->Get<UiText>()->text = kProductName;
  OfferWeather();
  HideButtonsOfOtherPlatforms();
  hVR::ApplyNoZTestMat(Object());
  hVR::UpToVr(*canvas, true);
  WhenEnabled();
}

void MenuEsc::OfferWeather() {
  timeWeather->SetActive(WeatherManager::me != nullptr);
  if (!WeatherManager::me) LogError("MenuEsc WeatherManager.me now null");
}

// The weather also changes by itself, so the chooser catches up whenever the menu opens.
void MenuEsc::ShowCurrentWeather() {
  if (!WeatherManager::me) return;
  // The names go in before the value, so that the current weather is among the choices when it is
  // selected.
  timeWeather->values = WeatherManager::me->GetNames();
  timeWeather->SetValue(CurrentWeather());
}

void MenuEsc::HideButtonsOfOtherPlatforms() {
  if (Platform::isWorkOnBattarey()) ShowIfPresent(phonoMode, false);
  // `exitButton` and `ExitButton` are two fields that differ only in case; the other one was
  // settled in WhenCreated.
  if (Platform::isOS()) ShowIfPresent(exitButton, false);
  ShowIfPresent(debugViewVR, hVR::isVrMode());
  ShowIfPresent(VrTV, hVR::isVrMode());
}

void MenuEsc::WhenEnabled() {
  me = me_cached;
  // An enabling that comes before WhenStarted ends here, as `focusManager` is not set yet;
  // WhenStarted calls this method again.
  if (!wasStart) return;
  Radurido::me()->SetIsPaused(!editCarInSceneGarage);
  RefreshWhatFollowsTheMenu();
  // The switch has to start from the present state, because FrameStep applies its value every
  // frame and would otherwise change the screen on opening.
  if (VrTV) VrTV->SetBool(hVR::isVirtualScreen());
  if (!NetManager::isOnlineClient() && !Platform::isEditor() && remote_settings::Has("Test")) {
    LogInfo("RemoteSettings test {}", remote_settings::GetInt("Test"));
  }
  UpCounters();
  ShowCurrentWeather();
  focusManager->Focus(play_button);
  Object().SetSiblingIndex(-1);
  if (FadeUI::me) FadeUI::me->MoveFade2Top();
  podiumObj->Object().SetActive(!editCarInSceneGarage);
  GarageDoorSphere::CheckCanPutCarInGarageG();
}

// ---- While open

void MenuEsc::FrameStep() {
  canvas->SetEnabled(true);
  hVR::UpToVr(*canvas, true);
  hVR::UpCursorPos(panel->Rectangle());
  if (VrTV) hVR::SetVirtualScreenEnable(VrTV->GetBool());
  OpenRequestedPages();
  UpCounters();
}

// Runs in the frame step, so a request made after OpenIt has returned still counts. All requests
// are dropped at the end, including one whose button this layout lacks.
void MenuEsc::OpenRequestedPages() {
  const auto press = [](bool requested, MenuButton* button, bool as_click) {
    if (requested && button) button->MakeActive(as_click);
  };
  press(needShowEvents, eventsButton, false);
  press(needShowCarsOnStart, editCarInSceneGarage ? GarageUI_Esc : buttonCars, true);
  press(needShowGunsOnStart, buttonGuns, true);
  press(needShowOnline, onlineButton, false);
  press(needShowMap, buttonMap, false);
  ResetAllShowAs();
}

void MenuEsc::UpCounters() {
  ShowCount(*money, money_cur, Money::GetCountForMenuEsc());
  ShowCount(*diamonds, diamond_cur, Diamonds::GetCountForMenuEsc());
}

// ---- Leaving

bool MenuEsc::IsCovered() const { return focusManager && focusManager->IsCovered(); }

void MenuEsc::BackPressed() {
  MenuSounds::Play(MenuSounds::Kind::kBack);
  top->BackPressed();
}

void MenuEsc::BackToGame() {
  // The question opens and the menu stays. Until `needSelectWhere` is cleared, each further
  // attempt to leave ends here too.
  if (needSelectWhere) return playWhere->SetActive(true);
  Loading::me ? Loading::me->StartLoad() : Object().SetActive(false);
  if (CreateUserInput::me) CreateUserInput::me->SetEnabled(true);
}

void MenuEsc::WhenDisabled() {
  if (me == this) me = nullptr;
  if (quitting_ || !Radurido::me() || !NetManager::me) return;  // The whole scene is going.
  // If no kind of play has been set up by now, closing the menu starts the single one.
  if (NetManager::curState() == NetManager::CurState::Unknown) {
    NetManager::me->StartSingleMode();
    ResetAllShowAs();
  }
  play_button->text->SetText(resume_label);
  nowSelectCarForGarage = nullptr;
  IgnoreBackButton = false;
  // Static, so it would outlast this opening: the next one would then neither pause the game nor
  // show the podium.
  editCarInSceneGarage = nullptr;
  if (podiumObj) podiumObj->Object().SetActive(false);
  Radurido::me()->SetIsPaused(false);
  RefreshWhatFollowsTheMenu();
  // It gets an object of its own, since the menu's has just been deactivated and takes no more
  // frame steps.
  SceneObject::Create("Clen UP").Add<CleanUp>();
  Settings::SettingsAreOk();
  if (Cam::me) Cam::me->ApplyToRealCam();
  hCamera::UpdateCamerasInfo();
  needSelectWhere = false;
}

void MenuEsc::WhenDestroyed() {
  LogInfo("--------- REMOED!");
  if (podiumObj) podiumObj->Object().Destroy();
}

// ---- The buttons

void MenuEsc::Where_PlaySingle() {
  // Cleared first, or the second back press would reach BackToGame and open the question again
  // instead of leaving.
  needSelectWhere = false;
  top->BackPressed();  // Out of the question...
  top->BackPressed();  // ...and out of the menu.
}

// Needs WeatherManager::me; WhenStarted hides the chooser if there is none. Choosing the weather
// that is already current does nothing.
void MenuEsc::UpTimeWeather() {
  const std::string chosen = timeWeather->GetValue();
  if (chosen != CurrentWeather()) WeatherManager::me->MakeCurrentByName(chosen);
}

// Deactivates the menu directly rather than through BackToGame, so neither the question nor the
// loading comes in between.
void MenuEsc::PhotoMode() {
  FlyCamera::Create(/*asPhotoMode=*/true);
  Object().SetActive(false);
}

void MenuEsc::EditTouches() {
  if (!Touchs::me) GameUI::me->UpTouchsIfNeed(true);
  // Tested again, because the call above may leave `Touchs::me` null; the menu is then left
  // without any editing.
  if (Touchs::me) Touchs::me->StartEdit();
  BackToGame();
}

void MenuEsc::AddMoneyVideo() {
  if (Ads::me) Ads::me->VideoMoney();
}

// The diamonds are taken first, and the money is added only if that succeeds. The counters catch
// up by themselves in the next frame step.
void MenuEsc::Buy5000_dollasr_by_5_diamonds() {
  if (Diamonds::MinusIfHave(5, "Buy 5000 money", true)) Money::Add(5000, "Buyes by Dimonds", true);
}

void MenuEsc::ShowResourcesInfo() {
  hResourcesInfo::SetIsVisible(!hResourcesInfo::isVisible());
  BackToGame();
}

void MenuEsc::ExitGamePressed() {
  AskBoxUI::Show("Exit Game", [](AskBoxUI& box) {
    if (box.isYes) process::RequestQuit();
  });
}

void MenuEsc::Exit() { process::RequestQuit(); }

// The routine belongs to Radurido, so closing the menu during the wait does not stop it.
void MenuEsc::WaitQuit() {
  constexpr float kWaitMs = 1500;
  if (!Platform::isWorkOnBattarey()) Radurido::me()->StartRoutine(QuitAfter(kWaitMs));
}

void MenuEsc::AskToRemoveSettings() {
  AskBoxUI::Show("reset_settings_question", [](AskBoxUI& box) {
    // The box calls back for a cancel as well as for a yes, so the answer has to be tested.
    if (box.isYes) RemoveSettingSaves();
  });
}

void MenuEsc::RemoveSettingSaves() {
  store::Delete(SettingsValues::kStoreKey);
  store::Save();
  process::RequestQuit();
}

void MenuEsc::RemoveAllSaveFiles() {
  AskBoxUI::Show("You will lose, all game data", [](AskBoxUI& box) {
    if (!box.isYes) return;
    store::DeleteAll();
    // Closed, so that what the game saves on its way out (the guns' rounds, the window's size) does not come back.
    store::Close();
    process::RequestQuit();
  });
}

}  // namespace kestro
