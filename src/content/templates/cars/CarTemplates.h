#pragma once

namespace kestro {

class SceneObject;

/// Registers, for each of `bake::CarDesigns`, the actor "Actors/Cars/<name>", its engine "Engines/<name>" and its model
/// package "Cars/<name>".
void RegisterCars();

/// Adds the table of likely paints to the scene "Misc".
void AddCarColors(SceneObject& scene);

}  // namespace kestro
