#pragma once

#include <string_view>

namespace kestro {

class SceneObject;

/// Every template in this folder is a weather preset, named by the rest of its path.
inline constexpr std::string_view kRenderSettingsFolder = "RenderSettings/";

/// Adds to the scene "Misc" the creation budget, the distance job, and the loaders of ground, map and bundles.
void AddWorldStreaming(SceneObject& scene);

}  // namespace kestro
