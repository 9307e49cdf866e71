/*
 * Runs a view's post effects as a chain of full-screen passes, drawn with one material for the
 * filters and one for the finish. Occlusion, reflections and motion blur go back into the scene
 * picture itself; bloom, adaptation and grading meet in the single "FINISH" draw into the target.
 * Smaller pictures are borrowed from the drawer for the length of a step, while what must outlast
 * a picture lives in the caller's history. `TrackMotion` has to fill that history before
 * `BlurMotion` reads it. The filters share "_Source" and "_Terms", so each step sets its terms
 * right before it draws.
 */
#include "engine/render/passes/PostPass.h"

#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

const PropertyId kSource = "_Source", kTerms = "_Terms", kReprojection = "_Reprojection", kBloom = "_Bloom",
                 kBrightness = "_Brightness", kBloomStrength = "_BloomStrength", kExposureRange = "_ExposureRange",
                 kGrade = "_Grade", kShadowTint = "_ShadowTint", kHighlightTint = "_HighlightTint",
                 kVignette = "_Vignette", kGrain = "_Grain", kAberration = "_Aberration", kSmoothing = "_Smoothing",
                 kRiders = "_Riders", kRiderWays = "_RiderWays", kSharp = "_Sharp", kManyRiders = "MANY_RIDERS",
                 kRiderArea = "_RiderArea";

constexpr float kReferenceHeight = 720;
/// How much of the way to the present brightness the eye goes in a second.
constexpr float kAdaptationRate = 1.5f;
/// A camera that moves farther than this between two pictures has cut to another place (m).
constexpr float kCutDistance = 15;
/// How far beyond a rider its shadow is heeded (m).
constexpr float kShadowReach = 20;
/// A rider's box is at least this deep on each side of its middle, so that a flat one still holds its pixels (m).
constexpr float kThinnest = 0.05f;

/// The way towards the sun in a rider box's axes, none of them quite 0, so that the shader may divide by each.
Vec4 WayInBox(const Mat4& box, Vec4 sun) {
  // Multiplying with w = 0 turns and scales the direction but leaves out the box's translation.
  // Without a sun all three components become 1e-6.
  constexpr float kLeast = 1e-6f;
  const Vec4 way = box * (sun.w > 0 ? Vec4{sun.x, sun.y, sun.z, 0} : Vec4{});
  const auto kept = [](float along) { return std::abs(along) < kLeast ? kLeast : along; };
  return {kept(way.x), kept(way.y), kept(way.z), 0};
}

}  // namespace

PostPass::PostPass(gl::Drawer& drawer)
    : drawer_(drawer), filters_(Shader::Find("engine/Filters")), finish_(Shader::Find("engine/Finish")) {}

// This has to list each effect that `Finish` applies, or a profile with only that effect would
// never show it. Occlusion, reflections and motion blur are absent because they draw into the
// scene picture.
bool PostPass::NeedsFinish(const PostProfile& profile) {
  return profile.eye_adaptation || profile.bloom || profile.color_grading || profile.vignette || profile.grain ||
         profile.chromatic_aberration || profile.edge_smoothing != PostProfile::EdgeSmoothing::kOff;
}

PostPass::Picture PostPass::Occlusion(const PostProfile& profile, const Picture& scene, const Picture& leaves) {
  const Picture occlusion = Smaller(*scene, 2);
  filters_.SetVector(kTerms, {profile.occlusion_radius, profile.occlusion_strength});
  Filter("OCCLUSION", leaves, *occlusion);
  return occlusion;
}

void PostPass::ShadeOpaque(const PostProfile& profile, const Picture& scene, bool deferred, bool occluded) {
  // The argument is evaluated first, so the occlusion pass has ended before the overlay binds the
  // scene as its target.
  if (profile.ambient_occlusion && !occluded) Filter("SOFT_OVERLAY", Occlusion(profile, scene, scene), *scene);
  if (profile.screen_reflections && deferred) {
    // The reflections read the scene, so they need a picture of their own before they can be laid
    // over it.
    const Picture reflections = Smaller(*scene, 2);
    Filter("REFLECTIONS", scene, *reflections);
    Filter("OVERLAY", reflections, *scene);
  }
}

