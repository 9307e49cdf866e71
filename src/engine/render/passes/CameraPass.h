#pragma once

#include "engine/render/passes/LocalLights.h"
#include "engine/render/passes/PostPass.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/SpritePass.h"
#include "engine/render/passes/SunShadows.h"

namespace kestro {

/// Draws what one camera sees, on either path: shadow maps, opaque things, lighting, sky, blended things, effects.
class CameraPass {
 public:
  using Picture = std::shared_ptr<RenderTexture>;

  explicit CameraPass(gl::Drawer& drawer);

  /// Into the camera's target, or else into `screen`.
  void Draw(Camera& camera, const Picture& screen);

  SkyPass sky;
  Picture blurred_background;

 private:
  /// One camera's picture in the making.
  struct Job {
    Camera& camera;
    View view;
    bool deferred;
    PostEffects* post;  ///< Null unless it is running and has a profile.
    Picture color, depth;
    bool shadows = false;
    bool depth_published = false;
    bool occluded = false;  ///< The lighting has darkened the creases already.

    gl::Attachments Scene() const { return {{color.get()}, depth.get()}; }
  };

  void QueueRenderers(const Job& job);
  gl::Conditions ConditionsFor(const Job& job, const SceneCuller::Candidate& candidate, float distance) const;
  void DrawOpaque(Job& job);
  void FillAndLightSurfaces(Job& job);
  /// On the forward path, adds the light of the lamps that its passes leave out to what they have drawn.
  void AddFurtherLights(Job& job);
  void DrawProjectors(Job& job);
  void DrawBlended(Job& job);
  void ApplyEffects(Job& job, const Picture& target);
  /// Makes a copy of the depth buffer the global texture "_SceneDepth", once, and binds the scene again.
  void PublishDepth(Job& job);

  gl::Drawer& drawer_;
  SceneCuller culler_;
  SunShadows shadows_;
  LocalLights lights_;
  SpritePass sprites_;
  PostPass post_;
  Material lighting_;
  DrawQueue surfaces_{DrawQueue::Order::kNearFirst};
  DrawQueue opaque_{DrawQueue::Order::kNearFirst};
  DrawQueue blended_{DrawQueue::Order::kFarFirst};
};

}  // namespace kestro
