#pragma once

#include <memory>

#include "game/startup/settings/Settings.h"
#include "game/startup/settings/ValueKinds.h"

namespace kestro {

/// The root of the settings tree, kept in the store as one XML document.
class SettingsValues : public Values {
 public:
  class User;
  class Render;  ///< In SettingsRender.h.
  class Sound;
  class Keyboard;   ///< In SettingsBindings.h.
  class JoyStickS;  ///< In SettingsBindings.h.
  class Touches;
  class VR;
  class DEV;

  static constexpr std::string_view kStoreKey = "Settings";
  /// Null until `Settings` has been created.
  static inline SettingsValues* me = nullptr;

  /// Applies the defaults, then the platform's preset, then the stored document.
  SettingsValues();
  ~SettingsValues() override;

  using Values::Load;
  using Values::Save;
  void Save() const;
  /// A document that does not parse leaves everything as it is.
  void Load();
  static std::string GetDataString();
  static void SetDataString(std::string_view text);
  /// Once a frame: applies the display mode, polls the pads and tracks the screen's size.
  void FrameStep();

  std::unique_ptr<User> user;
  std::unique_ptr<Render> render;
  std::unique_ptr<Sound> sound;
  std::unique_ptr<Keyboard> keyboard;
  std::unique_ptr<JoyStickS> joystick;
  std::unique_ptr<Touches> touches;
  std::unique_ptr<VR> vr;
  std::unique_ptr<DEV> dev;
};

class SettingsValues::User : public Values {
 public:
  /// A code of the localisation document.
  class Language : public Value {
   public:
    explicit Language(Values& parent);
    void SetValue(std::string_view text) override;
    void Init(MenuButton& widget) override;
    void ToDef() override;
  };

  /// Shows the minimap and the race HUD.
  class ShowGui : public SwitchValue {
   public:
    static inline bool isVisibleGui = true;

    explicit ShowGui(Values& parent) : SwitchValue(parent, "ShowGui", true) {}
    void Set(bool on) override;
    void Init(MenuButton& widget) override;

   private:
    static bool alwaysMustShow();
    void Changed() override;
  };

  class HardLevel : public Value {
   public:
    explicit HardLevel(Values& parent) : Value(parent, "HardLevel") {}
    std::string GetValue() const override;
    void SetValue(std::string_view text) override;
    void Init(MenuButton& widget) override;
  };

  /// How fast the view turns.
  class MouseSenc : public IntegerValue {
   public:
    static constexpr int min = 10, max = 200;
    static inline int val = 100;       ///< (%)
    static inline float curAlpha = 1;  ///< The same as a factor.

    explicit MouseSenc(Values& parent) : IntegerValue(parent, "MouseSenc", val) {}
    void Init(MenuButton& widget) override { OfferRange(widget, min, max, false); }

   private:
    void Changed() override { curAlpha = static_cast<float>(val) / 100; }
  };

  /// The cap on the frame rate.
  class TargetFPS : public IntegerValue {
   public:
    static inline int targetFps = 60;

    explicit TargetFPS(Values& parent);
    /// Hands the engine the cap that holds now.
    static void CheckState();
    void Set(int number) override;
    void Init(MenuButton& widget) override;

   private:
    void Changed() override { CheckState(); }
  };

  explicit User(Values& parent) : Values(&parent, "User") {}

  Language language{*this};
  ShowGui showGui{*this};
  HardLevel curHardLevel{*this};
  MouseSenc mouseSenc{*this};
  TargetFPS targetFps{*this};
};

class SettingsValues::Sound : public Values {
 public:
  class Sound_Enabled : public SwitchValue {
   public:
    explicit Sound_Enabled(Values& parent) : SwitchValue(parent, "Sound_Enabled", true) {}

   private:
    void Changed() override { UpListnerVolume(); }
  };

  class Sound_Slider : public IntegerValue {
   public:
    Sound_Slider(Values& parent, std::string_view retName) : IntegerValue(parent, retName, val) {}

    int val = 100;  ///< (%)

   private:
    void Changed() override { UpListnerVolume(); }
  };

  explicit Sound(Values& parent) : Values(&parent, "Sound") {}
  /// Sets the mixer from these settings. Call it when the main menu or an advert comes or goes.
  static void UpListnerVolume();

  Sound_Enabled enabled{*this};
  Sound_Slider total{*this, "Sound_Total"};
  Sound_Slider effects{*this, "Sound_Effects"};
  Sound_Slider music{*this, "Sound_Music"};
};

class SettingsValues::Touches : public Values {
 public:
  /// Inverts looking up and down.
  class InvMouseY : public SwitchValue {
   public:
    static inline bool isInvert = false;

    explicit InvMouseY(Values& parent) : SwitchValue(parent, "InvMouseY", false) {}
    bool IsOn() const override { return isInvert; }
    void Set(bool on) override { isInvert = on; }
  };

  explicit Touches(Values& parent) : Values(&parent, "Touches") {}

  InvMouseY invMouseY{*this};
};

class SettingsValues::VR : public Values {
 public:
  /// Mirrors the headset's view in the window.
  class VR_ShowDeviceView : public SwitchValue {
   public:
    explicit VR_ShowDeviceView(Values& parent) : SwitchValue(parent, "VR_ShowDeviceView", true) {}
    bool IsOn() const override { return lastValue; }
    // TODO(vr): hand the flag to the headset, once the engine drives one.
    void Set(bool on) override { lastValue = on; }
    void ToDef() override { Set(true); }

    bool lastValue = true;
  };

  explicit VR(Values& parent) : Values(&parent, "VR") {}

  VR_ShowDeviceView showDeviceView{*this};
};

class SettingsValues::DEV : public Values {
 public:
  class ShowFPS : public SwitchValue {
   public:
    explicit ShowFPS(Values& parent) : SwitchValue(parent, "ShowFPS", false) {}
    bool IsOn() const override;
    void Set(bool on) override;
  };

  class ShowResInfo : public SwitchValue {
   public:
    explicit ShowResInfo(Values& parent) : SwitchValue(parent, "ShowResInfo", false) {}
    bool IsOn() const override;
    void Set(bool on) override;
  };

  class BonusBoxesInRace : public SwitchValue {
   public:
    static inline bool use = false;

    explicit BonusBoxesInRace(Values& parent) : SwitchValue(parent, "BonusBoxesInRace", false) {}
    bool IsOn() const override { return use; }
    void Set(bool on) override;
  };

  explicit DEV(Values& parent) : Values(&parent, "DEV") {}

  ShowFPS showFps{*this};
  ShowResInfo showResInfo{*this};
  BonusBoxesInRace bonusBoxesInRace{*this};
};

}  // namespace kestro
