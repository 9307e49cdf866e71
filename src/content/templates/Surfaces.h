#pragma once

#include <string_view>

#include "engine/physics/SurfaceMaterial.h"

namespace kestro {

class SceneObject;

/// The one material of that name, for colliders and for the `PhysicMaterialData` that describes it. The island uses
/// "Asphalt", "Paving" (all stone, and walls), "Grass" (hedges too), "Sand", "Metal", "Wood", "Plastic" (cones) and
/// "Rubber" (stacked tyres); cars have "Glass".
SurfaceMaterialPtr SurfaceNamed(std::string_view name);

/// The effects of tyres and bullets on each surface.
void RegisterSurfaces();
/// Adds the `PhysicMaterialData` of each.
void AddSurfaces(SceneObject& scene);

}  // namespace kestro
