#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/world/decals/CameraBuffers.h"

namespace kestro {

class Decal;
class Mesh;
class Shader;

/// Draws the listed decals for every camera: straight into the deferred buffers, or on the forward path through an
/// ordinary object each. Cameras reach it by seeing its object's empty renderer, which covers the island.
class DecalRendererSystem : public Component {
 public:
  static inline Ref<DecalRendererSystem> cur;

  std::shared_ptr<const Shader> diffuse_fd;           ///< For the forward path.
  std::shared_ptr<const Shader> diffuse_ds;           ///< With a pass "DEFERRED".
  bool nowDeferred = true;                            ///< The path of the camera that drew last.
  Transient<std::vector<Ref<Decal>>> need_create_go;  ///< Waiting for their forward objects.

  /// The quad of every flat decal.
  static const std::shared_ptr<Mesh>& GetPlaneMesh();
  const std::shared_ptr<const Shader>& GetDS() const { return diffuse_ds; }

  void WhenEnabled() override;
  void FrameStep() override;
  void BeforeCameraRenders(Camera& camera) override;
  void WhenDisabled() override { m_Cameras.DetachAll(); }

 private:
  void Init();
  CommandBuffer& GetBuffer(Camera& camera);
  void ActualRenderPathChanget(Camera& camera);
  /// Without a buffer it prepares the forward path.
  static void DrawArr(CommandBuffer* buffer, const std::vector<Ref<Decal>>& list);

  Transient<CameraBuffers> m_Cameras;
};

}  // namespace kestro
