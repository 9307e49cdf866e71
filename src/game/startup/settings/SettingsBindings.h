#pragma once

#include <deque>

#include "engine/input/Key.h"
#include "game/actors/input/InputBut.h"
#include "game/actors/input/JoyStick.h"
#include "game/startup/settings/SettingsValues.h"

namespace kestro {

/// The key of each game button.
class SettingsValues::Keyboard : public Values {
 public:
  class But : public Value {
   public:
    But(Values& parent, InputBut::But button);
    std::string GetValue() const override;
    /// A text that names no key is ignored.
    void SetValue(std::string_view text) override;
    void ToDef() override;

    const InputBut::But but;
    Key curKeyCode;
  };

  explicit Keyboard(Values& parent);
  Key GetCode(InputBut::But but) const;
  /// Some game button is bound to the key.
  bool GetCodeBusy(Key code) const;

  std::deque<But> buttons;
};

/// The pad button of each game button.
class SettingsValues::JoyStickS : public Values {
 public:
  class But : public Value {
   public:
    But(Values& parent, InputBut::But button);
    /// A text that names no pad button is ignored.
    void SetValue(std::string_view text) override;
    void ToDef() override;

    const InputBut::But but;
  };

  /// Bindings stored by another version are dropped.
  static constexpr int curVersion = 2;

  explicit JoyStickS(Values& parent);
  JoyStick::But GetJoyBut(InputBut::But but) const;
  void Save(XmlElement& element) const override;
  void Load(XmlElement& element) override;

  std::deque<But> buttons;
};

}  // namespace kestro
