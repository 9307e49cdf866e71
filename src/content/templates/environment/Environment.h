#pragma once

namespace kestro {

class SceneObject;

/// The weather, the sea, and what draws impostors, decals and tyre marks.
void AddEnvironment(SceneObject& scene);

}  // namespace kestro
