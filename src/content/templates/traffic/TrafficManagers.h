#pragma once

namespace kestro {

class SceneObject;

/// What fills the streets and empties them again, and the baker of navigation meshes.
void AddTrafficManagers(SceneObject& scene);

}  // namespace kestro
