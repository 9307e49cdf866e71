#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/world/packages/LinkResource.h"

namespace kestro {

/// A model package, shared by its holders: a template whose root has a `LinkResource` for each mesh and material.
class LinkResourceFile : public Component {
 public:
  using Callback = std::function<void(LinkResourceFile&)>;

  /// Developers' buttons that drop unused packages and assets.
  class ShowGUI : public Component {
   public:
    static inline Ref<ShowGUI> me;

    void WhenCreated() override { me = this; }
    void GuiPass() override;
  };

  static inline std::vector<Ref<LinkResourceFile>> arr;

  std::string res_name;
  std::vector<Ref<LinkResource>> links;  ///< Empty for a package that does not exist.
  bool isLoaded = false;
  Ref<SceneObject> loaded;
  int ref_count = 0;

  /// Takes a hold of the package. The callback runs once it has loaded, which may be at once.
  static void LoadFile(std::string_view resName, Callback callback);
  /// Gives one hold back.
  static void Unload(std::string_view resName);
  /// Drops every package that nobody holds.
  static void UnloadUnused();

  /// The `Mesh` or `Material` of the first entry with this identifier and, unless that is empty, this name.
  template <class T>
  std::shared_ptr<T> GetResource(std::string_view guid, std::string_view name = {}) const {
    const LinkResource* link = FindLink(guid, name);
    const auto* asset = link ? std::get_if<std::shared_ptr<T>>(&link->resource) : nullptr;
    return asset ? *asset : nullptr;
  }

  void WhenCreated() override { arr.push_back(this); }
  void WhenStarted() override { StartRoutine(Load()); }
  void WhenDestroyed() override { std::erase(arr, this); }

 private:
  static LinkResourceFile* Find(std::string_view resName);
  static int UnusedCount();
  static void UnloadUnusedIfNeed();
  const LinkResource* FindLink(std::string_view guid, std::string_view name) const;
  Routine Load();
  void UnloadResource();

  std::vector<Callback> call_back;  ///< The requests that wait for the load.
};

}  // namespace kestro
