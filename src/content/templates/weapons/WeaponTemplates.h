#pragma once

namespace kestro {

class Radurido;
class SceneObject;

/// "Weapons/Hand", "Weapons/Gun", "Weapons/Uzi" and "Weapons/Ak47", and their effects.
void RegisterWeapons();
/// The bullets' manager and the guns that lie about the city. It tells the root and the characters' shared data,
/// which must be in the scene already, what weapons there are.
void AddWeaponServices(SceneObject& scene, Radurido& root);

}  // namespace kestro
