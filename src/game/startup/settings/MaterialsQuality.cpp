/*
 * Turns a level into the renderer's shader detail limit, and works out a level from a preset and
 * the device's memory. Later changes pass through `SetValue`, which reaches the renderer only when
 * the level really differs, so the constructor applies the starting level itself.
 */
#include "game/startup/settings/MaterialsQuality.h"

#include <algorithm>

#include "engine/render/Rendering.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/ValueKinds.h"

namespace kestro {
namespace {

void ApplyLevel() {
  render::Quality().shader_detail_limit = MaterialsQuality::GetGlobalMaximulLod();
  render::Globals().SetColor("EmisionGlobalColor", {0.3f, 0.3f, 0.3f});
  render::Globals().SetColor("EmisionTreeGlobalColor", {0.8f, 0.8f, 0.8f});
}

}  // namespace

MaterialsQuality::MaterialsQuality(Values& parent)
    : Value(parent, "MaterialsQuality"), TypeStr(hEnum::GetStringValues<Types>()) {
  ApplyLevel();
  if (!Platform::isEditor() && !Platform::isDebugBuild()) std::erase(TypeStr, EnumName(Types::Null));
}

int MaterialsQuality::GetGlobalMaximulLod() {
  // One entry for each of `Types`, in the order of declaration.
  constexpr int kLimitByLevel[] = {100, 200, 300, 400, 0};
  return kLimitByLevel[static_cast<int>(GetCurType())];
}

std::string MaterialsQuality::GetValue() const { return std::string(EnumName(curType)); }

void MaterialsQuality::SetValue(std::string_view text) {
  const auto found = std::ranges::find(TypeStr, text);
  // The position in `TypeStr` doubles as the enum value. Erasing `Null` shifts nothing, since it
  // comes last; its name then gives Maximum, like other unknown text.
  const Types level = found == TypeStr.end() ? Types::Maximum : static_cast<Types>(found - TypeStr.begin());
  if (level == curType) return;
  curType = level;
  ApplyLevel();
}

void MaterialsQuality::SetType(Types level) { SetValue(EnumName(level)); }

void MaterialsQuality::Init(MenuButton& widget) { OfferChoices(widget, TypeStr); }

void MaterialsQuality::UpQulity(SettingsQuality::Types preset) {
  // Each preset, and each class of device, is worth one level.
  const int score = GetPerformanse();
  const int device_class = (score > 10) + (score > 20) + (score > 30);
  // A score of 50 is class 3, so Fastest gives 3 + 0 - 1 = 2, Good. A score of 10 is class 0, and
  // its -1 is raised to 0.
  const int level = device_class + static_cast<int>(preset) - 1;
  SetType(static_cast<Types>(ClampInt(level, 0, static_cast<int>(Types::Maximum))));
}

int MaterialsQuality::GetPerformanse() {
  if (!Platform::isAndroid()) return 50;
  const int memory = device::Get().memory_mb;
  if (memory < 1) return 30;
  return memory < 1600 ? 10 : memory < 2600 ? 20 : memory < 3600 ? 30 : 50;
}

}  // namespace kestro
