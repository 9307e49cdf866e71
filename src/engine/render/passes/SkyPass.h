#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Drawer.h"
#include "engine/render/passes/View.h"

namespace kestro {

/// Draws the sky behind everything, and keeps the small picture of it that glossy surfaces mirror.
class SkyPass {
 public:
  /// Publishes the global textures "_Noise" and "_SkyReflection".
  SkyPass();

  /// Draws the reflection again if the sky has changed. It changes the target and the view.
  void UpdateReflection(gl::Drawer& drawer, const View& view);
  void ForgetReflection() { drawn_in_picture_.reset(); }
  /// Where the bound depth buffer is still clear.
  void Draw(gl::Drawer& drawer, const View& view) const;

 private:
  const Material& Sky() const;

  Material default_sky_;
  std::shared_ptr<RenderTexture> reflection_;
  std::optional<int64_t> drawn_in_picture_;
  std::array<Vec4, 4> drawn_with_;  ///< The sun and the colours that it shows.
};

}  // namespace kestro
