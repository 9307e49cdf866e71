#pragma once

#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace kestro {

/// A camera source. Of the enabled ones, the highest layer, and then the latest, is shown and is streamed around.
class CamCurrent : public Component {
 public:
  static inline std::vector<Ref<CamCurrent>> listCams;
  static inline Ref<CamCurrent> curView;
  static inline Ref<CamCurrent> curSceneLoad;

  int layerIndex = 0;
  bool isView = false;
  bool isSceneLoad = false;
  Ref<Camera> engineCam;       ///< Never renders: it only holds a pose and a field of view.
  bool nowDisableCam = false;  ///< `engineCam` is borrowed from the player's source.
  Transient<bool> wasEnabled;  ///< Listed in `listCams`.

  /// Elects both roles again.
  static void UpCurCam();
  /// A source with both roles, which lasts until the caller destroys its object.
  static Ref<CamCurrent> CreateCamForLoad(SceneObject* setParent, Vec3 setPos, Quat setRot);
  void OnRemove();

  void WhenEnabled() override;
  void WhenDisabled() override { OnRemove(); }
};

}  // namespace kestro
