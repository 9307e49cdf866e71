#pragma once

namespace kestro {

class SceneObject;

/// Builds the game scene, "Misc": the root object, and around it the managers of every part of the game.
void BuildMiscScene(SceneObject& scene);

}  // namespace kestro
