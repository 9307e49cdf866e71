#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class Control;
class LinkResourceFile;
class MeshLoadFromResources;

/// On a car's or a character's model: fills its placeholders from the model's package, under the creation budget.
/// Disabling it empties them again: always on a character, and on a car when memory is short.
class MeshesLoader : public Component {
 public:
  /// The folders of the cars' packages and of the characters'.
  static constexpr std::string_view kCarPackages = "Cars/", kCharacterPackages = "Characters/";

  std::string res_name;  ///< The package's name, without its folder.

  Transient<bool> wasLoaded = false;  ///< It holds the package, which may still be on its way.
  Ref<Control> control;
  Transient<Ref<LinkResourceFile>> link_file;
  Transient<int> inited_child_count = 0;  ///< Placeholders filled so far.

  std::string useDir() const;
  std::string useResName() const { return useDir() + res_name; }
  bool isAllInited() const { return gathered_ && inited_child_count >= std::ssize(childs); }

  /// Asks for the meshes, unless it has already.
  void LoadIt();
  /// Fills the next placeholder, and tells the actor after the last.
  void InitOneChild();

  void WhenCreated() override { FindActor(); }
  void WhenDisabled() override;
  void WhenDestroyed() override { ReleasePackage(); }

 private:
  void FindActor();
  void ReleasePackage();

  std::vector<Ref<MeshLoadFromResources>> childs;
  bool gathered_ = false;
  bool isHuman = false;
  bool is_car_ = false;
  int release_count_ = 0;  ///< A package that was asked for before the latest release is ignored when it arrives.
};

}  // namespace kestro
