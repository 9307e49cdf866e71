/*
 * Plays the menus with simulated mouse, keys and pad, and checks where the player ends up: page,
 * focus, hints, cursor, time scale, stored values and a requested quit. A test opens the menu, or
 * boots and enters the street when play itself matters, then sends input and runs frames before it
 * looks at the result. Much of the state is global: MenuEsc::me is null while the menu is closed,
 * Loading::me is null once the game has loaded, and AskBoxUI::createdCount tells whether a
 * question is open. Two fixtures take parameters, one for the device in hand and one for the
 * window's size.
 */
#include <algorithm>
#include <set>

#include "MenuTest.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Process.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/Timing.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/JoyStick_Mapper.h"
#include "game/character/PlayerControl.h"
#include "game/core/Radurido.h"
#include "game/core/time/hFPS.h"
#include "game/core/time/nTime.h"
#include "game/garage/Money.h"
#include "game/startup/Loading.h"
#include "game/startup/Localize.h"
#include "game/startup/gate/AlwaysOnline.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/map/MiniMap_Render.h"
#include "game/ui/menus/DeviceHints.h"
#include "game/ui/menus/MenuPodium.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuSettingText.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/Streets.h"
#include "harness/VirtualPad.h"

namespace kestro {
namespace {

enum class Device { kMouse, kKeyboard, kPad };
// Indexed by the position of the test's parameter, so the order has to match both the enum and the
// list of values given to the suite.
constexpr const char* kDeviceNames[] = {"Mouse", "Keyboard", "Pad"};

/// A player who has only one device to hand.
class OneDeviceTest : public MenuTest, public testing::WithParamInterface<Device> {
 protected:
  using Button = VirtualPad::Button;

  // The pad appears after the menu has opened, and 3.5 seconds pass before its first button is
  // pressed. The other devices start at once.
  void SetUp() override {
    OpenMenu(Heard());
    if (GetParam() != Device::kPad) return;
    pad_.emplace();
    Run(3.5s);
  }
  // The pad goes before the base fixture is torn down, so it never outlives what that takes away.
  void TearDown() override {
    pad_.reset();
    MenuTest::TearDown();
  }

  // Sends the same intent through the keyboard or the pad. The button stays down for two frames
  // and up for two, so the press and the release are seen apart and two calls in a row make two
  // presses.
  void Use(Key key, Button button) {
    if (!pad_) return TapKeys({key});
    pad_->Press(button);
    RunFrames(2);
    pad_->Release(button);
    RunFrames(2);
  }

  /// Brings the focus to a widget of the focused column, and activates it.
  void Choose(std::string_view name) {
    if (GetParam() == Device::kMouse) return ClickOn(name);
    // Walks one step at a time towards the target, judging the direction anew after each step.
    // Screen y grows upwards: with the focus at 400 and the target at 300, the step is down. The
    // limit of 20 ends the walk if the focus never arrives.
    for (int steps = 0; steps < 20 && Focused() != name; ++steps) {
      const bool is_below = PointOf(Shown(name).Object()).y < PointOf(Shown(Focused()).Object()).y;
      is_below ? Use(Key::ArrowDown, Button::kDown) : Use(Key::ArrowUp, Button::kUp);
    }
    // Stops before Return could activate the wrong widget. A failed assertion leaves this function
    // alone, and the test that called it goes on.
    ASSERT_EQ(Focused(), name);
    Use(Key::Return, Button::kA);
  }

  /// With a mouse alone, its middle button frees the cursor from the camera, and a click on the minimap opens the menu.
  void Pause() {
    if (GetParam() != Device::kMouse) return Use(Key::Escape, Button::kStart);
    if (!display::IsCursorVisible()) Tap(Key::Mouse2);
    RunFrames();
    EXPECT_TRUE(display::IsCursorVisible());
    Click(PointOf(GameUI::me->miniMap->render->Object()));
    RunFrames(2);
  }

  void LeavePage() {
    if (GetParam() == Device::kMouse) return ClickOn("Back");
    Use(Key::Escape, Button::kB);
  }

