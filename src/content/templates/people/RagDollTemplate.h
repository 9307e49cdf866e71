#pragma once

namespace kestro {

class SceneObject;

/// Makes `root`, an empty template, the physical ragdoll that fits every person.
void BuildRagDoll(SceneObject& root);

}  // namespace kestro
