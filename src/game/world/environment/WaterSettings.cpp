/*
 * Clones the water prefab under its object once, and publishes the surface height in static fields
 * at start. UpQuality runs after both steps and does nothing until the settings and the clone
 * exist.
 */
#include "game/world/environment/WaterSettings.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/help/nHelpScene.h"
#include "game/startup/settings/SettingsRender.h"

namespace kestro {

void WaterSurface::SetMode(Mode mode) {
  mode_ = mode;
  if (const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>())
    renderer->OwnMaterial()->SetKeyword("WATER_SIMPLE", mode == Mode::kSimple);
}

void WaterSettings::WhenEnabled() {
  if (created || !waterPrefab) return;
  created = waterPrefab->Clone(&Object());
  nHelp::ResetLocal(*created);
  UpQuality();
}

void WaterSettings::WhenStarted() {
  me = this;
  // An object at -21.1 with the default offset puts both heights at -20.
  fallDown = y = Object().Position().y + surfaceAboveObject;
  UpQuality();
}

void WaterSettings::UpQuality() {
  if (!SettingsValues::me || !created) return;
  const Ref<WaterSurface> surface = created->Get<WaterSurface>();
  if (!surface) return;
  // The setting is text, and any value but "true" selects the simple waves.
  const bool reflections = SettingsValues::me->render->reflection.GetValue() == "true";
  surface->SetMode(reflections ? WaterSurface::Mode::kRefractive : WaterSurface::Mode::kSimple);
}

}  // namespace kestro
