/*
 * Maps resource paths to builders and caches the template that each builder makes. `Find` does the
 * building on first request, and `Require` goes through it; `Release` empties the cache for one
 * path but keeps its builder.
 */
#include "engine/scene/Templates.h"

#include <map>

namespace kestro::templates {
namespace {

struct Entry {
  Builder builder;
  Ref<SceneObject> built;
  bool failed = false;  ///< Reported once, and not tried again.
};

std::map<std::string, Entry, std::less<>>& Entries() {
  static std::map<std::string, Entry, std::less<>> entries;
  return entries;
}

}  // namespace

// Replaces the whole entry, so registering a known path again also forgets its cached template and
// its failure.
void Register(std::string path, Builder builder) { Entries()[std::move(path)] = {std::move(builder)}; }

bool IsRegistered(std::string_view path) { return Entries().contains(path); }

Ref<SceneObject> Find(std::string_view path) {
  const auto place = Entries().find(path);
  if (place == Entries().end()) return {};
  Entry& entry = place->second;
  // After a release both are unset and the template is built anew; after a failure nothing is
  // returned and the builder stays untouched. Map entries do not move, so `entry` stays valid if
  // the builder registers or finds other paths.
  if (entry.built || entry.failed) return entry.built;
  // Known before it is filled, so that two templates may refer to each other.
  entry.built = SceneObject::CreateTemplate(std::string(path.substr(path.rfind('/') + 1)));
  entry.failed = !Guarded(Format("Building the template \"{}\"", path), [&] { entry.builder(*entry.built); });
  if (entry.failed) entry.built->DestroyNow();
  return entry.built;
}

SceneObject& Require(std::string_view path) {
  if (SceneObject* found = Find(path)) return *found;
  throw std::runtime_error(Format("There is no template \"{}\"", path));
}

void Release(std::string_view path) {
  const auto place = Entries().find(path);
  if (place != Entries().end() && place->second.built) place->second.built->DestroyNow();
}

std::vector<std::string> Paths(std::string_view prefix) {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : Entries()) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

void Clear() { Entries().clear(); }

}  // namespace kestro::templates
