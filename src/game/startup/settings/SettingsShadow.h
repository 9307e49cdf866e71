#pragma once

#include "game/startup/settings/SettingsQuality.h"

namespace kestro {

/// The sun's shadows: their resolution, cascades and reach.
class SettingsShadow : public Values::Value {
 public:
  enum class Types { Off, On, Medium, High };

  static inline SettingsShadow* me = nullptr;

  /// Call it when the garage's car preview comes or goes.
  static void UpDist();
  static Types GetByQuality(SettingsQuality::Types preset);

  explicit SettingsShadow(Values& parent);
  ~SettingsShadow() override;
  std::string GetValue() const override;
  /// A text that names no choice is ignored.
  void SetValue(std::string_view text) override;
  void Init(MenuButton& widget) override;
  void UpQulity(SettingsQuality::Types preset);
  void UpCurDist() const;

  Types type = Types::Medium;
  float curDist = 100;  ///< Doubled on a PC (m).
};

}  // namespace kestro
