#pragma once

#include <string_view>

namespace kestro {

class SceneObject;

namespace bake {
struct ObjectType;
}

/// Gives a type of the map its look, collider, range and behaviour.
void BuildCityObject(SceneObject& root, const bake::ObjectType& type);

/// The effect of a prop that breaks.
inline constexpr std::string_view kPropDustTemplate = "Effects/PropDust";
void BuildPropDust(SceneObject& root);

}  // namespace kestro
