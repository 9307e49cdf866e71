/*
 * Gathers what the passes and shaders need for one look at the scene. The constructor takes the
 * eye, the axes and the frustum from the two matrices, then fills the uniforms, first from the
 * projection and then from the environment and its sun. The conditions come last, from the quality
 * settings. `Sun` searches afresh at each call and depends on no view, so the shadow pass finds
 * its light through the same choice.
 */
#include "engine/render/passes/View.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

/// Makes a sun of intensity 1 and the default ambient light show a level surface in about its own colour.
constexpr float kSunGain = 1.2f;
/// The shaders' clock starts over before a float gets too coarse for it (s).
constexpr double kClockPeriod = 7200;

// For linear fog, distance times x plus y runs from 0 at the start to 1 at the end: a start of 10
// and an end of 60 give 0.02 and -0.2. The lower limit on the range keeps the division finite when
// both ends coincide.
Vec4 FogTerms(const Environment& air) {
  if (!air.fog) return {};
  constexpr float kLog2E = 1.442695f;
  if (air.fog_mode == FogMode::kExponential) return {air.fog_density, 0, kLog2E, 0};
  if (air.fog_mode == FogMode::kExponentialSquared) return {air.fog_density, 0, 0, kLog2E};
  const float slope = 1 / Max(air.fog_end - air.fog_start, 0.01f);
  return {slope, -air.fog_start * slope, 0, 0};
}

Color Zenith(const Environment& air) {
  static const PropertyId kZenith = "_Zenith";
  return air.sky ? air.sky->GetColor(kZenith) : Shader::Find("Sky")->Defaults().GetColor(kZenith);
}

void DescribeEnvironment(gl::ViewUniforms& uniforms) {
  const Environment& air = render::GetEnvironment();
  const Light* sun = View::Sun();
  // The direction points towards the sun, against the light's travel, with the shadow strength in
  // w. Without a sun it is straight up, with no shadows and black light.
  uniforms.sun_direction = sun ? Extend(-sun->Object().Forward(), sun->shadow_strength) : Extend(Vec3::kUp, 0);
  uniforms.sun_light = Extend(sun ? ToLight(sun->color) * (sun->intensity * kSunGain) : Vec3{}, air.halo_strength);
  uniforms.ambient_up = Extend(ToLight(air.ambient_sky) * air.ambient_intensity, 0);
  uniforms.ambient_side = Extend(ToLight(air.ambient_equator) * air.ambient_intensity, 0);
  uniforms.ambient_down = Extend(ToLight(air.ambient_ground) * air.ambient_intensity, 0);
  uniforms.sky_zenith = Zenith(air).WithAlpha(air.reflection_intensity).ToVec4();
  uniforms.fog_color = air.fog_color.ToVec4();
  uniforms.fog_terms = FogTerms(air);
}

}  // namespace

// The rows of a view matrix's rotation are the camera's axes in the world. The third points
// backwards, hence the minus.
View::View(const Mat4& view, const Mat4& projection, int pixel_width, int pixel_height)
    : eye(view.Inverse().Position()),
      right(view.Row(0).XYZ()),
      up(view.Row(1).XYZ()),
      forward(-view.Row(2).XYZ()),
      width(pixel_width),
      height(pixel_height),
      perspective(projection(3, 3) == 0),
      frustum(Frustum::FromMatrix(projection * view)) {
  // Without its translation the matrix expects positions relative to the eye, which keeps floats
  // precise far from the origin. The frustum above uses the full matrix and so stays in world
  // space.
  Mat4 turn = view;
  turn.columns[3] = {0, 0, 0, 1};
  uniforms.view_projection = projection * turn;
  uniforms.eye = Extend(eye, std::fmod(timing::GameTime(), kClockPeriod));
  // In perspective, w is the tangent of half the field of view: 60 degrees across gives 1 / 1.732
  // = 0.577. The sun's cascades are fitted from these.
  uniforms.eye_right = Extend(right, perspective ? 1 / projection(0, 0) : 1);
  uniforms.eye_up = Extend(up, perspective ? 1 / projection(1, 1) : 1);
  uniforms.eye_forward = Extend(forward, perspective);
  uniforms.depth_terms = {projection(2, 3) / 2, (projection(2, 2) - 1) / 2, 0, 0};
  uniforms.target_size = {static_cast<float>(width), static_cast<float>(height), 1.f / width, 1.f / height};
  DescribeEnvironment(uniforms);

  const RenderQuality& quality = render::Quality();
  conditions.linear_fog = render::GetEnvironment().fog_mode == FogMode::kLinear;
  conditions.one_bone = quality.bones_per_vertex == 1;
  // Whole hundreds count: 250 gives 2, while 50 is raised to 1 and 600 lowered to 4.
  conditions.detail = ClampInt(quality.shader_detail_limit / 100, 1, 4);
  // A single map is coarse enough to show its steps. It holds wherever shadows fall, which each draw says.
  const bool wants_filter = quality.shadow_resolution == ShadowResolution::kHigh || quality.shadow_cascades <= 1;
  conditions.soft_shadows = wants_filter && conditions.detail >= 4;
}

const Light* View::Sun() {
  // The environment's choice wins over brighter lights, but only while it is active and enabled.
  if (const Light* chosen = render::GetEnvironment().sun; chosen && chosen->IsActiveAndEnabled()) return chosen;
  const Light* brightest = nullptr;
  for (const Light* light : Light::Running()) {
    if (light->type == LightType::kSun && (!brightest || light->intensity > brightest->intensity)) brightest = light;
  }
  return brightest;
}

}  // namespace kestro