bool PostPass::TrackMotion(PostEffects::History& history, const View& view) {
  const Mat4& view_projection = view.uniforms.view_projection;
  // Below one step nothing in the history changes, so the next comparison still reaches back to
  // the last picture that was noted.
  if (PostEffects::motion_step_count < 1) return history.moving;

  const Vec3 travel = view.eye - history.eye;
  // The stored matrix is empty before the first picture, which therefore never counts as moving.
  const bool continuous = history.view_projection && travel.Length() < kCutDistance;
  // The matrix works on offsets from the eye, so a pure shift of the camera leaves it unchanged
  // and only `travel` tells of it. A pure turn shows in the matrix alone.
  history.moving = continuous && (travel != Vec3::kZero || *history.view_projection != view_projection);
  // Read from right to left: present clip space to an offset from the present eye, then to one
  // from the former eye by adding `travel`, then to the former clip space. It must be built before
  // the history is overwritten below.
  if (history.moving)
    history.reprojection = *history.view_projection * Mat4::Compose(travel) * view_projection.Inverse();
  // The exchange stores the present time and yields the former one. It runs for a still camera
  // too, so that the interval never spans more than the last two noted pictures.
  history.reprojection_seconds = timing::UnscaledTime() - std::exchange(history.time, timing::UnscaledTime());
  history.view_projection = view_projection;
  history.eye = view.eye;
  return history.moving;
}

void PostPass::BlurMotion(const PostEffects& effects, const View& view, const Picture& scene,
                          const RenderTexture& depth) {
  const PostEffects::History& history = effects.history;
  // The motion covers `reprojection_seconds`, but the blur should match one physics step. With a
  // shutter of 0.5 and two steps between the pictures the share is 0.5 * 1 / 2 = 0.25. The lower
  // bound keeps it from exceeding the shutter and from dividing by zero.
  const float open_share =
      effects.profile->shutter * timing::kPhysicsStep / Max(history.reprojection_seconds, timing::kPhysicsStep);
  const int riders = DescribeRiders(effects.riders, view);
  const Picture source = Smaller(*scene, 2), sharp = Smaller(*scene, 2), streaks = Smaller(*scene, 2);
  filters_.SetMatrix(kReprojection, history.reprojection);
  filters_.SetVector(
      kTerms, {open_share, static_cast<float>(effects.profile->motion_blur_samples), static_cast<float>(riders)});
  filters_.SetTexture(kSource, scene);
  // One draw fills both half-size pictures: `source` is what gets streaked, and `sharp` waits for
  // the overlay.
  drawer_.framebuffers.Bind({{source.get(), sharp.get()}});
  drawer_.Fill(filters_, "MOTION_SOURCE");
  filters_.SetTexture(kSource, nullptr);
  Filter("MOTION", source, *streaks);
  filters_.SetTexture(kSharp, sharp);
  filters_.SetTexture(kSource, streaks);
  // The scene was read above and is written now, so "_Source" has to be the streaks by this point:
  // OpenGL leaves reading from a bound target undefined.
  drawer_.framebuffers.Bind({{scene.get()}, &depth});
  drawer_.Fill(filters_, "MOTION_OVERLAY");
  filters_.SetTexture(kSource, nullptr);
  filters_.SetTexture(kSharp, nullptr);
}

