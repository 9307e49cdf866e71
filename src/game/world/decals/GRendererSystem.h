#pragma once

#include "game/world/decals/CameraBuffers.h"
#include "game/world/decals/GRenderer.h"

namespace kestro {

/// Draws every `GRenderer` for each deferred camera that sees the renderer on its own object.
class GRendererSystem : public Component {
 public:
  static inline Ref<GRendererSystem> cur;

  /// Gives its object a renderer that shows nothing, and that every camera sees.
  void Init();
  static void DrawArr(CommandBuffer& buffer, const GRenderer::Arr::List& list);

  void WhenEnabled() override { cur = this; }
  void BeforeCameraRenders(Camera& camera) override;
  void WhenDisabled() override { m_Cameras.DetachAll(); }

 private:
  Transient<CameraBuffers> m_Cameras;
};

}  // namespace kestro
