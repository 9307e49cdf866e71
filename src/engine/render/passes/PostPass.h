#pragma once

#include <array>
#include <span>

#include "engine/render/Material.h"
#include "engine/render/PostEffects.h"
#include "engine/render/gl/Drawer.h"
#include "engine/render/passes/View.h"

namespace kestro {

/// The effects of a `PostProfile`. The costly ones work at half or quarter size; the rest share one last pass.
/// Those that need it read the global texture "_SceneDepth".
class PostPass {
 public:
  using Picture = std::shared_ptr<RenderTexture>;

  explicit PostPass(gl::Drawer& drawer);

  /// Whether `Finish` has anything to do, so that the scene must be drawn into a texture of its own.
  static bool NeedsFinish(const PostProfile& profile);

  /// How much each pixel of `scene` is darkened in its creases, at half size in the alpha channel, from "_SceneDepth".
  /// `leaves`, if given, is a forward picture whose alpha marks the leaves, which keep little of their creases.
  Picture Occlusion(const PostProfile& profile, const Picture& scene, const Picture& leaves = nullptr);
  /// Darkens creases, unless `occluded` says that the lighting has, and adds reflections of the scene, before the
  /// transparent things.
  void ShadeOpaque(const PostProfile& profile, const Picture& scene, bool deferred, bool occluded);
  /// Notes how the camera has moved. Returns whether that is enough to blur.
  static bool TrackMotion(PostEffects::History& history, const View& view);
  /// Smears `scene` along the camera's motion, except where the effects' riders are. `depth` is the scene's own.
  void BlurMotion(const PostEffects& effects, const View& view, const Picture& scene, const RenderTexture& depth);
  /// Everything else, from `scene` into `target`.
  void Finish(const PostProfile& profile, PostEffects::History& history, const Picture& scene,
              const RenderTexture& target);
  /// A smaller, blurred copy. The radius is in pixels of a picture 720 high.
  Picture Blurred(const Picture& picture, float radius);

 private:
  Picture Smaller(const RenderTexture& like, int divisor);
  /// Draws one pass of `filters_` over all of `target`, with `source` as its "_Source".
  void Filter(std::string_view pass, const Picture& source, const RenderTexture& target);
  /// Blurs in place, with taps `spacing` texels apart.
  void Soften(const Picture& picture, float spacing);
  Picture Bloom(const PostProfile& profile, const Picture& quarter);
  void AdaptEye(PostEffects::History& history, const Picture& quarter);
  void DescribeGrading(const PostProfile& profile);
  /// Gives the motion passes the boxes round the riders; returns how many there are.
  int DescribeRiders(std::span<const Ref<SceneObject>> riders, const View& view);

  gl::Drawer& drawer_;
  Material filters_;
  Material finish_;
  std::array<Mat4, PostEffects::kMostRiders> rider_boxes_;
  std::array<Vec4, PostEffects::kMostRiders> rider_ways_;
};

}  // namespace kestro
