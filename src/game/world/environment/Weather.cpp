/*
 * Applies one preset of sky, sun, ambient light and fog to the global environment. Prepare
 * registers the preset and copies its sky; MakeCurrent then writes the environment, switches the
 * suns, restarts the sky's fade and refreshes what depends on the light. The shared list of
 * presets is how one turns off the suns of the others.
 */
#include "game/world/environment/Weather.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/map/MiniMap_Render.h"
#include "game/world/environment/DayNight.h"
#include "game/world/environment/Probe.h"
#include "game/world/impostors/ImposterManager.h"

namespace kestro {

void Weather::Prepare() {
  // A preset already listed stops here, so a second call neither clones the sky again nor rereads
  // a flare that SetFlareEnable may have cleared.
  if (!nHelp::AddIfNotExits(instances, this)) return;
  ourLight = Object().Get<Light>();
  if (ourLight) lightFlare = ourLight->flare;
  if (skybox) skybox_game = skybox->Clone();
}

void Weather::WhenDestroyed() { std::erase(instances, Ref<Weather>(this)); }

void Weather::MakeCurrent() {
  Object().SetActive(true);
  Prepare();
  lastSetCur = this;
  // The choice is recorded even here, but lighting, sky and day or night stay untouched.
  if (NetManager::lastWasServer) return;

  ApplyLighting();
  for (const Ref<Weather>& preset : instances) {
    if (preset && preset->ourLight) preset->ourLight->SetEnabled(preset == this);
  }
  // Two fades at once would both write the sky's alpha.
  StopRoutine(blend_);
  blend_ = StartRoutine(BlendSkyIntoFog());
  // Follows ApplyLighting, so that the reflection is taken from the new sky.
  Probe::UpReflectionProbs();
  DayNight::SetDay(!IsNight);
  RefreshViews();
}

void Weather::ApplyLighting() const {
  const bool flat = ambientMode == AmbientMode::kFlat;
  // Assigns the whole environment, so a field left out here returns to its default instead of
  // keeping its value.
  render::GetEnvironment() = {.sun = ourLight,
                              .sky = skybox_game,
                              .ambient_sky = flat ? ambientLight : ambientSkyColor,
                              .ambient_equator = flat ? ambientLight : ambientEquatorColor,
                              .ambient_ground = flat ? ambientLight : ambientGroundColor,
                              .ambient_intensity = ambientIntensity,
                              .reflection_intensity = reflectionIntensity,
                              .fog = true,
                              .fog_mode = fogMode,
                              .fog_color = fogColor,
                              .fog_density = fogDensity,
                              .fog_start = fogStartDistance,
                              .fog_end = fogEndDistance,
                              .flare_strength = flareStrength,
                              .halo_strength = haloStrength};
  render::Globals().SetFloat("_Night", IsNight);
}

// Always records a gradient; a flat light comes back as three equal colours. The sky goes into
// `skybox` only, as the drawn copy is made in Prepare.
void Weather::FromLighting() {
  const Environment& lighting = render::GetEnvironment();
  skybox = lighting.sky;
  ambientMode = AmbientMode::kGradient;
  ambientLight = ambientSkyColor = lighting.ambient_sky;
  ambientEquatorColor = lighting.ambient_equator;
  ambientGroundColor = lighting.ambient_ground;
  ambientIntensity = lighting.ambient_intensity;
  reflectionIntensity = lighting.reflection_intensity;
  fogMode = lighting.fog_mode;
  fogColor = lighting.fog_color;
  fogDensity = lighting.fog_density;
  fogStartDistance = lighting.fog_start;
  fogEndDistance = lighting.fog_end;
  flareStrength = lighting.flare_strength;
  haloStrength = lighting.halo_strength;
}

void Weather::RefreshViews() const {
  if (postProcces) GameUI::SetCameraPostProcces(postProcces);
  // Stands before the interface test, so impostors follow the light even without an interface.
  if (const Ref<ImposterManager> impostors = ImposterManager::instance()) impostors->UpCurLight();
  if (!GameUI::me) return;
  GameUI::me->UpResolution();
  if (GameUI::me->isUsed()) GameUI::me->miniMap->render->UpMiniMapColor();
}

Routine Weather::BlendSkyIntoFog() {
  constexpr float kWaitMs = 300, kBlendMs = 300;
  if (!skybox_game || !skybox_game->HasProperty(_AlphaToUserRealFog)) co_return;
  const float start = nTime::Ms();
  while (true) {
    // Stays 0 for the first 300 ms, then reaches (450 - 300) / 300 = 0.5 at 450 ms and 1 at 600
    // ms.
    const float alpha = Clamp01((nTime::Ms() - start - kWaitMs) / kBlendMs);
    skybox_game->SetFloat(_AlphaToUserRealFog, alpha);
    // Tested after the write, so that the final value reaches the sky.
    if (alpha > 0.999f) co_return;
    co_await NextFrame{};
  }
}

void Weather::SetFlareEnable(bool on) {
  if (ourLight) ourLight->flare = on ? lightFlare : nullptr;
}

}  // namespace kestro
