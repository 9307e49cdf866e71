#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "game/core/debug/OnReleaseGameCheck.h"

namespace kestro {

/// Announces a sub-scene, which is added to the game when the camera enters its box and is never unloaded.
class Scenes : public OnReleaseGameCheck {
 public:
  static constexpr int kNeverPriority = 99;

  static inline std::vector<Ref<Scenes>> _instances;  ///< Oldest first.
  static inline Ref<Scenes> onLoading;                ///< Only one loads at a time.
  static inline float lastTimeLoad = 0;               ///< When the last load ended (game ms).

  std::string sceneName;
  Bounds bounds;                         ///< An empty box means everywhere.
  int priority = 0;                      ///< 0..98, the lowest first. Any other only loads on request.
  bool canDefferedLoadInEditor = false;  ///< It waits until no ordinary scene is needed.
  bool loadOnlyIfReadGame = false;
  bool disableInEditor = false;
  bool isLoaded = false;  ///< Or it does not exist.
  int loadVal = 0;        ///< Progress (%).

  /// Once a frame: starts the most urgent load.
  static void CheckOnLoad();
  static bool nowBusy() { return static_cast<bool>(onLoading); }
  /// Whether the scene is loaded; otherwise it is started, unless another is loading.
  static bool needLoad(std::string_view byName);

  bool isNeedLoad() const;
  int getPriorityOnLoad() const { return isNeedLoad() ? priority : kNeverPriority; }
  void Load();
  /// For developers, from a `GuiPass`: a line with the progress of this scene's load, while that runs.
  void DrawProgress() const;

  void WhenCreated() override;
  void WhenDisabled() override;
  void WhenDestroyed() override { std::erase(_instances, this); }

 private:
  static bool DeferredOnesMustWait();
  Routine LoadInternal();

  static inline float curY = 0;  ///< Of the next progress line (pixels from the top).
};

}  // namespace kestro
