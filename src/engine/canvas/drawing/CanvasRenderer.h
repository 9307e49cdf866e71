#pragma once

#include <array>

#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/render/gl/GpuObject.h"

namespace kestro {

/// Hands a draw list to OpenGL: one upload, then one draw for each batch.
class CanvasRenderer {
 public:
  /// World batches are left out without `world_to_clip`.
  void Draw(const DrawList& list, Atlas& atlas, Vec2 screen, const std::optional<Mat4>& world_to_clip);
  /// False before the first draw and after the device is lost, when the atlas must be painted again.
  bool HasAtlas() const { return static_cast<bool>(atlas_); }

 private:
  struct Program {
    gl::GpuObject object;
    int to_clip = -1;  ///< The uniform's location.
  };

  void CreateObjects();
  void UploadAtlas(Atlas& atlas);
  void Apply(const DrawList::State& state, const Mat4& to_clip);

  std::array<Program, 4> programs_;  ///< By `DrawList::Source`.
  gl::GpuObject vertex_array_, vertices_, indices_, atlas_;
};

}  // namespace kestro
