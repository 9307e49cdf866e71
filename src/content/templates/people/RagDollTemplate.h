#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/math/Geometry.h"

namespace kestro {

class Model;
class SceneObject;

/// Makes `root`, an empty template, the physical ragdoll that fits every person.
void BuildRagDoll(SceneObject& root);

/// For each piece of the ragdoll's trunk and for its head, the box of a person's skin around it at rest, in its bone's
/// frame: what a ragdoll item's `girth` takes. Empty for the limbs.
PerBone<Bounds> BodyGirth(const Model& model);

}  // namespace kestro
