#pragma once

#include "game/startup/settings/SettingsQuality.h"

namespace kestro {

/// Limits the detail of every shader.
class MaterialsQuality : public Values::Value {
 public:
  /// `Null` is for developers only.
  enum class Types { Fastest, Fast, Good, Maximum, Null };

  static inline Types curType = Types::Maximum;

  static Types GetCurType() { return curType; }
  /// The shader detail limit of the current level.
  static int GetGlobalMaximulLod();

  explicit MaterialsQuality(Values& parent);
  std::string GetValue() const override;
  void SetValue(std::string_view text) override;
  void SetType(Types level);
  void Init(MenuButton& widget) override;
  /// Picks the level that suits the preset on this device.
  void UpQulity(SettingsQuality::Types preset);
  /// The device's score.
  static int GetPerformanse();

  std::vector<std::string> TypeStr;  ///< The levels on offer.
};

}  // namespace kestro
