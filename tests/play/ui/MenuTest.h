#pragma once

#include "engine/audio/Audio.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/UiText.h"
#include "engine/scene/Scene.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/menus/MenuSetTopGroup.h"
#include "game/ui/menus/MenuTopPanel.h"
#include "game/ui/widgets/MenuButton.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "harness/PlayTest.h"

namespace kestro {

/// The whole game, on its main menu.
class MenuTest : public PlayTest {
 protected:
  void OpenMenu(const BootOptions& options = {}) {
    Boot(options);
    WaitForMenu();
  }
  /// A headless game has no sound device, and so no sound to switch on or off; these options give it one.
  static BootOptions Heard(BootOptions options = {}) {
    options.prepare = [earlier = std::move(options.prepare)] {
      if (earlier) earlier();
      audio::OpenOffline();
    };
    return options;
  }

  /// The shown widget of this name, in the menu or in a question box.
  template <class Widget = MenuButton>
  static Widget& Shown(std::string_view name) {
    for (Widget* widget : scene::FindAll<Widget>()) {
      if (widget->Name() == name) return *widget;
    }
    throw std::runtime_error(Format("No widget \"{}\" is shown", name));
  }

  void ClickOn(std::string_view name) {
    Click(PointOf(Shown(name).Object()));
    RunFrames(2);
  }

  void Drag(Vec2 from, Vec2 step, int frames) {
    MoveMouseTo(from);
    Press(Key::Mouse0);
    for (RunFrames(); frames > 0; --frames) {
      MoveMouseBy(step);
      RunFrames();
    }
    Release(Key::Mouse0);
    RunFrames();
  }

  void TapKeys(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      Tap(key);
      RunFrames();
    }
  }

  void OpenTab(std::string_view tab) {
    if (!MenuTopPanel::me->cur) ClickOn("Settings");
    ClickOn(tab);
  }

  static std::string Focused() {
    const Ref<MenuButton> button = MenuEsc::me_cached->focusManager->curActive;
    return button ? button->Name() : "";
  }
  static std::string Page() { return MenuTopPanel::me->cur ? MenuTopPanel::me->cur->Name() : ""; }
  static std::string Setting(std::string_view key) { return SettingsValues::me->FindValue(key)->GetValue(); }
};

}  // namespace kestro
