#pragma once

#include "engine/render/passes/DrawQueue.h"
#include "engine/render/passes/SceneCuller.h"
#include "engine/render/passes/View.h"

namespace kestro {

/// The sun's shadow maps: cascades of growing reach around the eye, side by side in one depth texture.
class SunShadows {
 public:
  /// Draws the maps and describes them in the view's uniforms. Null when nothing casts a shadow.
  std::shared_ptr<RenderTexture> Draw(gl::Drawer& drawer, View& view, std::span<const SceneCuller::Candidate> casters);

 private:
  /// A square of the sun's view, which serves everything up to a distance from the eye.
  struct Cascade {
    float end;     ///< (m)
    Vec2 center;   ///< Across the light, relative to the eye (m).
    float radius;  ///< (m)
    float texel;   ///< (m)
    Rect window;   ///< Of the square, what the view can sample, filter and all (m, as `center`).
  };

  Cascade Fit(const View& view, float end, int texels) const;
  /// The part of a cascade's square that what is seen within `end` of the eye can sample. The square holds the ball
  /// round the view's cone, so that it keeps its size as the camera turns, and the cone seldom fills it.
  Rect SampledWindow(const View& view, float end, Vec2 center, float radius, float texel) const;
  void QueueCasters(const View& view, const Cascade& cascade, std::span<const SceneCuller::Candidate> casters);
  /// Whether the box, swept along the light, can touch what the camera sees.
  bool ShadesView(const View& view, const SceneCuller::Candidate& caster) const;

  Vec3 right_, up_, along_;  ///< The sun's axes.
  DrawQueue queue_{DrawQueue::Order::kNearFirst};
};

}  // namespace kestro
