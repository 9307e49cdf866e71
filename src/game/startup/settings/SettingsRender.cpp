/*
 * Carries the display and picture settings over to the engine. Display changes are only stored
 * until the first `FrameStep`, which calls `Apply`; after that the full-screen switch calls it
 * directly, while a change of display first goes through `BeginDisplayChange` and a countdown in
 * `FrameStep`. The picture settings write to `render::Quality()` or to shared flags, and call
 * `RefreshHud` or the affected scene objects where those have to follow.
 */
#include "game/startup/settings/SettingsRender.h"

#include "engine/platform/Display.h"
#include "engine/platform/Store.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "game/core/help/nHelpText.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/Platform.h"
#include "game/ui/hud/GameUI.h"
#include "game/world/distance/DistanceView.h"
#include "game/world/environment/WaterSettings.h"
#include "game/world/environment/WeatherManager.h"
#include "game/world/map/MapProLoader.h"

namespace kestro {
namespace {

using Render = SettingsValues::Render;

constexpr int kFullSize = 0, kHalfSize = 1;

int DisplayCount() { return static_cast<int>(device::Get().displays.size()); }

// The store counts displays from 0 and the setting from 1, so a stored 2 becomes "3". An index
// outside 0..7 becomes "1"; whether the display exists is checked later, in `DisplayIndex`.
std::string StoredDisplayNumber() {
  constexpr int kMostDisplays = 8;
  const int index = store::GetInt(display::kSelectedDisplayKey, 0);
  return std::to_string(index >= 0 && index < kMostDisplays ? index + 1 : 1);
}

int DefaultTextureSize() { return Settings::isLowMemory() ? kHalfSize : kFullSize; }

}  // namespace

// ---- The display

Render::Render(Values& parent) : Values(&parent, "Render") {}

Render::Level Render::DefaultAmbientOcclusion() { return Platform::isWorkOnBattarey() ? Level::Off : Level::Medium; }

void Render::RefreshHud() {
  if (GameUI::me) GameUI::me->UpResolution();
  render::ReviewPrograms();  // What only another path or effect drew is no longer needed.
}

std::optional<PixelSize> Render::GetMaxResolution(int index) {
  if (index >= 0 && index < DisplayCount()) return device::Get().displays[index];
  LogError("GetMaxResolution index {}", index);
  return std::nullopt;
}

void Render::FrameStep() {
  if (!isInited) {
    isInited = true;
    Apply(false);
  }
  // `BeginDisplayChange` sets this to 8, so the eighth step from there brings it to 0 and calls
  // `Apply` again, which can then enter full screen on the new display.
  if (isNeedChangeScreenIndex > 0 && --isNeedChangeScreenIndex == 0) Apply(false);
  // Comparing sizes here catches a resize whatever caused it, and refreshes the HUD once for each
  // new size.
  if (display::Width() == lastScreenW && display::Height() == lastScreenH) return;
  lastScreenW = display::Width();
  lastScreenH = display::Height();
  RefreshHud();
}

void Render::Apply(bool isChangedCurDisplay) {
  const bool no_display = DisplayCount() == 0 || NetManagerTools::isCommandLineArgBatchmode();
  if (Platform::isWorkOnBattarey() || no_display) return;
  const int index = activeDisplay.DisplayIndex();
  store::SetInt(display::kSelectedDisplayKey, index);
  store::Save();
  if (isChangedCurDisplay && isNeedChangeScreenIndex == 0) return BeginDisplayChange();

  // `DisplayIndex` clamps to the displays that exist and the case without one has returned above,
  // so there is a value to take.
  const PixelSize native = GetMaxResolution(index).value();
  // Once set, this stays set until the display changes; it is what later picks the smaller window
  // when full screen is left.
  fullScrean.wasInFullScreen |= fullScrean.IsOn();
  if (fullScrean.IsOn() == display::IsFullScreen()) return;
  if (fullScrean.IsOn()) {
    // The default size has to become the native one, since the render scale is a percentage of it.
    SettingsResolution::SetDefWH(native.width, native.height);
    return display::SetMode(native.width, native.height, true);
  }
  // Whoever left a window for full screen wants that window back; a run that began in full screen has none to give,
  // and three quarters of the display leave it room beside the window.
  if (const auto window = std::exchange(fullScrean.windowBefore, std::nullopt)) {
    return display::SetMode(window->width, window->height, false);
  }
  // After full screen, a display of 1920 x 1080 gets a window of 1440 x 810; without it, the
  // window takes the full native size.
  const float share = fullScrean.wasInFullScreen ? 0.75f : 1;
  display::SetMode(ToInt(native.width * share), ToInt(native.height * share), false);
}

void Render::BeginDisplayChange() {
  // Only a window can move between displays, and only a change of mode moves it.
  constexpr int kSettlingFrames = 8;
  isNeedChangeScreenIndex = kSettlingFrames;
  fullScrean.wasInFullScreen = false;
  fullScrean.windowBefore.reset();
  // Either branch asks for a size that differs from the present one: 1920 x 1080 in full screen
  // becomes a window of 960 x 540, and a window of 1280 x 720 becomes 1279 x 719.
  if (display::IsFullScreen()) {
    display::SetMode(display::Width() / 2, display::Height() / 2, false);
  } else {
    display::SetMode(display::Width() - 1, display::Height() - 1, false);
  }
}

bool Render::FullScrean::isMustAlwaysFullScreen() { return Platform::isWorkOnBattarey() || Platform::isEditor(); }

void Render::FullScrean::Changed() {
  if (!group_.isInited) return;
  // The window's size must be taken before `Apply`, which replaces it with the native one. If the
  // display is already in full screen there is no window to remember, and the former value stays.
  if (IsOn() && !display::IsFullScreen()) windowBefore = PixelSize{display::Width(), display::Height()};
  group_.Apply(false);
}

Render::ActiveDisplay::ActiveDisplay(Render& group)
    : Value(group, "ActiveDisplay", StoredDisplayNumber()), group_(group) {}

void Render::ActiveDisplay::SetValue(std::string_view text) {
  // Choosing the current display again must stop here, or it would shrink the window and start the
  // countdown for nothing.
  if (text == strValue) return;
  strValue = text;
  if (group_.isInited) group_.Apply(true);
}

void Render::ActiveDisplay::Init(MenuButton& widget) {
  std::vector<std::string> numbers;
  for (int number = 1; number <= DisplayCount(); ++number) numbers.push_back(std::to_string(number));
  OfferChoices(widget, numbers);
  ShowWidget(widget, DisplayCount() > 1 && !Platform::isEditor());
}

int Render::ActiveDisplay::DisplayIndex() const {
  // With two displays, a stored "3" is clamped to 2 and gives index 1. The upper bound is at least
  // 1, so the range stays valid with no display, and the result is then 0.
  return ClampInt(nHelp::ToIntFafe(strValue), 1, std::max(DisplayCount(), 1)) - 1;
}

bool Render::VSync::alwaysEnable() { return FullScrean::isMustAlwaysFullScreen() || Platform::isWebGL(); }

bool Render::FullScreenGUI::canChange() { return !Platform::isPC(); }

void Render::FullScreenGUI::Set(bool on) {
  if (on == enabled || !canChange()) return;
  enabled = on;
  SettingsResolution::Apply();
}

// ---- The picture

Render::Textures::Textures(Values& parent)
    : ChoiceValue(parent, "Textures", {"Full Size", "Half Size"}, DefaultTextureSize(), kFullSize) {}

void Render::Textures::SetIndex(int index) {
  // On a low-memory device outside debug builds, whatever a preset, a stored value or the menu
  // asks for ends as half size.
  ChoiceValue::SetIndex(Settings::isLowMemory() && !Platform::isDebugBuild() ? kHalfSize : index);
}

void Render::Textures::Init(MenuButton& widget) {
  ChoiceValue::Init(widget);
  ShowWidget(widget, Settings::isLowMemory() && Platform::isDebugBuild());
}

void Render::Textures::ToDef() {
  SetIndex(DefaultTextureSize());
  Changed();
}

void Render::Textures::Changed() {
  int& limit = render::Quality().mip_limit;
  // The index is itself the mip limit: 0 for full size, 1 for half. On other devices outside the
  // editor the limit is left alone.
  if (!(Settings::isLowMemory() || Platform::isEditor()) || limit == Index()) return;
  limit = Index();
  LogInfo("Texture limit {}", limit);
}

void Render::Anisotropic::Changed() { render::Quality().anisotropy = static_cast<Anisotropy>(Index()); }

float Render::DistanceView::GetDistViewForPlayerInCar() {
  // One entry for each preset in the order of the enum, the sixth for `Unknown`; a new preset
  // needs its own entry here. Good gives 25 m, and 20 m on Android.
  constexpr float kByPreset[] = {18, 20, 25, 30, 30, 30};
  const float share = Platform::isOS() ? 0.9f : Platform::isAndroid() ? 0.8f : 1;
  return kByPreset[static_cast<int>(SettingsQuality::type)] * share;
}

void Render::DistanceView::Changed() {
  // Maps 0 % to a bias of 1, the default 30 % to 1.6 and 100 % to 3; negative values count as 0.
  const float bias = Max(static_cast<float>(val), 0) / 100 * 2 + 1;
  if (bias == render::Quality().lod_bias) return;
  render::Quality().lod_bias = bias;
  // Inactive views are included, so that one switched on later does not keep the old bias.
  for (const auto& view : scene::FindAll<kestro::DistanceView>(Inactive::kInclude)) view->UpLoadBias();
}

void Render::Animation::Changed() { render::Quality().bones_per_vertex = GetValue() == "Low" ? 1 : 4; }

void Render::Reflection::Changed() {
  if (WaterSettings* water = scene::Find<WaterSettings>()) water->UpQuality();
}

void Render::DefferedRendering::Set(bool on) {
  // Every device that the engine starts on has the render targets that the deferred path needs.
  if (on == Settings::isDefferedRendering) return;
  // The flag is what `IsOn` reads, and it is set before the refresh that applies the render path.
  Settings::isDefferedRendering = on;
  RefreshHud();
}

// Nothing here touches cars already about; only the shared factor changes. A density of 50 % gives
// 0.65, and 0 % still gives 0.3.
void Render::TrafficDencity::Changed() { alpha = AlphaOf(val); }

void Render::ObjectsDencity::Changed() {
  if (MapProLoader::me) MapProLoader::me->mapPro->UpdateObjectsDencity();
  WeatherManager::CheckFlareEnabled();
}

}  // namespace kestro
