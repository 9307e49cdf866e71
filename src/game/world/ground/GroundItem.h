#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"

namespace kestro {

namespace assets {
class Request;
}
class GroundLoader;
class SceneObject;

/// One tile of the ground: a copy of the template "Ground/x <column> z <row>", which carries its own world position.
class GroundItem {
 public:
  Ref<GroundLoader> ground;
  int x, z;
  bool isLoaded = false;  ///< With or without an object: the sea has no tiles.
  Ref<SceneObject> Instanciated;
  bool canHide = false;  ///< It was out of range in the last step.
  bool isVisibled = true;

  GroundItem(GroundLoader& loader, int column, int row);

  static std::string PathOf(int column, int row);

  /// Starts the load, or takes the tile once it has arrived. Unless forced, it waits for other tiles' loads.
  void LoadIfNeed(bool ForceLoad);
  bool isBisyLoading() const;
  void SetObject(const SceneObject* asset);
  /// Follows `canHide`.
  void UpdateVisible();
  /// Destroys the tile; it loads again when it is back in range.
  void Clear();

 private:
  static inline int unloadCount = 0;  ///< Tiles destroyed since memory was last cleaned up.

  std::shared_ptr<assets::Request> loading;
};

}  // namespace kestro
