#pragma once

namespace kestro {

class Radurido;
class SceneObject;

/// The HUD's templates, under "Ui/".
void RegisterHud();
/// Adds the HUD's root to the game's scene, and gives the main camera its effects. The guns lying about in the scene,
/// which the maps mark, are placed before it.
void AddHud(SceneObject& scene, Radurido& root);

}  // namespace kestro