int PostPass::DescribeRiders(std::span<const Ref<SceneObject>> riders, const View& view) {
  const Vec4 sun = view.uniforms.sun_direction;
  const Vec3 shadow_way = sun.w > 0 ? -sun.XYZ() * kShadowReach : Vec3::kZero;
  // The low corner starts beyond the high one, so that without riders the area is empty.
  Vec2 low = Vec2::kOne, high = -Vec2::kOne;  // Where the boxes and their shadows are on the screen (-1..1).
  int count = 0;
  for (const Ref<SceneObject>& rider : riders) {
    // The box arrays have room for `kMostRiders`; active riders after that are passed over.
    if (!rider || !rider->IsActiveInScene() || count == PostEffects::kMostRiders) continue;
    const Mat4 to_rider = rider->WorldToLocal();
    Bounds drawn = Bounds::Empty();
    // Gathers the rider's enabled meshes into one box along the rider's own axes, which fits
    // closer than one along the world's when the rider is turned.
    rider->Visit(Inactive::kSkip, [&](const SceneObject& object) {
      for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->IsEnabled() || !renderer->SharedMesh()) continue;
        const Bounds local = renderer->local_bounds.value_or(renderer->SharedMesh()->LocalBounds());
        drawn.Include(local.Transformed(to_rider * object.LocalToWorld()));
      }
    });
    if (drawn.IsEmpty()) continue;
    // The shader has offsets from the eye, which keeps the box exact far from the world's origin.
    const Mat4 box_to_offsets = Mat4::Compose(-view.eye) * rider->LocalToWorld() *
                                Mat4::Compose(drawn.Center(), {}, Max(drawn.HalfSize(), Vec3::kOne * kThinnest));
    // The inverse takes an offset from the eye into a space where the box spans -1 to 1 on each
    // axis. A depth of zero would have no inverse, which `kThinnest` also prevents.
    rider_boxes_[count] = box_to_offsets.Inverse();
    rider_ways_[count] = WayInBox(rider_boxes_[count], sun);
    ++count;
    // The low three bits choose a corner, and the fourth moves it along the shadow. Corner 11 is 8
    // + 2 + 1, so it is (1, 1, -1) shifted by `shadow_way`.
    for (int corner = 0; corner < 16; ++corner) {
      const Vec3 unit{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
      const Vec3 offset = box_to_offsets.TransformPoint(unit) + (corner & 8 ? shadow_way : Vec3::kZero);
      const Vec4 clip = view.uniforms.view_projection * Extend(offset, 1);
      // Dividing by a w of zero or less would give a meaningless or mirrored place. The huge
      // limits also survive the `Min` and `Max` of later riders.
      if (clip.w <= 0) {  // Round the eye: anywhere on the screen.
        low = -Vec2::kOne * kFloatMax;
        high = Vec2::kOne * kFloatMax;
        break;
      }
      low = Min(low, Vec2{clip.x, clip.y} / clip.w);
      high = Max(high, Vec2{clip.x, clip.y} / clip.w);
    }
  }
  filters_.SetMatrices(kRiders, std::span(rider_boxes_).first(count));
  filters_.SetVectors(kRiderWays, std::span(rider_ways_).first(count));
  filters_.SetVector(kRiderArea, {low.x, low.y, high.x, high.y});
  filters_.SetKeyword(kManyRiders, count > 2);
  return count;
}

void PostPass::Finish(const PostProfile& profile, PostEffects::History& history, const Picture& scene,
                      const RenderTexture& target) {
  if (profile.bloom || profile.eye_adaptation) {
    const Picture quarter = Smaller(*scene, 4);
    // Bloom and adaptation share this copy, so it is made once if either is on.
    Filter("SHRINK", scene, *quarter);
    if (profile.eye_adaptation) AdaptEye(history, quarter);
    if (profile.bloom) finish_.SetTexture(kBloom, Bloom(profile, quarter));
  }
  finish_.SetTexture(kBrightness, profile.eye_adaptation ? history.brightness : nullptr);
  finish_.SetTexture(kSource, scene);
  DescribeGrading(profile);
  drawer_.framebuffers.Bind({{&target}});
  drawer_.Fill(finish_, "FINISH");
  // Unset so that the material does not go on referring to this picture's textures, and a later
  // `Finish` without bloom finds none.
  for (const PropertyId texture : {kSource, kBloom, kBrightness}) finish_.SetTexture(texture, nullptr);
}

