#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/math/Geometry.h"

namespace kestro {

class Model;
class SceneObject;

/// Makes `root`, an empty template, the physical ragdoll that fits every person.
void BuildRagDoll(SceneObject& root);

/// For each piece of the ragdoll, the box of a person's skin and clothes around it at rest, in its bone's frame: what a
/// ragdoll item's `girth` takes. A round piece's box is that of a capsule; a foot's holds the template's too.
PerBone<Bounds> BodyGirth(const Model& model);

}  // namespace kestro
