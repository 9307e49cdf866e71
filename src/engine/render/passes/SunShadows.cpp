#include "engine/render/passes/SunShadows.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

constexpr int kMaxCascades = gl::ViewUniforms::kMaxCascades;
/// The side of one cascade, by `ShadowResolution`. A single one has to serve near and far, and gets twice that.
constexpr int kCascadeTexels[] = {1024, 1536, 2048};
/// Each cascade reaches this many times as far as the one before, by the number of cascades.
constexpr float kCascadeGrowth[] = {1, 4.5f, 3.2f, 2.6f};
/// Keeps the filter inside its own cascade.
constexpr float kBorderTexels = 4;
/// Casters smaller than this would only flicker.
constexpr float kSmallestCasterTexels = 2;

/// Half the angle of the cone around the view, in steps, so that a zooming camera does not make the shadows crawl.
float ViewConeRadians(const View& view) {
  constexpr float kStep = 6 * kDegToRad;
  if (!view.perspective) return kPi / 2;
  const float exact = std::atan(std::hypot(view.uniforms.eye_right.w, view.uniforms.eye_up.w));
  return Min(std::ceil(exact / kStep) * kStep, kPi / 2);
}

}  // namespace

std::shared_ptr<RenderTexture> SunShadows::Draw(gl::Drawer& drawer, View& view,
                                                std::span<const SceneCuller::Candidate> casters) {
  const RenderQuality& quality = render::Quality();
  const Light* sun = View::Sun();
  if (!quality.shadows || quality.shadow_distance <= 0 || !sun || sun->shadow_strength <= 0) return nullptr;
  right_ = sun->Object().Right();
  up_ = sun->Object().Up();
  along_ = sun->Object().Forward();

  const int count = ClampInt(quality.shadow_cascades, 1, kMaxCascades);
  const int columns = std::min(count, 2), rows = (count + 1) / 2;
  const int texels = kCascadeTexels[static_cast<int>(quality.shadow_resolution)] * (count == 1 ? 2 : 1);
  const auto map = drawer.framebuffers.Borrow(texels * columns, texels * rows, PixelFormat::kShadowDepth);
  drawer.framebuffers.Bind({.depth = map.get()});
  drawer.Clear({}, true);
  // Only receivers need a true depth: a tower far up the light is flattened onto the near plane.
  drawer.ClampDepth(true);
  const float depth_reach = quality.shadow_distance * 1.05f;
  const RenderCounters before = drawer.counters;

  gl::ViewUniforms& uniforms = view.uniforms;
  uniforms.cascade_ends = {kFloatMax, kFloatMax, kFloatMax, kFloatMax};
  for (int i = 0; i < count; ++i) {
    const float end = quality.shadow_distance / std::pow(kCascadeGrowth[count - 1], count - 1 - i);
    const Cascade cascade = Fit(view, end, texels);
    const Vec2 tile{static_cast<float>(i % 2), static_cast<float>(i / 2)};
    const Vec2 shift = -cascade.center / cascade.radius;

    gl::ViewUniforms from_sun = uniforms;
    from_sun.view_projection = Mat4{
        {Extend(right_ / cascade.radius, shift.x), Extend(up_ / cascade.radius, shift.y),
         Extend(along_ / depth_reach, 0),
         Vec4{0, 0, 0, 1}}}.Transposed();
    drawer.SetView(from_sun);
    drawer.SetViewport({tile.x * texels, tile.y * texels, 1.f * texels, 1.f * texels});
    // Nothing that the view samples lies outside the window, so the rest of the square is left as it was cleared.
    const Vec2 to_texels = Vec2::kOne * (texels / (2 * cascade.radius));
    const Vec2 first = Scale(cascade.window.Low() - cascade.center, to_texels) + Vec2::kOne * (texels / 2.f);
    const Vec2 last = Scale(cascade.window.High() - cascade.center, to_texels) + Vec2::kOne * (texels / 2.f);
    const Vec2 corner{std::floor(first.x), std::floor(first.y)};
    drawer.SetScissor({tile.x * texels + corner.x, tile.y * texels + corner.y, std::ceil(last.x) - corner.x,
                       std::ceil(last.y) - corner.y});
    QueueCasters(view, cascade, casters);
    queue_.Flush(drawer, view.eye);

    if (i + 1 < count) uniforms.cascade_ends[i] = end;
    uniforms.cascade_texels[i] = cascade.texel;
    uniforms.cascade_windows[i] = {0.5f / cascade.radius / columns, 0.5f / cascade.radius / rows,
                                   (tile.x + 0.5f + shift.x / 2) / columns, (tile.y + 0.5f + shift.y / 2) / rows};
  }
  drawer.ClampDepth(false);
  drawer.counters.shadow_draws += drawer.counters.draws - before.draws;
  drawer.counters.shadow_triangles += drawer.counters.triangles - before.triangles;

  uniforms.shadow_rows[0] = Extend(right_, 0);
  uniforms.shadow_rows[1] = Extend(up_, 0);
  uniforms.shadow_rows[2] = Extend(along_ / (2 * depth_reach), 0.5f);
  uniforms.shadow_terms = {1.f / map->Width(), 1.f / map->Height(), 1 / quality.shadow_distance, 0};
  return map;
}

