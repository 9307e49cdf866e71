/*
 * Draws everything that one camera sees, from culling to the post effects. Draw gathers what the
 * steps share in a Job, sorts the visible renderers into queues for deferred surfaces, opaque and
 * blended ones, and flushes these in that order, since later steps read or cover the colour and
 * depth that earlier ones left. Textures pass from step to step as global properties, which are
 * withdrawn at the end. The depth is copied for reading only when a step asks for it through
 * PublishDepth.
 */
#include "engine/render/passes/CameraPass.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/BoxProjector.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/CommandRunner.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

// The global textures that exist only while a camera draws.
const PropertyId kShadowMap = "_ShadowMap", kSceneDepth = "_SceneDepth", kLocalLight = "_LocalLight";
const PropertyId kSurfaceBuffers[] = {"_SurfaceAlbedo", "_SurfaceSpecular", "_SurfaceNormal", "_SurfaceEmission"};
const PropertyId kFog = "_Fog", kOcclusion = "_Occlusion", kForwardPicture = "_ForwardPicture";

// The occlusion and the forward picture are not among these, because they are set on the lighting
// material and reset right after their use.
void WithdrawGlobalTextures() {
  for (PropertyId id : {kShadowMap, kSceneDepth, kLocalLight}) render::Globals().SetTexture(id, nullptr);
  for (PropertyId id : kSurfaceBuffers) render::Globals().SetTexture(id, nullptr);
}

template <class T>
T* RunningBeside(const Camera& camera) {
  T* component = camera.Object().Get<T>();
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

gl::Conditions WithShadows(gl::Conditions conditions, bool shadows) {
  conditions.shadows = shadows;
  return conditions;
}

/// Where the unit cube goes to make the projector's box.
struct Box {
  Vec3 center;
  Quat rotation;
  Vec3 size;

  Mat4 Matrix() const { return Mat4::Compose(center, rotation, size); }
  /// Whether `point` lies within `margin` of the box or inside it.
  bool Holds(Vec3 point, float margin) const {
    // The inverse rotation brings the point into the box's own axes, where half the size is the
    // distance from the center to a side. With a width of 4 and a margin of 0.5, x must be within
    // 2.5 of the center.
    const Vec3 local = rotation.Inverse() * (point - center);
    return std::abs(local.x) < size.x / 2 + margin && std::abs(local.y) < size.y / 2 + margin &&
           std::abs(local.z) < size.z / 2 + margin;
  }
};

Box BoxOf(const BoxProjector& projector) {
  const SceneObject& object = projector.Object();
  const float height = 2 * projector.half_height;
  // The box spans from the near to the far plane ahead of the object: planes at 1 and 5 put its
  // center 3 ahead and make it 4 deep.
  return {object.Position() + object.Forward() * ((projector.near_plane + projector.far_plane) / 2),
          object.Rotation(),
          {height * projector.aspect, height, projector.far_plane - projector.near_plane}};
}

}  // namespace

CameraPass::CameraPass(gl::Drawer& drawer)
    : drawer_(drawer), post_(drawer), lighting_(Shader::Find("engine/Lighting")) {}

