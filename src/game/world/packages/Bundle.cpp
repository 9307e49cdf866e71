/*
 * Loads a bundle in two stages that the caller repeats until they return true. UpLoad reads the
 * bundle's file, which lists template paths, and UpInit loads those templates and answers the
 * waiting requests. Both stages take the dependencies first. When the outermost UpInit is done, it
 * closes the bundle and its dependencies again, so the callbacks are where the assets can be
 * picked up.
 */
#include "game/world/packages/Bundle.h"

#include <algorithm>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/platform/BinaryReader.h"
#include "game/core/time/nTime.h"
#include "game/world/packages/DownloadAssetBundle.h"

namespace kestro {
namespace {

std::string FileOf(const Bundle& record) { return std::string(DownloadAssetBundle::pathToSreamAssets) + record.fname; }

float SecondsSince(float start_ms) { return (nTime::Ms() - start_ms) / 1000; }

// Expects the signature, a count and that many strings. A wrong signature or a file that ends
// early gives no list at all, not a partial one.
std::optional<std::vector<std::string>> ReadTemplatePaths(const Bytes& file) try {
  constexpr std::string_view kSignature = "KBND";
  BinaryReader reader(file);
  if (AsText(reader.ReadBytes(kSignature.size())) != kSignature) return {};
  std::vector<std::string> paths(reader.ReadCount());
  for (std::string& path : paths) path = reader.ReadString();
  return paths;
} catch (const EndOfData&) {
  return {};
}

}  // namespace

Ref<SceneObject> Bundle::FirstObject() const {
  if (mainAsset) return mainAsset;
  for (const Ref<SceneObject>& asset : allAssets) {
    if (asset) return asset;
  }
  return {};
}

// Walks the dependencies with a list of open ends and a set of those reached, so one that is
// shared is expanded once. The bundle itself is in the set from the start and therefore counts as
// needed.
bool Bundle::Needs(const Bundle& other) const {
  std::unordered_set<const Bundle*> reached = {this};
  for (std::vector<const Bundle*> open = {this}; !open.empty();) {
    const Bundle* next = open.back();
    open.pop_back();
    for (const Bundle* dependency : next->dependecies) {
      if (reached.insert(dependency).second) open.push_back(dependency);
    }
  }
  return reached.contains(&other);
}

// The check stops at the first dependency that is not open yet, so they are opened one after
// another.
bool Bundle::UpLoad() {
  // Even when this one is open: a dependency that it shares is closed with whichever bundle finishes first.
  if (!std::ranges::all_of(dependecies, &Bundle::UpLoad)) return false;
  if (wasLoaded) return true;
  if (!loadingAsync) {
    LogInfo("Start load bundle {} guid {} usePath:{}", fname, fileGUID, FileOf(*this));
    loadingAsync = assets::RequestBytes(FileOf(*this));
    startLoadTime = nTime::Ms();
  }
  if (loadingAsync->IsDone()) Open();
  return wasLoaded;
}

void Bundle::Open() {
  DownloadAssetBundle::me->loadTime += SecondsSince(startLoadTime);
  if (const auto file = std::exchange(loadingAsync, nullptr)->GetBytes()) bundle = ReadTemplatePaths(*file);
  if (!bundle) LogError("Failed to load AssetBundle : {}", FileOf(*this));
  // Set after a failure too. UpInit then skips the assets and still answers, with whatever
  // mainAsset holds.
  wasLoaded = true;
}

bool Bundle::UpInit(bool callFromParent) {
  // Answers requests that were added after the bundle had finished.
  if (wasInited) {
    AnswerRequests();
    return true;
  }
  if (!std::ranges::all_of(dependecies, [](Bundle* dependency) { return dependency->UpInit(true); })) return false;
  if (!wasLoaded || (bundle && !LoadAssets())) return false;
  wasInited = true;
  // The answers come before the closing, which clears mainAsset and allAssets.
  AnswerRequests();
  // A dependency stays open here; the bundle that asked for it closes it when it is done itself.
  if (!callFromParent) DeInitLoadingResources();
  return true;
}

bool Bundle::LoadAssets() {
  if (!initAsync) {
    LogInfo("INIT all objects {}", fname);
    startInitTime = nTime::Ms();
    initAsync.emplace();
    // All templates are requested together in file order, so the first path supplies mainAsset.
    for (const std::string& path : *bundle) initAsync->push_back(assets::RequestTemplate(path));
  }
  if (!std::ranges::all_of(*initAsync, &assets::Request::IsDone)) return false;
  DownloadAssetBundle::me->initTime += SecondsSince(startInitTime);
  for (const auto& request : *initAsync) allAssets.push_back(request->GetTemplate());
  if (!allAssets.empty()) mainAsset = allAssets.front();
  initAsync.reset();
  return true;
}

void Bundle::DeInitLoadingResources() {
  // Without a path list there is nothing to close, so a bundle filled by SetObjFromLinks alone
  // keeps its object.
  if (!bundle) return;
  for (Bundle* dependency : dependecies) dependency->DeInitLoadingResources();
  bundle.reset();
  initAsync.reset();
  mainAsset = nullptr;
  allAssets.clear();
  wasLoaded = wasInited = false;
}

void Bundle::SetObjFromLinks(SceneObject* object) {
  mainAsset = object;
  wasLoaded = wasInited = true;
}

void Bundle::AnswerRequests() {
  // The list is taken out first, so a callback that adds a request does not disturb the loop; the
  // new one waits for the next UpInit.
  for (const CallBackLoaded& callback : std::exchange(loadDelegates, {})) {
    Guarded("Taking a bundle", [&] { callback(this); });
  }
}

}  // namespace kestro
