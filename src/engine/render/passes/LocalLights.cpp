#include "engine/render/passes/LocalLights.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

constexpr int kForwardLights = gl::ViewUniforms::kMaxLights;
/// Makes a light of intensity 1 about as bright as the sun at a third of its range.
constexpr float kGain = 2.5f;
/// Below every cosine, so that a point light is a spot whose cone leaves nothing out.
constexpr float kNoCone = -3;

}  // namespace

void LocalLights::Collect(View& view, uint32_t layer_mask) {
  lights_.clear();
  for (const Light* light : Light::Running()) {
    const SceneObject& object = light->Object();
    if (light->type == LightType::kSun || !(light->intensity > 0 && light->range > 0)) continue;
    if (!(layer_mask >> object.Layer() & 1)) continue;

    const float cone =
        light->type == LightType::kSpot ? std::cos(Clamp(light->spot_angle, 1, 179) * kDegToRad / 2) : kNoCone;
    const float ahead = cone > 0.5f ? light->range / (2 * cone) : 0;
    const Vec3 center = object.Position() + object.Forward() * ahead;
    const float radius = cone > 0.5f ? ahead : light->range;
    if (!center.IsFinite() || !view.frustum.Touches(center, radius)) continue;

    const gl::Instance packed{{Extend(object.Position() - view.eye, 1 / light->range),
                               Extend(ToLight(light->color) * (light->intensity * kGain), 2 / (1 - cone)),
                               Extend(object.Forward(), cone)}};
    lights_.push_back(
        {packed, center, radius, light->intensity * radius / (radius + DistanceBetween(center, view.eye))});
  }
  std::ranges::sort(lights_, std::greater(), &Entry::importance);
  for (int i = 0; i < std::min(Count(), kForwardLights); ++i) view.uniforms.lights[i] = lights_[i].packed;
  view.uniforms.depth_terms.z = std::min(Count(), kForwardLights);
}

bool LocalLights::Reach(const Bounds& box) const {
  return std::ranges::any_of(std::span(lights_).first(std::min(Count(), kForwardLights)), [&](const Entry& light) {
    return (box.ClosestPoint(light.center) - light.center).LengthSquared() < Square(light.radius);
  });
}

void LocalLights::DrawVolumes(gl::Drawer& drawer, const Material& lighting) {
  instances_.clear();
  for (const Entry& light : lights_) instances_.push_back(light.packed);
  if (!drawer.SetMaterial(lighting, lighting.GetShader()->FindPass("VOLUMES"))) return;
  drawer.ClampDepth(true);
  drawer.Draw(*Mesh::Cube(), 0, instances_);
  drawer.ClampDepth(false);
}

}  // namespace kestro