void CameraPass::Draw(Camera& camera, const Picture& screen) {
  const Ref<Camera> survivor = camera;
  culler_.Cull(camera);
  // The camera may be gone after culling, and everything below uses it.
  if (!survivor) return;

  const Picture target = camera.target ? camera.target : screen;
  const int width = target->Width(), height = target->Height();
  PostEffects* post = RunningBeside<PostEffects>(camera);
  if (post && !post->profile) post = nullptr;
  // An eye that no longer adapts forgets what it was used to, and its texture goes.
  PostEffects* effects = camera.Object().Get<PostEffects>();
  if (effects && !(post && post->profile->eye_adaptation)) effects->history.brightness = nullptr;
  // The scene goes into a borrowed texture when a finishing pass is needed, else straight into the
  // target. ApplyEffects later tells the two cases apart by comparing `job.color` with the target.
  Job job{camera,
          View(camera.ViewMatrix(), camera.ProjectionMatrix(), width, height),
          camera.ActualPath() == RenderPath::kDeferred,
          post,
          post && PostPass::NeedsFinish(*post->profile) ? drawer_.framebuffers.Borrow(width, height) : target,
          drawer_.framebuffers.Borrow(width, height, PixelFormat::kDepth)};

  drawer_.Begin();
  sky.UpdateReflection(drawer_, job.view);
  const Picture shadow_map = shadows_.Draw(drawer_, job.view, culler_.Casters());
  job.shadows = shadow_map != nullptr;
  render::Globals().SetTexture(kShadowMap, shadow_map);
  lights_.Collect(job.view, camera.layer_mask, job.deferred);
  drawer_.SetView(job.view.uniforms);

  // Shadows and lights have to be settled by now, because ConditionsFor reads `job.shadows` and
  // asks `lights_` what reaches each renderer.
  QueueRenderers(job);
  DrawOpaque(job);
  DrawBlended(job);
  ApplyEffects(job, target);
  WithdrawGlobalTextures();
  drawer_.counters.visible_renderers += culler_.Visible().size();
  drawer_.counters.lights += lights_.Count();
}

void CameraPass::QueueRenderers(const Job& job) {
  // Deferred surfaces are lit later, all at once, so the conditions of lighting are left out here.
  const gl::Conditions unlit{.one_bone = job.view.conditions.one_bone, .detail = job.view.conditions.detail};
  for (const SceneCuller::Candidate& candidate : culler_.Visible()) {
    const MeshRenderer& renderer = *candidate.renderer;
    const Mesh* mesh = renderer.SharedMesh().get();
    const Mat4* matrix = &renderer.Object().LocalToWorld();
    const float nearest = DistanceBetween(candidate.Box().ClosestPoint(job.view.eye), job.view.eye);
    const gl::Conditions lit = ConditionsFor(job, candidate, nearest);

    // Materials without a submesh, and submeshes without a material, are not drawn: three
    // materials on two submeshes give two slots.
    const int slots = std::min<int>(renderer.SharedMaterials().size(), mesh->SubmeshCount());
    for (int slot = 0; slot < slots; ++slot) {
      const Material* material = renderer.SharedMaterials()[slot].get();
      if (!material) continue;
      const Shader& shader = *material->GetShader();
      if (material->DrawOrder() >= draw_order::kFirstBlended) {
        // Blended surfaces are sorted by the distance to their center, the others by that to the
        // nearest point of their box.
        blended_.Add({material, mesh, slot, shader.ForwardPass(), lit, matrix,
                      DistanceBetween(candidate.center, job.view.eye), renderer.sorting_order});
      } else if (job.deferred && shader.DeferredPass() >= 0) {
        gl::Conditions marked = unlit;
        // Unlike in ConditionsFor, the flag depends on the renderer alone, not on its distance or
        // on whether there is a shadow map.
        marked.shadows = renderer.receives_shadows;
        surfaces_.Add({material, mesh, slot, shader.DeferredPass(), marked, matrix, nearest});
      } else {
        opaque_.Add({material, mesh, slot, shader.ForwardPass(), lit, matrix, nearest});
      }
    }
  }
}

gl::Conditions CameraPass::ConditionsFor(const Job& job, const SceneCuller::Candidate& candidate,
                                         float distance) const {
  // The distance is that to the nearest point of the box, so a large object that straddles the
  // shadow limit keeps its shadows.
  const bool shaded =
      job.shadows && candidate.renderer->receives_shadows && distance < render::Quality().shadow_distance;
  gl::Conditions conditions = WithShadows(job.view.conditions, shaded);
  conditions.local_lights = lights_.Reach(candidate.Box());
  return conditions;
}