SunShadows::Cascade SunShadows::Fit(const View& view, float end, int texels) const {
  // The smallest ball around the part of the view's cone that lies within `end` of the eye.
  const float cone = ViewConeRadians(view);
  const bool wide = cone > kPi / 4;
  const float ahead = wide ? end * std::cos(cone) : end / (2 * std::cos(cone));
  const float radius = (wide ? end * std::sin(cone) : ahead) * (1 + 2 * kBorderTexels / texels);

  // Moving by whole texels keeps the shadows' edges still.
  const float texel = 2 * radius / texels;
  const auto snapped = [&](Vec3 axis) {
    return std::round(Dot(axis, view.eye + view.forward * ahead) / texel) * texel - Dot(axis, view.eye);
  };
  const Vec2 center{snapped(right_), snapped(up_)};
  return {end, center, radius, texel, SampledWindow(view, end, center, radius, texel)};
}

Rect SunShadows::SampledWindow(const View& view, float end, Vec2 center, float radius, float texel) const {
  const Vec2 low = center - Vec2::kOne * radius, high = center + Vec2::kOne * radius;
  if (!view.perspective) return Rect::FromCorners(low, high);
  // What lies within `end` of the eye lies within `end` ahead of it, in the pyramid from the eye to those corners.
  const Vec3 ahead = view.forward * end, across = view.right * (end * view.uniforms.eye_right.w),
             upward = view.up * (end * view.uniforms.eye_up.w);
  Vec2 least = Vec2::kZero, most = Vec2::kZero;  // The eye itself.
  for (const Vec3 corner :
       {ahead - across - upward, ahead - across + upward, ahead + across - upward, ahead + across + upward}) {
    const Vec2 place{Dot(corner, right_), Dot(corner, up_)};
    least = Min(least, place);
    most = Max(most, place);
  }
  // A pixel's sample moves out along its normal, and its filter reaches almost two texels further.
  const Vec2 margin = Vec2::kOne * (kBorderTexels * texel);
  const Vec2 first = Min(Max(least - margin, low), high);
  return Rect::FromCorners(first, Min(Max(most + margin, first), high));
}

void SunShadows::QueueCasters(const View& view, const Cascade& cascade,
                              std::span<const SceneCuller::Candidate> casters) {
  const gl::Conditions conditions{.one_bone = view.conditions.one_bone};
  for (const SceneCuller::Candidate& caster : casters) {
    const Vec3 offset = caster.center - view.eye;
    const Vec2 reach{caster.Reach(right_), caster.Reach(up_)};
    const Vec2 across{Dot(offset, right_), Dot(offset, up_)};
    const Rect& window = cascade.window;
    const bool inside = across.x + reach.x > window.x && across.x - reach.x < window.x + window.width &&
                        across.y + reach.y > window.y && across.y - reach.y < window.y + window.height &&
                        Dot(offset, along_) - caster.Reach(along_) < cascade.end;
    if (!inside || 2 * Max(reach.x, reach.y) < kSmallestCasterTexels * cascade.texel) continue;
    if (!ShadesView(view, caster)) continue;

    MeshRenderer& renderer = *caster.renderer;
    SceneCuller::MarkSeen(renderer);
    const int slots = std::min<int>(renderer.SharedMaterials().size(), renderer.SharedMesh()->SubmeshCount());
    for (int slot = 0; slot < slots; ++slot) {
      const Material* material = renderer.SharedMaterials()[slot].get();
      if (!material) continue;
      queue_.Add({material, renderer.SharedMesh().get(), slot, material->GetShader()->ShadowPass(), conditions,
                  &renderer.Object().LocalToWorld()});
    }
  }
}

bool SunShadows::ShadesView(const View& view, const SceneCuller::Candidate& caster) const {
  return std::ranges::all_of(view.frustum.planes, [&](const Plane& plane) {
    return Dot(plane.normal, along_) > 0 || plane.SignedDistance(caster.center) >= -caster.Reach(plane.normal);
  });
}

}  // namespace kestro
