#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Roster.h"

namespace kestro {

class CommandBuffer;
class RenderTexture;

enum class RenderPath { kForward, kDeferred };
enum class Background { kSky, kColor };

/// Draws the scene from its object, looking along +z. A disabled one draws nothing but answers every question.
class Camera : public Rostered<Camera> {
 public:
  float field_of_view = 60;  ///< Vertical (degrees).
  float near_plane = 0.3f;   ///< (m)
  float far_plane = 1000;    ///< (m)
  bool orthographic = false;
  float orthographic_size = 5;  ///< Half the height of the view (m).
  uint32_t layer_mask = ~0u;    ///< One bit for each layer that it sees.
  Background background = Background::kSky;
  Color background_color = Color::kBlack;
  int order = 0;                           ///< Cameras draw in rising order.
  RenderPath path = RenderPath::kForward;  ///< The wish; see `ActualPath`.
  bool deferred_fog = true;                ///< The deferred path adds the fog after lighting.
  std::shared_ptr<RenderTexture> target;   ///< Null draws to the screen.

  /// Orthographic cameras always draw forward.
  RenderPath ActualPath() const { return orthographic ? RenderPath::kForward : path; }
  /// Of the target, or of the screen.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  /// World to view space, in which the camera looks down -z.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Frustum ViewFrustum() const { return Frustum::FromMatrix(ProjectionMatrix() * ViewMatrix()); }
  /// x and y are 0..1 from the bottom left, mirrored behind the camera; z is the signed depth (m).
  Vec3 WorldToViewport(Vec3 world) const;
  /// The same in pixels.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// Rays start on the near plane.
  Ray ViewportRay(Vec2 viewport) const;
  Ray ScreenRay(Vec2 screen) const;

  /// On the deferred path the buffer runs between filling the surface buffers and lighting them.
  void AttachBeforeLighting(std::shared_ptr<CommandBuffer> buffer);
  void DetachBeforeLighting(const std::shared_ptr<CommandBuffer>& buffer);
  /// By `CommandBuffer::order`, then in the order of attaching.
  const std::vector<std::shared_ptr<CommandBuffer>>& BeforeLighting() const { return before_lighting_; }

 private:
  Transient<std::vector<std::shared_ptr<CommandBuffer>>> before_lighting_;
};

}  // namespace kestro