void CameraPass::DrawOpaque(Job& job) {
  const bool has_sky = job.camera.background == Background::kSky;
  drawer_.framebuffers.Bind(job.Scene());
  // With a sky no clear colour is given, because the sky is drawn after the opaque surfaces.
  drawer_.Clear(has_sky ? std::nullopt : std::optional(job.camera.background_color), true);
  if (job.deferred) FillAndLightSurfaces(job);
  // These draws change the depth, so a copy made for the deferred lighting is out of date, and the
  // next PublishDepth must make a new one.
  if (!opaque_.IsEmpty()) job.depth_published = false;
  opaque_.Flush(drawer_, job.view.eye);
  if (!job.deferred && job.view.perspective && lights_.HasMoreThanForward()) AddFurtherLights(job);
  if (has_sky) sky.Draw(drawer_, job.view);

  if (!job.post || !job.view.perspective) return;
  const PostProfile& profile = *job.post->profile;
  // Occlusion that the deferred lighting has already applied is no reason for this pass. When
  // reflections still call for it, `job.occluded` goes along to tell of it.
  if ((profile.ambient_occlusion && !job.occluded) || (profile.screen_reflections && job.deferred)) {
    PublishDepth(job);
    post_.ShadeOpaque(profile, job.color, job.deferred, job.occluded);
    drawer_.framebuffers.Bind(job.Scene());
  }
}

void CameraPass::FillAndLightSurfaces(Job& job) {
  gl::Framebuffers& framebuffers = drawer_.framebuffers;
  gl::Attachments surface{.depth = job.depth.get()};
  for (size_t i = 0; i < surface.colors.size(); ++i) {
    const Picture buffer = framebuffers.Borrow(job.view.width, job.view.height);
    render::Globals().SetTexture(kSurfaceBuffers[i], buffer);
    // The attachments are bare pointers, which do not keep a texture on loan; the pointer given to
    // the globals has to last until the lighting is done.
    surface.colors[i] = buffer.get();
  }
  framebuffers.Bind(surface);
  surfaces_.Flush(drawer_, job.view.eye);

  for (const auto& buffer : job.camera.BeforeLighting())
    CommandRunner(drawer_, job.view, surface).Run(*buffer, surface);
  drawer_.SetView(job.view.uniforms);
  // The copy is made after the camera's commands so that it includes any depth they wrote. It also
  // binds the scene again, which ends the drawing into the surface buffers before the lighting
  // samples them.
  PublishDepth(job);
  // The lighting darkens the creases as it shades, which spares a pass over the whole picture.
  const bool occluding = job.post && job.view.perspective && job.post->profile->ambient_occlusion;
  const Picture occlusion = occluding ? post_.Occlusion(*job.post->profile, job.color) : nullptr;
  if (occluding) framebuffers.Bind(job.Scene());
  job.occluded = occluding;

  gl::Conditions conditions = WithShadows(job.view.conditions, job.shadows);
  conditions.local_lights = lights_.Count() > 0;
  if (conditions.local_lights) {
    const Picture sum = framebuffers.Borrow(job.view.width, job.view.height, PixelFormat::kRgb10);
    framebuffers.Bind({{sum.get()}, job.depth.get()});
    // Only the colour is cleared, since the depth attached here is the scene's own.
    drawer_.Clear(Color::kClear, false);
    lights_.DrawVolumes(drawer_, lighting_);
    render::Globals().SetTexture(kLocalLight, sum);
    framebuffers.Bind(job.Scene());
  }
  lighting_.SetFloat(kFog, job.camera.deferred_fog);
  lighting_.SetTexture(kOcclusion, occlusion);
  drawer_.Fill(lighting_, "SCENE", conditions);
  // The material is a member and outlives this draw, so a texture left on it would still be there
  // for the next one.
  lighting_.SetTexture(kOcclusion, nullptr);
}

