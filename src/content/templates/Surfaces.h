#pragma once

#include <string_view>

#include "engine/physics/SurfaceMaterial.h"

namespace kestro {

/// The one material of that name, for colliders and for the `PhysicMaterialData` that describes it. The island uses
/// "Asphalt", "Paving" (all stone, and walls), "Grass", "Sand" and "Metal".
SurfaceMaterialPtr SurfaceNamed(std::string_view name);

}  // namespace kestro
