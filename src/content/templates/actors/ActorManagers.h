#pragma once

#include <string_view>

namespace kestro {

class SceneObject;

/// Every template registered under one of these folders is an actor of the car pool or of the human pool.
inline constexpr std::string_view kCarActorFolder = "Actors/Cars/";
inline constexpr std::string_view kHumanActorFolder = "Actors/Humans/";

/// The player camera, its source, and the camera that renders and hears.
void AddCameraRig(SceneObject& scene);
/// Both pools, and the lists that fill them.
void AddActorPools(SceneObject& scene);

}  // namespace kestro
