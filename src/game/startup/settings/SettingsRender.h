#pragma once

#include <optional>

#include "engine/platform/Device.h"
#include "game/startup/settings/MaterialsQuality.h"
#include "game/startup/settings/SettingsResolution.h"
#include "game/startup/settings/SettingsShadow.h"
#include "game/startup/settings/SettingsValues.h"

namespace kestro {

/// The display and the picture's quality.
class SettingsValues::Render : public Values {
 public:
  class FullScrean : public SwitchValue {
   public:
    static bool isMustAlwaysFullScreen();

    explicit FullScrean(Render& group) : SwitchValue(group, "FullScrean", true), group_(group) {}
    void Set(bool on) override { SwitchValue::Set(on || isMustAlwaysFullScreen()); }
    void Init(MenuButton& widget) override { ShowWidget(widget, !isMustAlwaysFullScreen()); }
    void ToDef() override { Set(true); }

    bool wasInFullScreen = false;
    /// The window that full screen replaced in this run, which leaving full screen gives back; empty while full
    /// screen came first.
    std::optional<PixelSize> windowBefore;

   private:
    void Changed() override;
    Render& group_;
  };

  /// The display's number, counted from 1.
  class ActiveDisplay : public Value {
   public:
    explicit ActiveDisplay(Render& group);
    void SetValue(std::string_view text) override;
    void Init(MenuButton& widget) override;
    void ToDef() override { SetValue("1"); }
    /// Counted from 0, and within the displays that exist.
    int DisplayIndex() const;

   private:
    Render& group_;
  };

  /// Only stored: the frame rate is capped by `User::TargetFPS`.
  class VSync : public SwitchValue {
   public:
    explicit VSync(Values& parent) : SwitchValue(parent, "VSync", alwaysEnable()) {}
    void Set(bool on) override { SwitchValue::Set(on || alwaysEnable()); }
    void Init(MenuButton& widget) override { ShowWidget(widget, !alwaysEnable()); }

   private:
    static bool alwaysEnable();
  };

  /// Halves the textures of a low-memory device.
  class Textures : public ChoiceValue {
   public:
    explicit Textures(Values& parent);
    void SetIndex(int index) override;
    void Init(MenuButton& widget) override;
    void ToDef() override;

   private:
    void Changed() override;
  };

  class Anisotropic : public ChoiceValue {
   public:
    explicit Anisotropic(Values& parent)
        : ChoiceValue(parent, "Anisotropic", {"Disable", "ByTexture", "ForceOn"}, 0, 1) {}

   private:
    void Changed() override;
  };

  /// How far out fine levels of detail are kept.
  class DistanceView : public IntegerValue {
   public:
    /// How far away a seated character is still drawn (m).
    static float GetDistViewForPlayerInCar();

    explicit DistanceView(Values& parent) : IntegerValue(parent, "DistanceView", val) {}

    int val = 30;  ///< (%)

   private:
    void Changed() override;
  };

  /// How many bones move a vertex.
  class Animation : public ChoiceValue {
   public:
    explicit Animation(Values& parent) : ChoiceValue(parent, "Animation", {"Low", "Normal"}, 1, 1) {}
    void Init(MenuButton& widget) override { ShowWidget(widget, false); }

   private:
    void Changed() override;
  };

  /// Of the sea.
  class Reflection : public SwitchValue {
   public:
    explicit Reflection(Values& parent) : SwitchValue(parent, "Reflection", true) {}
    void Init(MenuButton& widget) override { ShowWidget(widget, false); }

   private:
    void Changed() override;
  };

  enum class Level { Off, Low, Medium, High };
  enum class EdgeSmoothing { Off, FXAA_low, FXAA_normal, FXAA_hi };
  enum class BlurLevel { Off, Medium, High };

  /// The HUD reads it when it refreshes the camera.
  template <class Enum>
  class PostEffect : public EnumValue<Enum> {
   public:
    using EnumValue<Enum>::EnumValue;
    bool isEnabled() const { return this->CurType() != Enum::Off; }

