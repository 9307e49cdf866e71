#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/BoundEvent.h"
#include "engine/scene/SceneObject.h"

/// The live objects as a whole: searching them, and loading and unloading named scenes.
namespace kestro::scene {

/// Fills `holder`, a template, whose children then enter the scene together as its roots.
using Builder = std::function<void(SceneObject& holder)>;

enum class LoadMode { kAlone, kAdditive };

/// A scene on its way in.
struct Loading {
  float progress = 0;  ///< 0..1.
  bool done = false;
};

void Register(std::string name, Builder builder);
bool IsRegistered(std::string_view name);
/// Loads at once, so with `kAlone` it is for start-up and tests, not for a callback. An unknown name is logged.
void LoadNow(std::string_view name, LoadMode mode = LoadMode::kAlone);
/// Loads at the start of the next frame.
void Load(std::string_view name, LoadMode mode = LoadMode::kAlone);
/// Builds the scene in one frame and lets it enter in a later one.
std::shared_ptr<const Loading> LoadOverFrames(std::string_view name, LoadMode mode);
/// Destroys a scene's roots at the end of the frame.
void Unload(std::string_view name);
/// The scene last loaded alone.
const std::string& CurrentName();

/// Oldest first.
std::vector<Ref<SceneObject>> Roots();
std::vector<Ref<SceneObject>> RootsOf(std::string_view scene_name);
/// The first active object of this name.
Ref<SceneObject> FindObject(std::string_view name);

/// Both searches walk the whole scene: keep the result.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::kSkip) {
  for (const Ref<SceneObject>& root : Roots()) {
    if (!root->IsActive() && inactive == Inactive::kSkip) continue;
    if (Ref<T> found = root->GetBelow<T>(inactive)) return found;
  }
  return {};
}
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::kSkip) {
  std::vector<Ref<T>> all;
  for (const Ref<SceneObject>& root : Roots()) {
    if (!root->IsActive() && inactive == Inactive::kSkip) continue;
    for (Ref<T>& found : root->GetAllBelow<T>(inactive)) all.push_back(found);
  }
  return all;
}

void AnnounceFocus(bool focused);
void AnnounceQuit();
/// Destroys every live object, then every template, and forgets what was registered.
void DestroyEverything();
/// Objects that exist, templates included.
int ObjectCount();

}  // namespace kestro::scene