  // Engaged in the pad's run alone; Use takes its absence to mean the keyboard.
  std::optional<VirtualPad> pad_;
};

// One whole session with a single device: change a setting, play, pause, resume, pause again and
// quit. Choose, Pause and LeavePage hide the differences between devices, so the steps read the
// same for all three.
TEST_P(OneDeviceTest, ChangesASettingPlaysPausesAndExits) {
  Choose("Settings");
  ASSERT_EQ(Page(), "SettingsPage");
  Choose("tab_sound");
  Choose("Sound_Enabled");
  EXPECT_EQ(Setting("Sound_Enabled"), "false");
  LeavePage();
  ASSERT_EQ(Page(), "");

  Choose("Play");
  // Loading::me turns null when the loading is over, so the wait ends with the game in play.
  ASSERT_TRUE(RunUntil([] { return !Loading::me; }, 120s));
  EXPECT_FALSE(MenuEsc::me);
  EXPECT_EQ(timing::TimeScale(), 1);

  Pause();
  ASSERT_TRUE(MenuEsc::me);
  EXPECT_EQ(timing::TimeScale(), 0);
  // A pause leaves the cursor hidden for a pad, which has no use for it, and shows it for the
  // other two.
  EXPECT_EQ(display::IsCursorVisible(), GetParam() != Device::kPad);
  Run(0.3s);
  // The same Escape or B that left the settings page closes the menu when no page is open.
  GetParam() == Device::kMouse ? ClickOn("BackToGame") : Use(Key::Escape, Button::kB);
  EXPECT_FALSE(MenuEsc::me);
  EXPECT_EQ(timing::TimeScale(), 1);

  Run(0.3s);
  Pause();
  Choose("Exit");
  ASSERT_EQ(AskBoxUI::createdCount, 1);
  EXPECT_FALSE(process::IsQuitRequested());
  if (GetParam() == Device::kMouse) {
    // A click needs the wait because the box ignores clicks at first.
    Run(0.5s);
    ClickOn("Yes");
  } else {
    // The focus starts on the answer that declines, so Return alone would not quit. Right moves it
    // to Yes first.
    Use(Key::ArrowRight, Button::kRight);
    Use(Key::Return, Button::kA);
  }
  EXPECT_TRUE(process::IsQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Menus, OneDeviceTest, testing::Values(Device::kMouse, Device::kKeyboard, Device::kPad),
                         [](const auto& test) { return kDeviceNames[test.index]; });

TEST_F(MenuTest, ThePodiumShowsOnlyWhileTheMenuIsOpen) {
  OpenMenu();
  const Ref<MenuPodium> podium = MenuPodium::me;
  const Camera& camera = *Cam::me->engineCam;
  // An exhibit counts as seen when it is active, has a mesh, is on a layer the camera draws, and
  // lies in front of the camera within the 0 to 1 square of the viewport. The shift binds before
  // the &: for layer 3 and a mask of 8, 8 >> 3 & 1 gives 1.
  const auto is_in_view = [&](const SceneObject& exhibit) {
    const Vec3 place = camera.WorldToViewport(exhibit.Position());
    return exhibit.IsActiveInScene() && exhibit.GetBelow<MeshRenderer>() &&
           (camera.layer_mask >> exhibit.Layer() & 1) && place.z > 0 && Rect(0, 0, 1, 1).Contains({place.x, place.y});
  };
  for (const SceneObject* exhibit : {podium->pos_human, podium->pos_car, podium->guns}) {
    EXPECT_TRUE(is_in_view(*exhibit)) << exhibit->Name();
  }
  // Bit 0 stands for layer 0, which has to be off while the podium is shown and on again in the
  // street.
  EXPECT_FALSE(camera.layer_mask & 1) << "the city would show through the stage";

  EnterStreet();
  EXPECT_FALSE(podium->Object().IsActive());
  EXPECT_NE(CamCurrent::curView, podium->camCur);
  EXPECT_TRUE(camera.layer_mask & 1);
}

// A page opened by either means is where the focus lands on the way back, so that the keys carry on from there.
TEST_F(MenuTest, BackingOutOfAPageWithTheKeysFocusesTheButtonThatOpenedIt) {
  OpenMenu();
  for (const bool by_mouse : {true, false}) {
    SCOPED_TRACE(by_mouse ? "opened by mouse" : "opened by keys");
    if (by_mouse) {
      ClickOn("Settings");
    } else {
      // Down is pressed only until Settings has the focus. After the mouse's round it is there
      // already, since that round ended by checking just this, so no step is taken.
      for (int steps = 0; steps < 10 && Focused() != "Settings"; ++steps) TapKeys({Key::ArrowDown});
      TapKeys({Key::Return});
    }
    ASSERT_EQ(Page(), "SettingsPage");
    TapKeys({Key::Escape});
    ASSERT_EQ(Page(), "");
    EXPECT_EQ(Focused(), "Settings");
  }
}

// Only the focus is lit while the keys are in use; the pointer lights what it rests on again once it moves.
TEST_F(MenuTest, APointerRestingOverARowLightsNothingOnceTheKeysAreUsed) {
  OpenMenu();
  const MenuButton& rested_on = Shown("Exit");
  MoveMouseTo(PointOf(rested_on.Object()));
  RunFrames(2);
  ASSERT_TRUE(rested_on.lastUnderMouse);
  for (const Key key : {Key::ArrowDown, Key::ArrowUp}) {
    SCOPED_TRACE(EnumName(key));
    TapKeys({key});
    RunFrames(2);
    EXPECT_FALSE(rested_on.lastUnderMouse);
    // Two pixels count as a movement yet keep the pointer on the row, even after both rounds, so
    // the row has to light up again.
    MoveMouseBy({2, 0});
    RunFrames(2);
    EXPECT_TRUE(rested_on.lastUnderMouse);
  }
  // Backed out of a page with Escape, the row that opened it comes back unlit under the pointer that clicked it.
  ClickOn("Settings");
  ASSERT_EQ(Page(), "SettingsPage");
  TapKeys({Key::Escape});
  RunFrames(2);
  ASSERT_EQ(Page(), "");
  EXPECT_FALSE(Shown("Settings").lastUnderMouse);
}

TEST_F(MenuTest, AQuestionKeepsTheMenuBeneathFromTakingInput) {
  OpenMenu();
  ClickOn("Exit");
  // With the box open, the menu beneath is tried with a click, a key and a pad's Start. The page,
  // the focus and the loading have to stay as they were when Exit was clicked.
  ClickOn("Settings");
  TapKeys({Key::ArrowUp});
  Radurido::me()->Esc(/*joyRacePause=*/true);
  EXPECT_EQ(Page(), "");
  EXPECT_EQ(Focused(), "Exit");
  EXPECT_FALSE(Loading::me->IsEnabled()) << "a pad's Start has begun the game under the question";

  // Neither answer quits: Return takes the declining button that has the focus, and Escape
  // dismisses the box. The Return that ends the round lands on Exit, still focused, and so opens
  // the question for the next round.
  for (const Key answer : {Key::Return, Key::Escape}) {
    ASSERT_EQ(AskBoxUI::createdCount, 1);
    TapKeys({answer});
    EXPECT_EQ(AskBoxUI::createdCount, 0) << "the answer has opened another box";
    EXPECT_FALSE(process::IsQuitRequested());
    EXPECT_FALSE(Loading::me->IsEnabled()) << "the answer has started the game";
    TapKeys({Key::Return});
  }
}

TEST_F(MenuTest, TheGateTakesTheKeysFromTheMenu) {
  // The required version is set before the boot, high enough for the gate to come up in place of
  // the menu.
  Boot({.prepare = [] { remote_settings::Set("version_min", "999"); }});
  ASSERT_TRUE(RunUntil([] { return AlwaysOnline::me && AlwaysOnline::me->panel_old->IsActiveInScene(); }, 10min));
  Run(0.3s);
  // Escape must neither close the gate nor reach the menu, and Return has to press the gate's own
  // button. If the menu took Return instead, the loading would be enabled.
  TapKeys({Key::Escape, Key::Return});
  EXPECT_TRUE(process::IsQuitRequested()) << "Update has not been pressed";
  EXPECT_FALSE(Loading::me->IsEnabled());
}

TEST_F(MenuTest, WhereToPlayIsAskedOnce) {
  OpenMenu({.prepare = [] { remote_settings::Set("ask_where_when_play", "true"); }});
  TapKeys({Key::Return});
  EXPECT_EQ(Page(), "Where");
  EXPECT_FALSE(Loading::me->IsEnabled());
  TapKeys({Key::Return});
  ASSERT_TRUE(RunUntil([] { return !Loading::me; }, 120s));

  // By now the place has been chosen once. Escape opens the menu and Return plays on, so the menu
  // has to close straight away; a second question would keep it open.
  TapKeys({Key::Escape, Key::Return});
  EXPECT_FALSE(MenuEsc::me);
}

TEST_F(MenuTest, TheChooserSetsTheTimeOfDayAndFollowsIt) {
  Boot();
  EnterStreet();
  // The weather is set behind the chooser's back, before the menu opens, to see that the chooser
  // shows the current one and not its own last choice.
  WeatherManager::me->MakeCurrentByName("Day");
  TapKeys({Key::Escape});
  EXPECT_EQ(Shown("TimeWeather").GetValue(), "Day");
  ClickOn("TimeWeather");
  TapKeys({Key::ArrowRight});
  EXPECT_NE(WeatherManager::me->cur->name, "Day");
  // The manager and the chooser are compared with each other, so a change that reaches just one of
  // them fails.
  EXPECT_EQ(WeatherManager::me->cur->name, Shown("TimeWeather").GetValue());

  Click(PointOf(Shown<MenuSettingText>("TimeWeather").L->Object()));
  EXPECT_EQ(WeatherManager::me->cur->name, "Day");
}

TEST_F(MenuTest, TheMapOpensFromItsEntryAndOnRequest) {
  Boot();
  EnterStreet();
  TapKeys({Key::Escape, Key::ArrowDown});
  EXPECT_EQ(Page(), "") << "the focus alone has opened it";
  TapKeys({Key::Return});
  EXPECT_EQ(Page(), "MapPage");
  MenuEsc::me->BackToGame();
  Run(0.3s);

  // Typed quickly behind a slow picture, Down and Return come in one frame: Return acts on the entry Down came to.
  TapKeys({Key::Escape});
  // Both keys go down before a single frame runs, so that frame finds the two presses together and
  // has to handle Down before Return.
  for (const Key key : {Key::ArrowDown, Key::Return}) Press(key);
  RunFrames();
  for (const Key key : {Key::ArrowDown, Key::Return}) Release(key);
  RunFrames(2);
  EXPECT_EQ(Page(), "MapPage");
  MenuEsc::me->BackToGame();

  // Opens the menu with the map already asked for; the flag is set before any frame runs.
  MenuEsc::OpenIt()->ResetAllShowAs().needShowMap = true;
  Run(0.3s);
  EXPECT_EQ(Page(), "MapPage");
  TapKeys({Key::Escape});
  EXPECT_EQ(Page(), "");
  // The menu came up on the map without passing through its entries, so backing out has to find a
  // visible widget for the focus rather than leave it on the hidden page.
  EXPECT_TRUE(MenuEsc::me->focusManager->curActive->Object().IsActiveInScene());
}

TEST_F(MenuTest, AQuestionTakesThePagesHintsAway) {
  OpenMenu();
  const auto hinted = [] {
    return std::ranges::any_of(scene::FindAll<DeviceHints>(), [](const DeviceHints* hints) {
      return hints->keys->IsActiveInScene() || hints->pad->IsActiveInScene();
    });
  };
  // Without hints to begin with, their absence under the question would prove nothing.
  ASSERT_TRUE(hinted());
  ClickOn("Exit");
  ASSERT_EQ(AskBoxUI::createdCount, 1);
  RunFrames(2);
  EXPECT_FALSE(hinted()) << "the foot of the page tells Escape to go back to the game";
  TapKeys({Key::Escape});
  ASSERT_EQ(AskBoxUI::createdCount, 0);
  RunFrames(2);
  EXPECT_TRUE(hinted());
}

TEST_F(MenuTest, TheHintsNameWhatThePlayerHasInHand) {
  OpenMenu();
  VirtualPad pad;
  Run(3.5s);
  // The one line of hints shown at the foot of the page, for the pad or for the keys.
  const auto shown = [] {
    std::vector<std::string> lines;
    for (const DeviceHints* hints : scene::FindAll<DeviceHints>()) {
      if (!hints->Object().IsActiveInScene()) continue;
      if (hints->keys->IsActiveInScene()) lines.push_back("keys");
      if (hints->pad->IsActiveInScene()) lines.push_back("pad");
    }
    return lines;
  };
  const auto tap = [&](VirtualPad::Button button) {
    pad.Press(button);
    RunFrames(2);
    pad.Release(button);
    RunFrames(2);
  };
  using Lines = std::vector<std::string>;
  // A connected pad does not change the hints by itself; they follow the device used last.
  EXPECT_EQ(shown(), Lines{"keys"});
  tap(VirtualPad::Button::kDown);
  EXPECT_EQ(shown(), Lines{"pad"});
  TapKeys({Key::ArrowUp});
  EXPECT_EQ(shown(), Lines{"keys"}) << "a key takes the hints back, though the mouse has not moved";
  tap(VirtualPad::Button::kDown);
  MoveMouseBy({40, 0});
  RunFrames(2);
  EXPECT_EQ(shown(), Lines{"keys"});

  // The focus began on the first entry. Down, Up and Down again have left it on the second, the
  // map's, so A opens that page.
  tap(VirtualPad::Button::kA);
  ASSERT_EQ(Page(), "MapPage");
  EXPECT_EQ(shown(), Lines{"pad"}) << "the map's own hints";

  EnterStreet();
  tap(VirtualPad::Button::kStart);
  ASSERT_TRUE(MenuEsc::me);
  EXPECT_EQ(shown(), Lines{"pad"}) << "the cursor, freed as the menu opens, has not moved the mouse";
}

TEST_F(MenuTest, ThePadsBackPressThatClosesTheMenuIsNoJump) {
  Boot();
  const PlayerControl& player = StartPlaying(*this);
  VirtualPad pad;
  Run(3.5s);
  const auto tap = [&](VirtualPad::Button button) {
    pad.Press(button);
    // The button is held for six frames, longer than the menu needs to close, so the game in play
    // meets B while it is still down.
    RunFrames(6);
    pad.Release(button);
    Run(0.5s);
  };
  tap(VirtualPad::Button::kStart);
  ASSERT_TRUE(MenuEsc::me);
  tap(VirtualPad::Button::kB);
  ASSERT_FALSE(MenuEsc::me);
  // Zero means that no jump has begun since the player was made ready.
  EXPECT_EQ(player.beginJumpTime, 0);

  // The same press with the menu closed does jump, which shows that the zero above was not due to
  // a dead button.
  tap(VirtualPad::Button::kB);
  EXPECT_GT(player.beginJumpTime, 0) << "in play, B jumps";
}

TEST_F(MenuTest, APauseOpenedWithThePadShowsNoCursorWhereverTheMouseRests) {
  OpenMenu();
  VirtualPad pad;
  Run(3.5s);
  // Resting away from the middle, the pointer leaps as the cursor is freed. That leap must not
  // pass for a hand on the mouse, while the later move of 20 pixels must.
  MoveMouseTo({100, 100});
  EnterStreet();
  pad.Press(VirtualPad::Button::kStart);
  RunFrames(6);
  ASSERT_TRUE(MenuEsc::me);
  EXPECT_FALSE(display::IsCursorVisible()) << "the pointer jumped from the middle as the cursor was freed";
  pad.Release(VirtualPad::Button::kStart);
  RunFrames(2);
  MoveMouseBy({20, 0});
  RunFrames(2);
  EXPECT_TRUE(display::IsCursorVisible());
}

TEST_F(MenuTest, TheMiddleButtonFreesTheCursorOnlyWhileNoGameButtonIsBoundToIt) {
  OpenMenu();
  EnterStreet();
  ASSERT_FALSE(display::IsCursorVisible());
  // The binding is changed in the middle of play, so the middle button has to be checked against
  // the current bindings at the time of the press.
  SettingsValues::me->keyboard->FindValue("Camera")->SetValue("Mouse2");
  Tap(Key::Mouse2);
  RunFrames(2);
  EXPECT_FALSE(display::IsCursorVisible());
  SettingsValues::me->keyboard->FindValue("Camera")->SetValue("C");
  Tap(Key::Mouse2);
  RunFrames(2);
  EXPECT_TRUE(display::IsCursorVisible());
}

TEST_F(MenuTest, TheTopBarCountsTheMoney) {
  OpenMenu();
  Money::Set(1234567);
  // The sum is read after 2.1 seconds, and its digits have to stand in groups of three.
  Run(2.1s);
  EXPECT_EQ(MenuEsc::me->money->text, "1 234 567");
}

TEST_F(MenuTest, ClosingTheMenuFreesMemoryAtMostEveryTwoMinutesOrHalfAMinuteOnASmallDevice) {
  Boot();
  EnterStreet();
  PopupMessage& popup = *GameUI::me->popup;
  // Puts the last run back in time, opens and closes the menu, and tells whether memory was freed.
  // For 119 seconds the stored time is the present less 119,000 milliseconds. Hiding the popup
  // first keeps a message from an earlier call from counting.
  const auto frees_memory = [&](float seconds_since_the_last_time) {
    popup.Hide();
    const float last_time = nTime::Ms() - seconds_since_the_last_time * 1000;
    MenuEsc::CleanUp::last_time_run = last_time;
    MenuEsc::OpenIt();
    RunFrames(2);
    MenuEsc::me->BackToGame();
    RunFrames(5);
    const bool freed = PopupMessage::used && popup.txtBottom->ui()->text == "Freeing memory";
    // The popup and the stored time have to agree. An untouched time is still the very same float,
    // so comparing for inequality is exact.
    EXPECT_EQ(freed, MenuEsc::CleanUp::last_time_run != last_time);
    return freed;
  };
  // The two times lie a second either side of the limit: 120 seconds with 8192 MB, 30 with 1000
  // MB. The memory is changed between closings, so its size must be looked up anew.
  for (const auto& [memory_mb, too_soon, late_enough] : {std::tuple{8192, 119, 121}, {1000, 29, 31}}) {
    device::Set({.memory_mb = memory_mb});
    EXPECT_FALSE(frees_memory(too_soon)) << memory_mb << " MB";
    EXPECT_TRUE(frees_memory(late_enough)) << memory_mb << " MB";
  }
}

TEST_F(MenuTest, TheBalancesMakeRoomForTheExitButtonAndTheFrameRateCounter) {
  OpenMenu();
  const UiRect& balances = *MenuTopPanel::me->right_panel;
  EXPECT_LT(balances.WorldCorners()[2].x, PointOf(MenuEsc::me->ExitButton->Object(), anchor::kLeft).x);
  const float beside_the_exit = balances.AnchoredPosition().x;
  hFPS::SetIsVisible(true);
  RunFrames();
  // The counter pushes the balances a further 130 units left of the place they took beside the
  // exit button.
  EXPECT_FLOAT_EQ(balances.AnchoredPosition().x, beside_the_exit - 130);
}

TEST_F(MenuTest, ErasingTheSavesWaitsForAYes) {
  // Stored before the boot, so there is something to lose: declining has to keep it, and Yes has
  // to remove it and end the game.
  OpenMenu({.prepare = [] { store::SetInt("progress", 7); }});
  OpenTab("tab_game");
  ClickOn("erase_saves");
  Run(0.5s);
  ClickOn("Cancel");
  EXPECT_TRUE(store::Has("progress"));
  ClickOn("erase_saves");
  Run(0.5s);
  ClickOn("Yes");
  EXPECT_FALSE(store::Has("progress"));
  EXPECT_TRUE(process::IsQuitRequested());
}

// A tall narrow window scales the menus down, and the hints at the foot of the menu and of the map, their smallest
// texts, grow to stay readable, within their lines.
TEST_F(MenuTest, InATallNarrowWindowTheHintsStayReadable) {
  BootOptions options;
  options.device.displays = {{480, 720}};
  OpenMenu(options);
  for (const std::string_view language : {"en", "ru"}) {
    SettingsValues::me->FindValue("Language")->SetValue(language);
    // The menu's first page is measured, then the map's. The Escape after both returns to the
    // first page, where the next language starts.
    for (const bool on_the_map : {false, true}) {
      if (on_the_map) ClickOn("Map");
      RunFrames(2);
      const auto shown = scene::FindAll<DeviceHints>();
      // Exactly one has to be found, as front() is read next and would be undefined on an empty
      // list.
      ASSERT_EQ(shown.size(), 1u);
      const UiText& text = *shown.front()->keys->Get<UiText>();
      SCOPED_TRACE(text.text);
      // The font's size in the layout times the scale of the text gives its height on the screen:
      // 22 units at a scale of 0.5 make 11 pixels, which just passes.
      EXPECT_GE(text.Layout().FontSize() * text.Object().WorldScale().y, 11) << "pixels";
      EXPECT_LE(text.Layout().Size().x, text.Rectangle().Size().x + 1);
      EXPECT_LE(text.Layout().Size().y, text.Rectangle().Size().y + 1);
    }
    TapKeys({Key::Escape});
  }
}

// In a window of about 4:3 the settings keep their tabs beside their rows, on a card narrow enough for the texts to
// keep most of their size rather than shrink to the width of 16:9.
TEST_F(MenuTest, InAFourByThreeWindowTheSettingsKeepMostOfTheirSize) {
  BootOptions options;
  options.device.displays = {{800, 600}};
  OpenMenu(options);
  OpenTab("tab_game");
  const Rect tab = OnScreen(*Shown("tab_game").Object().Get<UiRect>());
  const Rect row = OnScreen(*Shown("erase_saves").Object().Get<UiRect>());
  EXPECT_LT(tab.High().x, row.x);
  EXPECT_LE(row.High().x, 800);
  // A row designed 50 units high has to show at least 40 pixels.
  EXPECT_GE(row.height, Shown("erase_saves").Object().Get<UiRect>()->Size().y * 0.8f) << "the texts are too small";
}

// The entries and the questions stand at the left and in the middle, so they keep most of their size in a tall narrow
// window; the settings put their tabs over their rows, and are scaled down to the width of those.
TEST_F(MenuTest, InATallNarrowWindowTheEntriesAndQuestionsKeepMostOfTheirSize) {
  BootOptions options;
  options.device.displays = {{1280, 720}};  // Its window is made narrow, and wide again.
  OpenMenu(options);
  display::SetMode(480, 720, false);
  RunFrames(2);
  // Looks the widget up on every call, so it gives the height of what is shown at that moment.
  const auto height = [](std::string_view name) { return OnScreen(*Shown(name).Object().Get<UiRect>()).height; };
  const float entry = Shown("Play").Object().Get<UiRect>()->Size().y;
  EXPECT_GE(height("Play"), entry * 0.65f);
  EXPECT_LE(OnScreen(*Shown("Play").Object().Get<UiRect>()).High().x, 480);
  OpenTab("tab_game");
  const Rect tab = OnScreen(*Shown("tab_game").Object().Get<UiRect>());
  const Rect row = OnScreen(*Shown("erase_saves").Object().Get<UiRect>());
  EXPECT_GE(tab.x, 0);
  // With y growing upwards, a tab whose lower edge is above the row's upper edge stands over it.
  EXPECT_GT(tab.y, row.High().y);
  EXPECT_LE(row.High().x, 480);
  EXPECT_GE(row.height, Shown("erase_saves").Object().Get<UiRect>()->Size().y * 0.65f) << "the texts are too small";
  // The keys step from the tabs into the page beneath, down from the last tab as right from any, and back up.
  OpenTab("tab_sound");
  TapKeys({Key::ArrowRight});
  EXPECT_EQ(Focused(), "Sound_Enabled");
  TapKeys({Key::ArrowUp});
  EXPECT_EQ(Focused(), "tab_sound");
  OpenTab("tab_mapping");
  TapKeys({Key::ArrowDown});
  const SceneObject& mapping = Shown<MenuButtonGroup>("tab_mapping").content->Object();
  // Any widget of the page will do, since what matters is that Down has left the tabs.
  EXPECT_TRUE(MenuEsc::me->focusManager->curActive->Object().IsWithin(mapping)) << Focused();
  OpenTab("tab_mapping");
  const JoyStick_Mapper& mapper = *scene::FindAll<JoyStick_Mapper>().front();
  const Rect pad = OnScreen(*mapper.RootButtons->Get<UiRect>()), results = OnScreen(*mapper.ResultRoot->Get<UiRect>());
  EXPECT_GE(pad.x, 0);
  EXPECT_LT(pad.High().x, results.x) << "the pad's picture covers the list of its buttons";
  EXPECT_LE(results.High().x, 480);
  OpenTab("tab_game");
  ClickOn("erase_saves");
  EXPECT_GE(height("Yes"), Shown("Yes").Object().Get<UiRect>()->Size().y * 0.65f);
  Run(0.5s);  // Its buttons are deaf at first.
  ClickOn("Cancel");

  // Made wide again, the page stands across as it did, with the rows that the column made since.
  OpenTab("tab_keyboard");
  display::SetMode(1280, 720, false);
  RunFrames(2);
  const Rect tabs = OnScreen(*Shown("tab_game").Object().Get<UiRect>());
  const Rect binding = OnScreen(*Shown("Car_Horn").Object().Get<UiRect>());
  const Rect reset = OnScreen(*Shown("reset_defaults").Object().Get<UiRect>());
  EXPECT_GT(binding.x, tabs.High().x);
  EXPECT_NEAR(binding.width, reset.width, 1) << "a key's row is as wide as the others";
}

// The box comes up with its Yes over the row that asked, where a double-click's second click lands.
TEST_F(MenuTest, ADoubleClickOnTheRowThatAsksDoesNotAnswerYes) {
  OpenMenu({.prepare = [] { store::SetInt("progress", 7); }});
  OpenTab("tab_game");
  ClickOn("erase_saves");
  // The box is opened once just to measure it, then dismissed.
  const Rect yes = OnScreen(*Shown("Yes").Object().Get<UiRect>());
  const Rect row = OnScreen(*Shown("erase_saves").Object().Get<UiRect>());
  TapKeys({Key::Escape});
  // The middle of the area that the two share. If Yes spans 100 to 300 across and the row 200 to
  // 600, x is (200 + 300) / 2 = 250.
  const Vec2 both{(Max(yes.x, row.x) + Min(yes.High().x, row.High().x)) / 2,
                  (Max(yes.y, row.y) + Min(yes.High().y, row.High().y)) / 2};
  // If the two did not overlap, the second click would miss Yes and the loop would prove nothing.
  ASSERT_TRUE(yes.Contains(both) && row.Contains(both));
  // Both gaps are shorter than the half second after which the box is known to take a click.
  for (const Duration gap : {Duration(0.1s), Duration(0.3s)}) {
    Run(0.5s);
    Click(both);
    Run(gap);
    // Presses again without moving the pointer, so the second click lands on the same point.
    Tap(Key::Mouse0);
    RunFrames(2);
    EXPECT_FALSE(process::IsQuitRequested()) << gap.count();
    EXPECT_TRUE(store::Has("progress"));
    // One open box shows that the first click did reach the row, and that the second neither
    // answered it nor opened another.
    ASSERT_EQ(AskBoxUI::createdCount, 1);
    TapKeys({Key::Escape});
  }
  ClickOn("erase_saves");
  Run(0.5s);  // A click that the player aims at the box is taken.
  ClickOn("Yes");
  EXPECT_TRUE(process::IsQuitRequested());
}

TEST_F(MenuTest, TenThousandFramesOfRandomInputLogNoError) {
  // Repeats serve as weights: of the twelve entries three are Mouse0 and two are ArrowDown, so
  // clicks and steps down come more often.
  constexpr Key kKeys[] = {Key::ArrowUp, Key::ArrowDown, Key::ArrowDown, Key::ArrowLeft, Key::ArrowRight, Key::Return,
                           Key::Escape,  Key::Mouse0,    Key::Mouse0,    Key::Mouse0,    Key::Mouse1,     Key::K};
  Boot();
  EnterStreet();
  // A fixed seed repeats the same run, so a failure can be reproduced.
  Random random(7);
  std::set<std::string> visited;
  for (int frame = 0; frame < 10'000; ++frame) {
    if (!MenuEsc::me) MenuEsc::OpenIt();
    const Key key = random.Pick(kKeys);
    // A key drawn while it is held is released, otherwise it is pressed. Keys thus stay down for
    // many frames and overlap with others.
    const bool is_down = input::IsHeld(key);
    if (key == Key::Mouse0 && !is_down) {
      const auto widgets = MenuEsc::me->Object().GetAllBelow<MenuPress>();
      const MenuPress& target = *random.Pick(widgets);
      // The point may fall up to a tenth of the width beside the widget, so near misses are tried
      // too.
      MoveMouseTo(PointOf(target.Object(), {random.Range(-0.1f, 1.1f), random.Range(0.f, 1.f)}));
    }
    // Escape goes down only in every fourth frame, or the run would keep leaving the pages it
    // reaches. Releases are never held back, so no key gets stuck.
    if (is_down || key != Key::Escape || frame % 4 == 0) is_down ? Release(key) : Press(key);
    if (frame % 50 == 0) TurnWheel(random.Range(-3.f, 3.f));
    RunFrames();
    // Random input may well answer Yes; the request is withdrawn so that the run goes on.
    process::CancelQuit();
    visited.insert(Focused());
  }
  EXPECT_GT(visited.size(), 50u) << "the run has not got far into the menus";
}

// Clicks anywhere, double or not, keys and a pad's buttons, through every page at every shape of window: the game
// ends only when a question is answered yes, and the monkey answers each with Escape.
class MenuMonkey : public MenuTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(MenuMonkey, NothingButAYesEndsTheGame) {
  using Button = VirtualPad::Button;
  constexpr Key kKeys[] = {Key::ArrowUp, Key::ArrowDown, Key::ArrowLeft, Key::ArrowRight,
                           Key::Return,  Key::Escape,    Key::Space,     Key::Tab};
  constexpr Button kButtons[] = {Button::kA, Button::kB, Button::kUp, Button::kDown, Button::kLeft, Button::kRight};
  const PixelSize size = GetParam();
  BootOptions options;
  options.device.displays = {size};
  OpenMenu(options);
  display::SetMode(size.width, size.height, false);
  VirtualPad pad;
  // The seed comes from the size, so each window has its own repeatable run: 1280 by 720 gives
  // 9680, and 480 by 720 gives 4080.
  Random random(size.width * 7 + size.height);
  std::set<std::string> focused;
  std::string last;
  for (int step = 0; step < 4000; ++step) {
    if (!MenuEsc::me) MenuEsc::OpenIt();
    // An open question is dismissed before any other input, so a quit could come only from the
    // step that opened it, as when a double-click's second click hits Yes.
    if (AskBoxUI::createdCount > 0) {
      Tap(Key::Escape);
      RunFrames(2);
      continue;
    }
    const Vec2 point{random.Range(0.f, size.width), random.Range(0.f, size.height)};
    switch (random.RangeInt(0, 6)) {
      case 0:
      case 1:
        last = Format("a click at {} {} on {}", point.x, point.y, Page());
        Click(point);
        break;
      case 2:
        last = Format("a double-click at {} {} on {}", point.x, point.y, Page());
        Click(point);
        // The second click follows at the point where the first one left the pointer.
        Tap(Key::Mouse0);
        break;
      case 3:
        last = Format("a right click at {} {} on {}", point.x, point.y, Page());
        Click(point, Key::Mouse1);
        break;
      case 4:
        last = Format("a key {} on {}", EnumName(random.Pick(kKeys)), Page());
        Tap(random.Pick(kKeys));
        break;
      default: {
        const Button button = random.Pick(kButtons);
        last = Format("a pad's button {} on {}", static_cast<int>(button), Page());
        pad.Press(button);
        RunFrames(2);
        pad.Release(button);
      }
    }
    // A varying pause of a few frames lets the next input fall at different moments of the menu's
    // changes.
    RunFrames(random.RangeInt(1, 4));
    focused.insert(Focused());
    // Checked after every step, so the run stops at the first quit.
    ASSERT_FALSE(process::IsQuitRequested()) << "after " << last;
  }
  // Guards against a run that stays on a few widgets and passes without having tried much.
  EXPECT_GT(focused.size(), 25u) << "the run has not got far into the menus";
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuMonkey,
                         testing::Values(PixelSize{1280, 720}, PixelSize{800, 600}, PixelSize{480, 720}),
                         [](const auto& test) { return Format("{}x{}", test.param.width, test.param.height); });

}  // namespace
}  // namespace kestro
