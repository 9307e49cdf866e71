#pragma once

namespace kestro {

class SceneObject;

namespace bake {
struct ObjectType;
}

/// Gives a type of the map its look, collider, range and behaviour.
void BuildCityObject(SceneObject& root, const bake::ObjectType& type);

}  // namespace kestro
