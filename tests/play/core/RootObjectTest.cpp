/*
 * Drives the root object's keys and its low-memory answer through a running yard, and reads the
 * results from the menu, the pause flag, the keyboard's current actor and the HUD's popup. Several
 * checks turn on elapsed game time, so the length and order of the runs between key presses and
 * signals are part of what is tested.
 */
#include "engine/canvas/UiText.h"
#include "engine/platform/Process.h"
#include "game/core/Radurido.h"
#include "game/core/time/nTime.h"
#include "game/startup/Localize.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/ui/menus/MenuEsc.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

/// The keys that the root object owns, and what it does when memory runs low.
class RootObject : public YardTest {
 protected:
  static bool MenuIsOpen() { return !!MenuEsc::me; }
  static bool Paused() { return Radurido::me()->isPaused(); }

  /// The bottom line of the HUD's popup, or nothing while it is hidden.
  static std::string Popup() {
    const PopupMessage& popup = *GameUI::me->popup;
    return popup.Object().IsActive() ? popup.txtBottom->ui()->text : "";
  }
};

TEST_F(RootObject, EscapeIsIgnoredJustAfterTheMenuOpensOrCloses) {
  EnterYard();
  Tap(Key::Escape);
  ASSERT_TRUE(MenuIsOpen());
  Tap(Key::Escape);
  EXPECT_TRUE(MenuIsOpen()) << "A second press at once is the same press";

  Run(0.3s);
  Tap(Key::Escape);
  // The menu may outlast the key press that closes it, so the next tap waits for it to be gone and
  // then falls just after the closing.
  ASSERT_TRUE(RunUntil([] { return !MenuIsOpen(); }, 5s));
  Tap(Key::Escape);
  EXPECT_FALSE(MenuIsOpen()) << "A press just after closing does not open it again";
  Run(0.3s);
  Tap(Key::Escape);
  EXPECT_TRUE(MenuIsOpen());
}

TEST_F(RootObject, APauseKeyThatAGameButtonUsesPausesNothing) {
  EnterYard();
  Tap(Key::RightSystem);
  EXPECT_TRUE(Paused());
  Tap(Key::RightSystem);
  EXPECT_FALSE(Paused());

  // With KeypadEnter given to a game button, RightSystem must stop pausing as well, although it
  // did so a moment ago.
  SettingsValues::me->keyboard->buttons.front().SetValue("KeypadEnter");
  for (const Key key : {Key::KeypadEnter, Key::RightSystem}) {
    Tap(key);
    EXPECT_FALSE(Paused()) << EnumName(key);
  }
}

TEST_F(RootObject, F1HandsTheKeyboardToEachFreeActorInTurnInADevelopmentBuild) {
  Boot({.scene = "Misc", .device = {.debug_build = true}});
  GoToYard();
  const Ref<Control> car = &SpawnCar("Lexi", {6, 0, 0}), walker = &Spawn(ControlArray::Type::Human, {-6, 0, 0});
  RunFrames();

  // Traffic comes and goes meanwhile, so the round is checked by what it visits.
  InputControl& keyboard = *InputControl::firstUser;
  std::vector<Ref<Control>> visited;
  // The limit of 50 ends a round that never comes back to the player; the check after the loop
  // then fails.
  while (visited.size() < 50) {
    Tap(Key::F1);
    if (keyboard.current == player) break;
    visited.push_back(keyboard.current);
  }
  EXPECT_EQ(keyboard.current, player) << "The round ends where it began";
  for (const Ref<Control>& actor : visited) {
    ASSERT_TRUE(actor);
    EXPECT_FALSE(actor->parent_control) << actor->Name() << " sits in a vehicle";
    EXPECT_EQ(std::ranges::count(visited, actor), 1) << actor->Name();
  }
  EXPECT_TRUE(std::ranges::count(visited, car) && std::ranges::count(visited, walker));
}

TEST_F(RootObject, LowMemoryIsAnsweredAtMostOnceAMinuteAndNotInTheFirst) {
  EnterYard();
  const auto signal = [] {
    // No frame runs between the event and the reading, so the popup has to be up by the time the
    // handler returns.
    process::LowMemoryEvent()();
    return Popup();
  };
  // Starting up uses part of the first minute. Had it used nearly all, an answer to the signal
  // below could be right.
  ASSERT_LT(nTime::Ms(), 59'000);
  EXPECT_EQ(signal(), "");

  ASSERT_TRUE(RunUntil([] { return nTime::Ms() > 61'000; }, 70s));
  EXPECT_EQ(signal(), "Memory is running low");
  Run(2.5s);
  EXPECT_EQ(Popup(), "") << "It shows for two seconds";
  EXPECT_EQ(signal(), "");
  // This makes 60.5 seconds since the answered signal but just 58 since the refused one, so a
  // refused signal must not start the minute anew.
  Run(58s);
  EXPECT_EQ(signal(), "Memory is running low");
}

}  // namespace
}  // namespace kestro
