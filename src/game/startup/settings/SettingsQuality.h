#pragma once

#include "game/startup/settings/Values.h"

namespace kestro {

/// The quality preset. Applying one overwrites nearly every other render setting, and arms the crash guard.
class SettingsQuality : public Values::Value {
 public:
  enum class Types { Fastest, Fast, Good, Beautiful, Fantastic, Unknown };

  static inline Types type = Types::Good;

  // The preset on four scales, by which other systems size their budgets.
  static int type_1_to_5i() { return static_cast<int>(type) + 1; }
  static float type_1_to_5() { return static_cast<float>(type) + 1; }
  static float type_1_to_3() { return static_cast<float>(type) * 0.5f + 1; }
  static float type_1_to_2() { return static_cast<float>(type) * 0.25f + 1; }
  static Types GetType() { return type; }
  static bool isIntelGPU();
  /// Whether the pictures are drawn by the processor, as on a machine without a graphics card.
  static bool isSoftwareRasteriser();
  /// The least traffic density that a preset sets when the pictures are drawn by the processor (%): Good's. There the
  /// player plays at Fastest, whose own density has fewer than half as many cars about, and a street at night may show
  /// none moving.
  static constexpr int kTrafficWithoutGraphicsCard = 50;

  explicit SettingsQuality(Values& parent);
  std::string GetValue() const override;
  /// A text that names no preset applies Good.
  void SetValue(std::string_view text) override;
  void SetType(Types preset);
  void Init(MenuButton& widget) override;
  /// Applies the preset that suits the device.
  void ToDef() override;
  void ForceResetToFastest();

  const std::vector<std::string> TypeStr;

 private:
  bool firstTime = true;  ///< The next preset is applied even if it is the current one.
};

}  // namespace kestro