// The radius scales with the picture's height: 16 for a picture 1080 high gives 16 * 270 / 720 = 6
// texels of the quarter picture, hence rounds with spacings of 0.75 and 1.5.
PostPass::Picture PostPass::Blurred(const Picture& picture, float radius) {
  const Picture quarter = Smaller(*picture, 4);
  Filter("SHRINK", picture, *quarter);
  // Two rounds of unequal spacing leave no pattern of the taps.
  const float texels = radius * quarter->Height() / kReferenceHeight;
  Soften(quarter, texels / 8);
  Soften(quarter, texels / 4);
  return quarter;
}

PostPass::Picture PostPass::Smaller(const RenderTexture& like, int divisor) {
  // Rounds up, so a side of 5 divided by 4 gives 2, and no side of at least one pixel shrinks to
  // 0.
  return drawer_.framebuffers.Borrow((like.Width() + divisor - 1) / divisor, (like.Height() + divisor - 1) / divisor);
}

void PostPass::Filter(std::string_view pass, const Picture& source, const RenderTexture& target) {
  filters_.SetTexture(kSource, source);
  drawer_.framebuffers.Bind({{&target}});
  drawer_.Fill(filters_, pass);
  filters_.SetTexture(kSource, nullptr);
}

// Blurs across into a second picture and then down, back into the first, since a pass cannot read
// what it writes. The spacing becomes a fraction of the width or height. It overwrites "_Terms".
void PostPass::Soften(const Picture& picture, float spacing) {
  const Picture between = Smaller(*picture, 1);
  filters_.SetVector(kTerms, {spacing / picture->Width(), 0});
  Filter("BLUR", picture, *between);
  filters_.SetVector(kTerms, {0, spacing / picture->Height()});
  Filter("BLUR", between, *picture);
}

PostPass::Picture PostPass::Bloom(const PostProfile& profile, const Picture& quarter) {
  const Picture glow = Smaller(*quarter, 2);
  filters_.SetVector(kTerms, {profile.bloom_threshold});
  Filter("BRIGHT", quarter, *glow);
  Soften(glow, 1);
  return glow;
}

void PostPass::AdaptEye(PostEffects::History& history, const Picture& quarter) {
  const float elapsed = timing::UnscaledTime() - std::exchange(history.adapted_time, timing::UnscaledTime());
  // An exponential approach, so the speed does not depend on the frame rate: one second gives 1 -
  // exp(-1.5), about 0.78, and so do two half seconds together. The first time the share is 1, as
  // there is no earlier brightness; hence this comes before the texture is created.
  filters_.SetVector(kTerms, {history.brightness ? 1 - std::exp(-kAdaptationRate * elapsed) : 1});
  if (!history.brightness) history.brightness = RenderTexture::Create({1, 1, PixelFormat::kFloat}, "Brightness");
  Filter("ADAPT", quarter, *history.brightness);
}

// All these effects share one pass, so an effect that is switched off is given zeros instead of
// being skipped.
void PostPass::DescribeGrading(const PostProfile& profile) {
  finish_.SetFloat(kSmoothing, static_cast<float>(profile.edge_smoothing));
  finish_.SetFloat(kBloomStrength, profile.bloom_strength);
  finish_.SetVector(kExposureRange, {profile.min_exposure, profile.max_exposure});
  finish_.SetVector(kGrade, profile.color_grading ? Vec4{profile.contrast, profile.saturation} : Vec4{});
  finish_.SetColor(kShadowTint, profile.shadow_tint);
  finish_.SetColor(kHighlightTint, profile.highlight_tint);
  finish_.SetFloat(kVignette, profile.vignette ? profile.vignette_strength : 0);
  finish_.SetFloat(kGrain, profile.grain ? profile.grain_strength : 0);
  finish_.SetFloat(kAberration, profile.chromatic_aberration ? profile.aberration_strength : 0);
}

}  // namespace kestro
