#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Object templates by resource path. Each is built when it is first asked for.
namespace kestro::templates {

/// Fills `root`, an empty template named after the last piece of the path.
using Builder = std::function<void(SceneObject& root)>;

void Register(std::string path, Builder builder);
bool IsRegistered(std::string_view path);
/// Nothing for an unknown path, or when the builder fails, which is logged.
Ref<SceneObject> Find(std::string_view path);
/// For a template that must exist: throws otherwise.
SceneObject& Require(std::string_view path);
/// Frees a built template; the next request builds it again.
void Release(std::string_view path);
/// The registered paths that start with `prefix`, sorted.
std::vector<std::string> Paths(std::string_view prefix = {});
/// Forgets every path.
void Clear();

}  // namespace kestro::templates
