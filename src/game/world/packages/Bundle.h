#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace kestro {

namespace assets {
class Request;
}

/// A set of templates that are loaded together, after those that they depend on. Its file is "KBND", a 32-bit count
/// and that many template paths, the main one first. Its assets are only to be read inside the callback.
struct Bundle {
  /// Never given null. The bundle has no assets when it is unknown or failed to load.
  using CallBackLoaded = std::function<void(Bundle*)>;

  std::string fname;  ///< Its path in the bundle folder.
  std::string fileGUID;
  Ref<SceneObject> mainAsset;
  std::vector<Ref<SceneObject>> allAssets;    ///< Empty when it comes from the link table.
  std::vector<Bundle*> dependecies;           ///< Without cycles.
  std::vector<CallBackLoaded> loadDelegates;  ///< The waiting requests.
  bool wasLoaded = false;                     ///< The file is open, or failed to open.
  bool wasInited = false;                     ///< The assets are loaded.

  /// The main asset, else the first that there is.
  Ref<SceneObject> FirstObject() const;
  /// On the root of the first asset that has one.
  template <class T>
  Ref<T> FindByType() const {
    if (allAssets.empty()) return mainAsset ? mainAsset->Get<T>() : nullptr;
    for (const Ref<SceneObject>& asset : allAssets) {
      if (asset && asset->Get<T>()) return asset->Get<T>();
    }
    return {};
  }
  template <class T>
  Ref<SceneObject> FindObjectByType() const {
    const Ref<T> found = FindByType<T>();
    return found ? &found->Object() : nullptr;
  }

  /// Directly or not; also true of the bundle itself.
  bool Needs(const Bundle& other) const;
  /// Each pushes its stage on, and says whether that is done. The second answers the requests and closes the file.
  bool UpLoad();
  bool UpInit(bool callFromParent);
  void SetObjFromLinks(SceneObject* object);
  void AnswerRequests();

 private:
  void Open();
  bool LoadAssets();
  void DeInitLoadingResources();

  std::optional<std::vector<std::string>> bundle;  ///< The open file's template paths.
  std::shared_ptr<assets::Request> loadingAsync;
  std::optional<std::vector<std::shared_ptr<assets::Request>>> initAsync;
  float startLoadTime = 0, startInitTime = 0;  ///< Wall-clock ms.
};

}  // namespace kestro
