#pragma once

#include "game/actors/input/JoyStick.h"

namespace kestro {

/// The default bindings of the game's buttons, and the rows of the key settings.
class InputButHelps {
 public:
  static constexpr int MaxCountSettingsIdx = 80;
  static constexpr int carG = 20;    ///< The first row of the vehicle group.
  static constexpr int humanG = 40;  ///< The first row of the on-foot group.

  enum ButGroup { None = 0, Menu = 1, Human = 2, Vehicle = 4 };

  /// A row of the key settings: a button, a heading or nothing.
  struct SettingsBut {
    int idx = 0;
    InputBut::But but = InputBut::But::Unknown;
    std::string groupName;

    bool isNone() const { return but == InputBut::But::Unknown && !isGroup(); }
    bool isGroup() const { return !groupName.empty(); }
  };

  static inline int lastUseIdx = 0;

  static Key DefKey(InputBut::But b);
  static JoyStick::But DefJoy(InputBut::But b, int inex = 0);
  static bool isButForKeyboard(InputBut::But b);
  static bool isButForJoyStick(InputBut::But b) { return isButForKeyboard(b); }
  /// Whether pressing it does anything in this build, so that the settings offer no key for a missing feature.
  static bool isButPlayable(InputBut::But b);

  static SettingsBut GetButBySettingsInex(int i);
  static SettingsBut B(InputBut::But set) { return {lastUseIdx, set}; }
  static SettingsBut G(std::string setGroupName) {
    return {lastUseIdx, InputBut::But::Unknown, std::move(setGroupName)};
  }
  /// A set of `ButGroup` flags.
  static int ButToGroup(const SettingsBut& b);
  static bool IfNeedSeparate(const SettingsBut& lastB, const SettingsBut& but);
  /// Whether the two rows clash when they are bound to one key.
  static bool IfSameGroups(const SettingsBut& but, const SettingsBut& but1);
};

}  // namespace kestro
