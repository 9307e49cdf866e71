#pragma once

#include <string>
#include <string_view>

namespace kestro {

class SceneObject;

namespace bake {
struct ObjectType;
}

/// Gives a type of the map its look, collider, range and behaviour.
void BuildCityObject(SceneObject& root, const bake::ObjectType& type);

/// The effect of a prop of that surface that breaks: splinters of its own colour, and sparks only from metal.
std::string PropDustTemplate(std::string_view surface);
void BuildPropDust(SceneObject& root, std::string_view surface);

}  // namespace kestro
