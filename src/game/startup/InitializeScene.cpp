#include "game/startup/InitializeScene.h"

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/platform/Store.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/SettingsValues.h"

namespace kestro {
namespace {

/// The defaults assume a graphics card; without one, the player could hardly reach the menu to change them. The
/// preset itself keeps the traffic of Good.
void StartGentlyWithoutGraphicsCard() {
  if (store::Has(SettingsValues::kStoreKey) || !SettingsQuality::isSoftwareRasteriser()) return;
  LogInfo("No graphics card: starting in a window, with the fastest settings");
  SettingsValues::SetDataString(
      R"(<Settings><Render FullScrean="false" Quality="Fastest" Resolution="100" DefferedRendering="false"/></Settings>)");
  display::SetMode(std::min(display::Width(), 1280), std::min(display::Height(), 720), false);
}

}  // namespace

void InitializeScene::WhenStarted() {
  StartGentlyWithoutGraphicsCard();
  if (Settings::isLowMemory()) {
    LogInfo("Low memory: textures are used at half size");
    render::Quality().mip_limit = 1;
  } else if (SettingsQuality::isSoftwareRasteriser()) {
    // Its textures take the main memory, and at the window's size their finest level hardly shows.
    LogInfo("No graphics card: textures are used at half size");
    render::Quality().mip_limit = 1;
  }
  scene::Load("Misc");
}

}  // namespace kestro
