#include "game/vehicles/CarShadowLod.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/actors/Control.h"

namespace kestro {
namespace {

/// Glass and lamps never cast a shadow.
bool IsSeeThrough(const Material& material) {
  const std::string& shader = material.GetShader()->Name();
  return shader == "Window" || shader == "Lamp" || shader == "Glow";
}

}  // namespace

void CarShadowLod::SetEnable(bool on) {
  if (!lod || !control) {
    control = Object().GetAbove<Control>();
    lod = Object().Get<MeshRenderer>();
    lod->shadows = ShadowCasting::kShadowsOnly;
  }
  // Gathered anew on each call, inactive parts too, so that parts added in between also follow the
  // switch.
  arr = control->Object().GetAllBelow<MeshRenderer>(Inactive::kInclude);
  lod->SetEnabled(on);
  for (const Ref<MeshRenderer>& renderer : arr) {
    const std::shared_ptr<Material> material = renderer->SharedMaterial();
    if (renderer == lod || !material) continue;
    if (on) {
      renderer->shadows = ShadowCasting::kOff;
    } else if (!IsSeeThrough(*material)) {
      renderer->shadows = ShadowCasting::kOn;
    }
  }
}

void CarShadowLod::Next() { SetEnable(!lod->IsEnabled()); }

std::string_view CarShadowLod::GetTextForButton() const { return lod->IsEnabled() ? "All meshs" : "Only Lod"; }

}  // namespace kestro