void CameraPass::AddFurtherLights(Job& job) {
  PublishDepth(job);
  gl::Framebuffers& framebuffers = drawer_.framebuffers;
  // A texture cannot be sampled reliably while it is drawn into, so the lights read the picture
  // from a copy.
  const Picture drawn = framebuffers.Borrow(job.view.width, job.view.height);
  framebuffers.Copy({{job.color.get()}}, {{drawn.get()}});
  framebuffers.Bind(job.Scene());
  lighting_.SetTexture(kForwardPicture, drawn);
  lights_.BrightenPicture(drawer_, lighting_);
  lighting_.SetTexture(kForwardPicture, nullptr);
}

void CameraPass::DrawProjectors(Job& job) {
  if (!job.view.perspective) return;
  // Within this of a box, its near side may be cut by the near plane, so the eye counts as inside it.
  const float margin = 2 * std::max(job.camera.near_plane, 0.f);
  for (const BoxProjector* projector : BoxProjector::Running()) {
    if (!projector->material || !(job.camera.layer_mask >> projector->Object().Layer() & 1)) continue;
    const Box box = BoxOf(*projector);
    const Mat4 matrix = box.Matrix();
    if (!job.view.frustum.Touches(Mesh::Cube()->LocalBounds().Transformed(matrix))) continue;
    // Waits until a projector has passed the tests, so no copy is made when none is in view; after
    // the first, the call returns at once.
    PublishDepth(job);
    const gl::Instance instance = gl::Instance::At(matrix, job.view.eye);
    const Shader& shader = *projector->material->GetShader();
    const int around_eye = shader.FindPass("FORWARD_AROUND_EYE");
    // A shader without the special pass gives a negative index and is drawn with pass 0, wherever
    // the eye is.
    const int pass = around_eye >= 0 && box.Holds(job.view.eye, margin) ? around_eye : 0;
    if (drawer_.SetMaterial(*projector->material, pass)) drawer_.Draw(*Mesh::Cube(), 0, {&instance, 1});
  }
}

void CameraPass::DrawBlended(Job& job) {
  const bool particles = sprites_.QueueParticles(job.view, job.camera.layer_mask, blended_);
  const bool flares = sprites_.CollectFlares(job.view, job.camera.layer_mask);
  // This has to precede the draws below, because copying the depth changes what is bound, and they
  // read the result.
  if (flares || (particles && render::Quality().soft_particles)) PublishDepth(job);
  DrawProjectors(job);
  blended_.Flush(drawer_, job.view.eye);
  sprites_.DrawFlares(drawer_);
}

void CameraPass::ApplyEffects(Job& job, const Picture& target) {
  if (job.post) {
    const PostProfile& profile = *job.post->profile;
    // TrackMotion stands first in the condition so that it runs even when motion blur is off;
    // placed later, it would be skipped and the history would miss this view.
    if (PostPass::TrackMotion(job.post->history, job.view) && profile.motion_blur && job.view.perspective) {
      PublishDepth(job);
      post_.BlurMotion(*job.post, job.view, job.color, *job.depth);
    }
    if (job.color != target) post_.Finish(profile, job.post->history, job.color, *target);
  }
  if (const BackgroundBlur* blur = RunningBeside<BackgroundBlur>(job.camera)) {
    // The old picture is let go first, so that its texture can be lent again for the new one if
    // nothing else holds it.
    blurred_background = nullptr;
    blurred_background = post_.Blurred(target, blur->BlurRadius());
  }
}

void CameraPass::PublishDepth(Job& job) {
  // Sets the flag and returns early if it was set already, leaving the bindings alone. DrawOpaque
  // resets it when the depth is about to change.
  if (std::exchange(job.depth_published, true)) return;
  render::Globals().SetTexture(kSceneDepth, nullptr);
  const Picture copy = drawer_.framebuffers.Borrow(job.view.width, job.view.height, PixelFormat::kDepth);
  // Shaders read a copy because the original stays attached for depth tests. Copy changes what is
  // bound, so the scene is bound again at the end, and callers can go on drawing.
  drawer_.framebuffers.Copy({.depth = job.depth.get()}, {.depth = copy.get()});
  render::Globals().SetTexture(kSceneDepth, copy);
  drawer_.framebuffers.Bind(job.Scene());
}

}  // namespace kestro
