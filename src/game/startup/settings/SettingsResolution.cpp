/*
 * Keeps the screen's measures and turns the render scale into a size. `CheckResolution` records
 * the default size that all percentages refer to, so it must run before a scale is worked out from
 * a preset. `UpQulity` passes a preset's factor through `InitWithMul` to `Set`, and a changed
 * value reaches `Apply`, which resizes the screen or has the HUD refresh. The measures are static,
 * shared by every caller.
 */
#include "game/startup/settings/SettingsResolution.h"

#include "engine/canvas/Gui.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/actors/camera/Cam.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/SettingsRender.h"

namespace kestro {
namespace {

/// Without a window there is no size, and some displays do not know their dpi.
PixelSize ScreenSize() {
  constexpr PixelSize kNominal{1280, 720};
  return display::Width() > 0 && display::Height() > 0 ? PixelSize{display::Width(), display::Height()} : kNominal;
}
float ScreenDpi() { return device::Get().dpi > 0 ? device::Get().dpi : 96; }

void SetScreen(float scale, bool full_screen) {
  // Each side has its own floor: a tenth of 1280 x 720 would be 128 x 72 and becomes 300 x 200,
  // which does not keep the proportions.
  display::SetMode(std::max(ToInt(scale * SettingsResolution::defW), SettingsResolution::minW),
                   std::max(ToInt(scale * SettingsResolution::defH), SettingsResolution::minH), full_screen);
}

float MemoryFactor() {
  const int memory = device::Get().memory_mb;
  // A figure of 100 MB or less is not taken as a real size, and the scale is then left unreduced.
  if (!Platform::isAndroid() || memory <= 100) return 1;
  return memory < 1600 ? 0.85f : memory < 2600 ? 0.95f : 1;
}

}  // namespace

float SettingsResolution::GetAlpha() { return Clamp(static_cast<float>(val) / 100, 0.1f, 1.5f); }

void SettingsResolution::Apply() {
  const bool full_screen = display::IsFullScreen() || SettingsValues::Render::FullScrean::isMustAlwaysFullScreen();
  // Without a separate texture the scene is scaled by resizing the screen itself, so the factor
  // stops at 1. With one, full screen stays at the default size, and a window's present size
  // becomes the default.
  if (!Settings::isUseRender2Texture()) {
    SetScreen(Min(GetAlpha(), 1), full_screen);
  } else if (full_screen) {
    SetScreen(1, true);
  } else {
    SetDefWH(ScreenSize().width, ScreenSize().height);
  }
  SettingsValues::Render::RefreshHud();
}

void SettingsResolution::CheckResolution() {
  const PixelSize screen = ScreenSize();
  if (!wasInited) {
    wasInited = true;
    defDpi = ScreenDpi();
    defW = screen.width;
    defH = screen.height;
  }
  if (screen == PixelSize{curW, curH}) return;
  curW = screen.width;
  curH = screen.height;
  // The density follows the width: a default of 1920 at 96 dpi gives 48 dpi at a width of 960.
  actualDpi = defDpi * static_cast<float>(curW) / static_cast<float>(defW);
  LogInfo("Resized, curW {} curH {} actualDpi {}    defW {} H {} dpi {}", curW, curH, actualDpi, defW, defH, defDpi);
}

void SettingsResolution::SetDefWH(int w, int h) {
  // Zero must not get through, because `defW` is a divisor in `CheckResolution` and `InitWithMul`.
  if (!SettingsValues::me || w <= 0 || h <= 0) return;
  LogInfo("Change Def WH {} {}", w, h);
  defW = w;
  defH = h;
  CheckResolution();
}

bool SettingsResolution::isWideScreen() {
  static const bool isWideScreenActual = static_cast<float>(ScreenSize().width) / ScreenSize().height > 2.1f;
  return isWideScreenActual;
}

float SettingsResolution::Inches() {
  static const float inches = CalcInches();
  return inches;
}

float SettingsResolution::CalcInches() {
  return static_cast<float>(std::hypot(ScreenSize().width, ScreenSize().height)) / ScreenDpi();
}

void SettingsResolution::DrawReadout() {
  const RenderTexture* target = Cam::me ? Cam::me->engineCam->target.get() : nullptr;
  gui::Label({10, 10, 600, 140},
             Format("Default {} x {}\nScreen {} x {}\nCurrent {} x {} at {} dpi\nTarget {} x {}\nDiagonal {:.1f} in",
                    defW, defH, display::Width(), display::Height(), curW, curH, actualDpi,
                    target ? target->Width() : 0, target ? target->Height() : 0, Inches()));
}

void SettingsResolution::Set(int number) {
  constexpr int kSnap = 2;
  for (const int round : {50, 100}) {
    // 49 becomes 50 and 102 becomes 100, while 53 stays. From 148 upwards everything becomes 150,
    // which is thus also the upper limit.
    if (number >= round - kSnap && number <= round + kSnap) number = round;
  }
  IntegerValue::Set(number >= 150 - kSnap ? 150 : number);
}

void SettingsResolution::Init(MenuButton& widget) {
  OfferRange(widget, 10, Platform::isEditor() || Platform::isPC() ? 150 : 100, true);
}

void SettingsResolution::UpQulity(SettingsQuality::Types preset) {
  constexpr float kByPreset[] = {0.8f, 0.9f, 1, 1.1f, 1.2f};
  // The table has no entry for `Unknown`, so this return must come before the lookup.
  if (preset == SettingsQuality::Types::Unknown) return;
  InitWithMul(MemoryFactor() * kByPreset[static_cast<int>(preset)]);
  // Where the processor draws, every pixel beyond the window's own costs frames and memory, and hardly shows.
  if (SettingsQuality::isSoftwareRasteriser() && val > 100) Set(100);
}

void SettingsResolution::InitWithMul(float mul) {
  int target = Platform::isPC() ? 1920 : defW;
  if (Platform::isWorkOnBattarey()) target = Platform::isOS() && Settings::isLowMemory() ? 1100 : 1200;
  const bool small_iphone = Platform::isOS() && defW < 1150;
  const int width = small_iphone ? defW : ToInt(static_cast<float>(target) * mul);
  // The division is by whole numbers. On a PC with a default width of 2560, a factor of 1 gives
  // 1920 * 100 / 2560 = 75 %. A small iPhone draws at its own width, which gives 100 % for every
  // preset.
  Set(width * 100 / defW);
}

}  // namespace kestro
