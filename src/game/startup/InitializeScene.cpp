#include "game/startup/InitializeScene.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Format.h"
#include "engine/platform/Store.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "game/startup/settings/SettingsValues.h"

namespace kestro {
namespace {

bool HasNoGraphicsCard() { return device::IsSoftwareRasteriser(device::Get().graphics_name); }

/// The defaults assume a graphics card; without one, the player could hardly reach the menu to change them.
void StartGentlyWithoutGraphicsCard() {
  if (store::Has(SettingsValues::kStoreKey) || !HasNoGraphicsCard()) return;
  LogInfo("No graphics card: starting in a window, with the fastest settings");
  SettingsValues::SetDataString(
      Format(R"(<Settings><Render FullScrean="false" Quality="Fastest" Resolution="100" DefferedRendering="false" )"
             R"(TrafficDencity="{}"/></Settings>)",
             InitializeScene::kTrafficWithoutGraphicsCard));
  display::SetMode(std::min(display::Width(), 1280), std::min(display::Height(), 720), false);
}

}  // namespace

void InitializeScene::WhenStarted() {
  StartGentlyWithoutGraphicsCard();
  if (Settings::isLowMemory()) {
    LogInfo("Low memory: textures are used at half size");
    render::Quality().mip_limit = 1;
  } else if (HasNoGraphicsCard()) {
    // Its textures take the main memory, and at the window's size their finest level hardly shows.
    LogInfo("No graphics card: textures are used at half size");
    render::Quality().mip_limit = 1;
  }
  scene::Load("Misc");
}

}  // namespace kestro
