/*
 * Spreads one quality preset over the picture, effect and world settings. Text, defaults and the
 * forced reset all end in `SetType`, which arms the crash guard, stores the preset and then runs
 * three steps that write to the render settings. Many values come from five-entry rows through
 * `ByPreset`, which reads the static `type` and not an argument, so the preset must be stored
 * before the steps run. Platform, memory and graphics chip choose between rows or overrule them.
 */
#include "game/startup/settings/SettingsQuality.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/render/Rendering.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/Help_Settings_iOS.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/world/WireData.h"
#include "game/world/impostors/ImposterManager.h"

namespace kestro {
namespace {

using Render = SettingsValues::Render;
using Types = SettingsQuality::Types;

constexpr int kPresetCount = 5;

/// The current preset's entry of a row that runs from Fastest to Fantastic.
template <class T>
T ByPreset(const T (&row)[kPresetCount]) {
  // `type` must be a real preset: `Unknown` has no entry, which is why `SetType` replaces it
  // before storing.
  return row[static_cast<int>(SettingsQuality::type)];
}

std::vector<std::string> PresetNames() {
  std::vector<std::string> names = hEnum::GetStringValues<Types>();
  // Cuts off what follows Fantastic, so that the menu does not offer `Unknown`.
  names.resize(kPresetCount);
  return names;
}

Types DefaultPreset() {
  if (Platform::isEditor()) return Types::Fast;
  if (Platform::isOS()) return Help_Settings_iOS::isFastDevice() ? Types::Beautiful : Types::Fast;
  if (Platform::isAndroid()) {
    const int memory = device::Get().memory_mb;
    // The bounds are exclusive: 2,500 MB already gives Fast, and 3,500 MB gives Good.
    return memory < 2500 ? Types::Fastest : memory < 3500 ? Types::Fast : Types::Good;
  }
  if (!SettingsQuality::isIntelGPU()) return Types::Good;
  LogInfo("Detect IntelGPU, use low settings vlues");
  return Types::Fast;
}

int ObjectDensity() {
  if (Platform::isAndroid()) return ByPreset({0, 14, 37, 66, 100});
  if (Platform::isOS()) return ByPreset({50, 62, 75, 87, 100});
  // A map object appears once the density reaches the value it drew. One that drew 80 is missing
  // here at Fastest (70) and present at Fast (87).
  if (Platform::isPC() && !SettingsQuality::isIntelGPU()) return ByPreset({70, 87, 104, 122, 140});
  return ByPreset({0, 25, 50, 75, 100});
}

void ApplyPicture(Render& settings, Types preset) {
  const bool weak_android = Platform::isAndroid() && device::Get().memory_mb < 1800;
  // False in a single case: Fastest on an Android device with less than 1,800 MB.
  settings.full_screen_gui.Set(preset != Types::Fastest || !weak_android);
  settings.resolution.UpQulity(preset);
  settings.vSync.Set(false);
  settings.textures.ToDef();
  settings.anisotropic.SetValue(ByPreset<const char*>({"Disable", "Disable", "ByTexture", "ByTexture", "ForceOn"}));
  settings.distanceView.Set(Platform::isAndroid() ? ByPreset({0, 17, 35, 52, 70}) : ByPreset({0, 25, 50, 75, 100}));
  settings.animation.SetValue(preset >= Types::Good ? "Normal" : "Low");
  settings.reflection.Set(preset >= Types::Beautiful);
}

void ApplyPostEffects(Render& settings) {
  // On battery devices the preset matters only to colour correction; the other three effects stay
  // off.
  const bool phone = Platform::isWorkOnBattarey();
  {
    using enum Render::Level;
    settings.ssao.SetType(phone ? Off : ByPreset({Off, Low, Medium, High, High}));
    const auto grading = phone ? ByPreset({Off, Low, Low, Low, Low}) : ByPreset({Off, Low, Medium, High, High});
    settings.colorCorrection.SetType(Settings::isLowMemory() ? Off : grading);
  }
  {
    using enum Render::EdgeSmoothing;
    settings.aliasing.SetType(phone ? Off : ByPreset({Off, Off, FXAA_normal, FXAA_hi, FXAA_hi}));
  }
  using enum Render::BlurLevel;
  // This enum can be opened here because the blocks above have closed theirs; all three have an
  // `Off`.
  settings.blur.SetType(phone ? Off : ByPreset({Off, Off, Medium, Medium, High}));
}

void ApplyWorld(Render& settings, Types preset) {
  const bool android = Platform::isAndroid();
  const int traffic = android ? ByPreset({0, 15, 30, 45, 60}) : ByPreset({0, 25, 50, 75, 100});
  // For a software rasteriser the constant is a lower bound, so a preset with more traffic keeps
  // its own figure.
  settings.traffic_dencity.Set(SettingsQuality::isSoftwareRasteriser()
                                   ? std::max(traffic, SettingsQuality::kTrafficWithoutGraphicsCard)
                                   : traffic);
  settings.objects_dencity.Set(ObjectDensity());
  settings.shadows.UpQulity(preset);
  // This depends on the device and not on the preset, so a higher preset does not switch it back
  // on.
  if (Platform::isWorkOnBattarey() || SettingsQuality::isIntelGPU()) Settings::isDefferedRendering = false;
  settings.materialsQuality.UpQulity(preset);
  render::Quality().soft_particles = preset >= (android ? Types::Beautiful : Types::Good);
  // The lowest presets draw so many pictures a second that a branch a pixel shows; the higher ones keep so many ways of
  // drawing at once that their programs would crowd out memory.
  render::Quality().branch_within_programs = preset >= Types::Good;
  WireData::UpQuality();
  ImposterManager::UpQuality();
}

}  // namespace

bool SettingsQuality::isIntelGPU() {
  const std::string& name = device::Get().graphics_name;
  // "UHD" matches too, since it contains "HD"; "Intel" alone does not.
  return name.find("Intel") != std::string::npos && name.find("HD") != std::string::npos;
}

bool SettingsQuality::isSoftwareRasteriser() { return device::IsSoftwareRasteriser(device::Get().graphics_name); }

SettingsQuality::SettingsQuality(Values& parent) : Value(parent, "Quality"), TypeStr(PresetNames()) {
  // Only records a starting value. `SetType` would write to the other settings of the render
  // branch, which is still being built.
  if (Platform::isWorkOnBattarey()) type = Types::Fast;
}

std::string SettingsQuality::GetValue() const { return std::string(EnumName(type)); }

void SettingsQuality::SetValue(std::string_view text) { SetType(hEnum::ToEnum(text, Types::Unknown)); }

void SettingsQuality::SetType(Types preset) {
  if (preset == Types::Unknown) preset = Types::Good;
  // `firstTime` forces a full pass even when the preset is unchanged, as when
  // `ForceResetToFastest` finds Fastest already stored.
  if (preset == type && !firstTime) return;
  // Armed before anything changes, so that a crash while the preset is being applied is caught as
  // well.
  Settings::SettingsMayBeBad();
  type = preset;
  firstTime = false;

  Render& settings = *SettingsValues::me->render;
  ApplyPicture(settings, preset);
  ApplyPostEffects(settings);
  ApplyWorld(settings, preset);
}

void SettingsQuality::Init(MenuButton& widget) { OfferChoices(widget, TypeStr); }

void SettingsQuality::ToDef() {
  firstTime = true;
  SetType(DefaultPreset());
}

void SettingsQuality::ForceResetToFastest() {
  firstTime = true;
  SetType(Types::Fastest);
}

}  // namespace kestro
