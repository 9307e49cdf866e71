#pragma once

namespace kestro {

class CarControl;
class CarEngine;
class Radurido;
class SceneObject;
namespace bake {
struct CarDesign;
}

/// Gives a finished car template what it sounds like and what it is made of: its horn, and the surfaces of its body
/// and its hit meshes.
void AddCarEffects(CarControl& car, const bake::CarDesign& design);
/// Gives an engine template its sound.
void AddEngineSound(CarEngine& engine, const bake::CarDesign& design);
/// Horns, door sounds and the effects of wrecking a car.
void RegisterCarEffects();
/// Adds what all cars share: `CarData`, the sounds of crashes, and the explosions and breaking glass of `root`.
void AddCarServices(SceneObject& scene, Radurido& root);

}  // namespace kestro
