/*
 * Translates the shadow choice into the renderer's switches, cascades, resolution and reach. Menu,
 * stored text and presets all go through `SetValue`, which writes the quality record and ends in
 * `UpCurDist`. The reach is worked out apart from the rest, because the garage replaces it for a
 * while through the static `me`.
 */
#include "game/startup/settings/SettingsShadow.h"

#include "engine/render/Rendering.h"
#include "game/garage/EditCar_Preview.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/ValueKinds.h"

namespace kestro {

SettingsShadow::SettingsShadow(Values& parent) : Value(parent, "Shadow") { me = this; }

SettingsShadow::~SettingsShadow() {
  if (me == this) me = nullptr;
}

std::string SettingsShadow::GetValue() const { return std::string(EnumName(type)); }

void SettingsShadow::SetValue(std::string_view text) {
  struct Level {
    int cascades;
    ShadowResolution resolution;
    float distance;
  };
  constexpr Level kFromOn[] = {
      {0, ShadowResolution::kLow, 50}, {2, ShadowResolution::kMedium, 70}, {4, ShadowResolution::kHigh, 100}};

  const Types choice = hEnum::ToEnum(text, type);
  // The current type is also the fallback for unknown text, so both that and an unchanged choice
  // end here.
  if (choice == type) return;
  type = choice;

  RenderQuality& quality = render::Quality();
  quality.shadows = type != Types::Off;
  quality.shadow_cascades = 0;
  if (quality.shadows) {
    // The table begins at `On`, hence the subtraction: Medium reads entry 1, with 2 cascades and
    // 70 m. `Off` must not reach this line.
    const Level& level = kFromOn[static_cast<int>(type) - static_cast<int>(Types::On)];
    quality.shadow_cascades = level.cascades;
    quality.shadow_resolution = level.resolution;
    curDist = level.distance;
  }
  UpCurDist();
}

void SettingsShadow::Init(MenuButton& widget) { OfferChoices(widget, hEnum::GetStringValues<Types>()); }

void SettingsShadow::UpCurDist() const {
  constexpr float kGarageDistance = 30;
  // `curDist` itself is left alone, so the former reach returns when the preview goes. High gives
  // 100 m, or 200 on a PC; the garage gives 30 or 60.
  render::Quality().shadow_distance = (EditCar_Preview::me ? kGarageDistance : curDist) * (Platform::isPC() ? 2 : 1);
}

void SettingsShadow::UpDist() {
  if (me) me->UpCurDist();
}

void SettingsShadow::UpQulity(SettingsQuality::Types preset) { SetValue(EnumName(GetByQuality(preset))); }

SettingsShadow::Types SettingsShadow::GetByQuality(SettingsQuality::Types preset) {
  using enum Types;
  // Both tables follow the order of the presets, with `Unknown` last. Beautiful gives `On` here
  // and `Medium` in the other.
  constexpr Types kOnPhones[] = {Off, Off, Off, On, Medium, Off};
  constexpr Types kElsewhere[] = {Off, Off, On, Medium, High, Off};
  return (Platform::isWorkOnBattarey() ? kOnPhones : kElsewhere)[static_cast<int>(preset)];
}

}  // namespace kestro
