#pragma once

namespace kestro {

class SceneObject;
struct PersonInfo;

/// Makes `root`, an empty template, a complete human actor.
void BuildHumanActor(SceneObject& root, const PersonInfo& person);

}  // namespace kestro
