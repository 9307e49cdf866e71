#pragma once

#include "engine/math/Vector.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/ValueKinds.h"

namespace kestro {

/// The scale at which the scene is drawn, and the screen's measures.
class SettingsResolution : public IntegerValue {
 public:
  static constexpr int minW = 300, minH = 200;

  static inline int val = 80;  ///< The render scale (%).
  static inline bool wasInited = false;
  static inline int defW = 0, defH = 0;  ///< The size that 100 % stands for (pixels).
  static inline float defDpi = 96;
  static inline int curW = 0, curH = 0;   ///< The screen's size at the last check (pixels).
  static inline float actualDpi = 96;     ///< At the current size.
  static inline Vec2 lastCenterOfScreen;  ///< Set by the HUD (pixels).

  /// The render scale as a factor, 0.1..1.5.
  static float GetAlpha();
  /// Resizes the screen, or the texture that the scene is drawn into.
  static void Apply();
  /// Records the default size on the first call, and follows the screen's size.
  static void CheckResolution();
  static void SetDefWH(int w, int h);
  /// Wider than 2.1 to 1 when first asked.
  static bool isWideScreen();
  /// The screen's diagonal when first asked.
  static float Inches();
  static float CalcInches();
  /// For developers, from a `GuiPass`: the screen's measures.
  static void DrawReadout();

  explicit SettingsResolution(Values& parent) : IntegerValue(parent, "Resolution", val) {}
  /// Snaps to 50, 100 and 150 from within 2.
  void Set(int number) override;
  void Init(MenuButton& widget) override;
  void UpQulity(SettingsQuality::Types preset);
  /// Sets the scale that draws `mul` times the platform's usual width.
  void InitWithMul(float mul);

 private:
  void Changed() override { Apply(); }
};

}  // namespace kestro
