#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/actors/ControlArray.h"

namespace kestro {

/// Loads packages of assets by identifier.
// TODO(world): the packages; until then none is registered.
class DownloadAssetBundle : public Component {
 public:
  struct Bundle {
    template <class T>
    Ref<T> FindByType() const {
      return {};
    }
  };
  /// Is given null for an identifier that is not registered.
  using CallBackLoaded = std::function<void(Bundle*)>;

  static void DownloadByGUID(std::string_view /*objGUID*/, const CallBackLoaded& loadedCallBack) {
    loadedCallBack(nullptr);
  }
  static inline Ref<DownloadAssetBundle> me;
  std::vector<ControlArray::ItemPtr> cars, players;
};

}  // namespace kestro
