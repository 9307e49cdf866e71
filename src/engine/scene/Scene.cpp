/*
 * Named builders fill a template holder, and Enter then turns the holder's children into roots
 * marked with a fresh scene id. LoadNow does both at once, while the other loads queue a request
 * that AdvanceLoads works off in order, once a frame. The catalogue behind it all keeps the
 * builders, the queue and the loaded scenes, and searches by scene name go through those ids to
 * the roots in the ObjectStore.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/scene/ObjectStore.h"
#include "engine/scene/SceneLoads.h"
#include "engine/scene/Templates.h"

namespace kestro::scene {
namespace {

struct Request {
  std::string name;
  LoadMode mode;
  bool in_one_frame;
  std::shared_ptr<Loading> state = std::make_shared<Loading>();
  Ref<SceneObject> holder;  ///< The built scene, waiting to enter.
};

// The id tells apart two additive loads of one name. Ids start at 1, so neither kNoScene nor the
// initial current scene 0 matches a loaded scene.
struct LoadedScene {
  std::string name;
  int id;
};

struct Catalogue {
  std::map<std::string, Builder, std::less<>> builders;
  std::deque<Request> requests;
  std::vector<LoadedScene> loaded;
  std::string current_name;
  int last_id = 0;
};

Catalogue& TheCatalogue() {
  static Catalogue catalogue;
  return catalogue;
}

Ref<SceneObject> Build(std::string_view name) {
  const auto entry = TheCatalogue().builders.find(name);
  if (entry == TheCatalogue().builders.end()) {
    LogError("There is no scene \"{}\"", name);
    return {};
  }
  SceneObject& holder = SceneObject::CreateTemplate(std::string(name));
  if (Guarded(Format("Building the scene \"{}\"", name), [&] { entry->second(holder); })) return holder;
  // A builder that failed may have left the holder half filled, so it goes with all it contains.
  holder.DestroyNow();
  return {};
}

/// Goes round again for whatever the last callbacks create, though not for ever.
void DestroyRoots(bool templates, bool spare_kept) {
  constexpr int kMostRounds = 16;
  for (int round = 0; round < kMostRounds; ++round) {
    std::vector<Ref<SceneObject>> roots = ObjectStore::Get().Roots(templates);
    std::erase_if(roots,
                  [&](auto& root) { return spare_kept && ObjectStore::SceneOf(*root) == ObjectStore::kNoScene; });
    if (roots.empty()) return;
    for (const Ref<SceneObject>& root : roots) {
      // Destroying an earlier root may have destroyed this one too.
      if (root) root->DestroyNow();
    }
  }
}

void Enter(SceneObject& holder, LoadMode mode) {
  Catalogue& catalogue = TheCatalogue();
  const LoadedScene entering{holder.Name(), ++catalogue.last_id};
  if (mode == LoadMode::kAlone) {
    // The holder is still a template here, so this leaves it alone. The old scene stays current
    // until its roots are gone; what their last callbacks create joins it and falls to the next
    // round.
    DestroyRoots(/*templates=*/false, /*spare_kept=*/true);
    catalogue.loaded.clear();
    catalogue.current_name = entering.name;
    ObjectStore::Get().current_scene = entering.id;
  }
  // An additive load leaves current_scene as it was, so roots created later still join the scene
  // that was loaded alone.
  catalogue.loaded.push_back(entering);
  ObjectStore::Get().EnterScene(holder, entering.id);
}

void Announce(auto callback) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component) component->RunGuarded([&] { callback(*component); });
  }
}

}  // namespace

void Register(std::string name, Builder builder) { TheCatalogue().builders[std::move(name)] = std::move(builder); }

bool IsRegistered(std::string_view name) { return TheCatalogue().builders.contains(name); }

void LoadNow(std::string_view name, LoadMode mode) {
  if (const Ref<SceneObject> holder = Build(name)) Enter(*holder, mode);
}

void Load(std::string_view name, LoadMode mode) { TheCatalogue().requests.push_back({std::string(name), mode, true}); }

std::shared_ptr<const Loading> LoadOverFrames(std::string_view name, LoadMode mode) {
  TheCatalogue().requests.push_back({std::string(name), mode, false});
  return TheCatalogue().requests.back().state;
}

void AdvanceLoads() {
  constexpr float kProgressWhenBuilt = 0.9f;
  std::deque<Request>& requests = TheCatalogue().requests;
  // Counting up front leaves requests made by callbacks during this pass for the next frame.
  for (size_t due = requests.size(); due > 0; --due) {
    if (Request& next = requests.front(); !next.holder) {
      next.holder = Build(next.name);
      next.state->progress = kProgressWhenBuilt;
      // The built request stays at the front and holds up those behind it. With A loading over
      // frames and B in one frame, the first frame builds A, and the second lets A enter, then
      // builds B and lets it enter. A failed build falls through and is reported as done.
      if (next.holder && !next.in_one_frame) return;
    }
    // Taken off the queue before entering, because callbacks may add requests to it.
    const Request request = std::move(requests.front());
    requests.pop_front();
    if (request.holder) Enter(*request.holder, request.mode);
    *request.state = {1, true};
  }
}

void Unload(std::string_view name) {
  // The roots must be looked up before the scene is forgotten, as RootsOf matches them through the
  // loaded list. They live until the frame's end, though RootsOf no longer returns them.
  for (const Ref<SceneObject>& root : RootsOf(name)) root->Destroy();
  std::erase_if(TheCatalogue().loaded, [&](const LoadedScene& scene) { return scene.name == name; });
}

const std::string& CurrentName() { return TheCatalogue().current_name; }

std::vector<Ref<SceneObject>> Roots() { return ObjectStore::Get().Roots(/*templates=*/false); }

std::vector<Ref<SceneObject>> RootsOf(std::string_view scene_name) {
  std::vector<Ref<SceneObject>> roots = Roots();
  std::erase_if(roots, [&](const Ref<SceneObject>& root) {
    return std::ranges::none_of(TheCatalogue().loaded, [&](const LoadedScene& scene) {
      return scene.name == scene_name && scene.id == ObjectStore::SceneOf(*root);
    });
  });
  return roots;
}

Ref<SceneObject> FindObject(std::string_view name) {
  Ref<SceneObject> found;
  for (const Ref<SceneObject>& root : Roots()) {
    root->Visit(Inactive::kSkip, [&](SceneObject& object) {
      // The walk does not stop at a match, so the test of found keeps the first one.
      if (!found && object.IsActiveInScene() && object.Name() == name) found = object;
    });
  }
  return found;
}

void AnnounceFocus(bool focused) {
  Announce([&](Component& component) { component.WhenFocusChanged(focused); });
}

void AnnounceQuit() {
  Announce([](Component& component) { component.WhenQuitting(); });
}

void DestroyEverything() {
  // Live objects go first, so their last callbacks still find the templates in place.
  DestroyRoots(/*templates=*/false, /*spare_kept=*/false);
  DestroyRoots(/*templates=*/true, /*spare_kept=*/false);
  ObjectStore::Get().EndFrame();
  templates::Clear();
  TheCatalogue() = {};
}

int ObjectCount() { return ObjectStore::Get().Count(); }

}  // namespace kestro::scene
