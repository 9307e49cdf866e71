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
/// Lights this close that shine the same way, such as a car's two headlamps, light as one: a picture then has room
/// for twice as many cars' beams, and each costs a pixel half as much.
constexpr float kTwinSpacing = 2.5f;  // (m)
constexpr float kTwinAlignment = 0.99f;

}  // namespace

bool LocalLights::Source::IsTwinOf(const Source& other) const {
  return DistanceBetween(position, other.position) < kTwinSpacing && Dot(forward, other.forward) > kTwinAlignment &&
         std::abs(cone - other.cone) < 0.01f && std::abs(range - other.range) < 0.1f * range;
}

void LocalLights::Source::Merge(const Source& twin) {
  position = Lerp(position, twin.position, twin.intensity / (intensity + twin.intensity));
  amount += twin.amount;
  intensity += twin.intensity;
}

void LocalLights::Collect(View& view, uint32_t layer_mask) {
  sources_.clear();
  for (const Light* light : Light::Running()) {
    const SceneObject& object = light->Object();
    if (light->type == LightType::kSun || !(light->intensity > 0 && light->range > 0)) continue;
    if (!(layer_mask >> object.Layer() & 1)) continue;
    const float cone =
        light->type == LightType::kSpot ? std::cos(Clamp(light->spot_angle, 1, 179) * kDegToRad / 2) : kNoCone;
    const Source source{object.Position(), object.Forward(), ToLight(light->color) * (light->intensity * kGain),
                        light->intensity,  light->range,     cone};
    if (!(source.position + source.forward).IsFinite()) continue;
    const auto twin = std::ranges::find_if(sources_, [&](const Source& other) { return other.IsTwinOf(source); });
    if (twin == sources_.end()) {
      sources_.push_back(source);
    } else {
      twin->Merge(source);
    }
  }

  lights_.clear();
  for (const Source& source : sources_) {
    const float ahead = source.cone > 0.5f ? source.range / (2 * source.cone) : 0;
    const Vec3 center = source.position + source.forward * ahead;
    const float radius = source.cone > 0.5f ? ahead : source.range;
    if (!view.frustum.Touches(center, radius)) continue;
    const gl::Instance packed{{Extend(source.position - view.eye, 1 / source.range),
                               Extend(source.amount, 2 / (1 - source.cone)), Extend(source.forward, source.cone)}};
    lights_.push_back(
        {packed, center, radius, source.intensity * radius / (radius + DistanceBetween(center, view.eye))});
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