   private:
    void Changed() override { RefreshHud(); }
  };
  using SSAO = PostEffect<Level>;
  using ColorCorrection = PostEffect<Level>;
  using Aliasing = PostEffect<EdgeSmoothing>;
  using MotionBlur = PostEffect<BlurLevel>;

  class DefferedRendering : public SwitchValue {
   public:
    explicit DefferedRendering(Values& parent) : SwitchValue(parent, "DefferedRendering", true) {}
    bool IsOn() const override { return Settings::isDefferedRendering; }
    void Set(bool on) override;
  };

  class TrafficDencity : public IntegerValue {
   public:
    static constexpr int kAtStart = 50;  ///< (%)
    /// The share of the most cars and people about that a density gives.
    static float AlphaOf(int percent) { return static_cast<float>(percent) / 100 * 0.7f + 0.3f; }
    /// Multiplies the most cars and people about. It starts as the starting density gives it, since setting that
    /// density changes nothing: left at 0.5, the default of 50 gave fewer than 50 set after another value.
    static inline float alpha = AlphaOf(kAtStart);

    explicit TrafficDencity(Values& parent) : IntegerValue(parent, "TrafficDencity", val) {}

    int val = kAtStart;  ///< (%)

   private:
    void Changed() override;
  };

  class ObjectsDencity : public IntegerValue {
   public:
    explicit ObjectsDencity(Values& parent) : IntegerValue(parent, "ObjectsDencity", Settings::objects_dencity) {}

   private:
    void Changed() override;
  };

  /// Keeps the interface at the screen's full resolution, whatever the render scale. Always so on a PC.
  class FullScreenGUI : public SwitchValue {
   public:
    static inline bool enabled = true;

    explicit FullScreenGUI(Values& parent) : SwitchValue(parent, "FullScreenGUI", true) {}
    bool IsOn() const override { return enabled; }
    void Set(bool on) override;
    void Init(MenuButton& widget) override { ShowWidget(widget, canChange()); }

   private:
    static bool canChange();
  };

  /// Phones start without it.
  static Level DefaultAmbientOcclusion();

  explicit Render(Values& parent);
  /// Has the HUD, if there is one, apply the render size, path and effects again, and lets the programs that only
  /// the former ones drew go.
  static void RefreshHud();
  /// A display's native size. An index that names none is logged.
  static std::optional<PixelSize> GetMaxResolution(int index);
  void FrameStep();
  /// Applies the chosen display and the full-screen switch.
  void Apply(bool isChangedCurDisplay);

  bool isInited = false;            ///< Until the first frame, the display settings are only stored.
  int isNeedChangeScreenIndex = 0;  ///< Frames until the window has settled on another display.
  int lastScreenW = 0, lastScreenH = 0;

  // In the order of loading: the preset comes before the settings that it overwrites.
  FullScrean fullScrean{*this};
  ActiveDisplay activeDisplay{*this};
  SettingsQuality quality{*this};
  SettingsResolution resolution{*this};
  VSync vSync{*this};
  Textures textures{*this};
  Anisotropic anisotropic{*this};
  DistanceView distanceView{*this};
  Animation animation{*this};
  Reflection reflection{*this};
  SSAO ssao{*this, "SSAO", DefaultAmbientOcclusion(), Level::Medium};
  ColorCorrection colorCorrection{*this, "ColorCorrection", Level::High};
  Aliasing aliasing{*this, "Aliasing", EdgeSmoothing::FXAA_normal};
  MotionBlur blur{*this, "MotionBlur", BlurLevel::High};
  DefferedRendering deffered{*this};
  TrafficDencity traffic_dencity{*this};
  ObjectsDencity objects_dencity{*this};
  FullScreenGUI full_screen_gui{*this};
  SettingsShadow shadows{*this};
  MaterialsQuality materialsQuality{*this};

 private:
  void BeginDisplayChange();
};

}  // namespace kestro
