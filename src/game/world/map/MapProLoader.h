#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/world/map/MapPro.h"

namespace kestro {

/// Owns the map and streams it around the camera. The placed and the pooled objects are below its object.
class MapProLoader : public Component {
 public:
  static inline Ref<MapProLoader> me;
  static inline Ref<SceneObject> curTr;
  static inline bool wasLoaded = false;                           ///< The map is read once in a process.
  static inline int skipUpdatesAfterCamMove_InstanciateBug = -1;  ///< Updates still to skip; -1 when idle.

  std::shared_ptr<MapPro> mapPro = std::make_shared<MapPro>();
  int Instance_Count = 0;  ///< Objects created since the last unload.
  int Used_Count = 0;      ///< Objects that are placed now.
  float time_up = 0;       ///< What the last update took (ms).

  /// The world around the camera is complete, so actors may be put into it.
  static bool canControlsLoad();
  static int nextID() { return ++me->mapPro->IDs; }

  void LoadBinary();
  /// Clears the map and destroys every object made from it.
  void Unload();
  void ApplyOffset();
  void UpdateLoading();

  void WhenCreated() override;
  void WhenEnabled() override;
  void FrameStep() override { UpdateLoading(); }
  void WhenDisabled() override;

 private:
  bool GetCanLoad();

  float lastTimePrint = 0;  ///< Wall-clock ms.
};

}  // namespace kestro
