#pragma once

namespace kestro {

class Radurido;
class SceneObject;

/// The templates of the map's spawn points.
void RegisterSpawnPlaces();

/// What fills the streets and empties them again, and the baker of navigation meshes.
void AddTrafficManagers(SceneObject& scene, Radurido& root);

}  // namespace kestro
