#pragma once

#include <vector>

#include "content/bake/city/ObjectTypes.h"
#include "content/bake/city/Textures.h"
#include "content/bake/toolkit/ModelFile.h"

// The families of object types. Each lists its types beside the functions that model them.
namespace kestro::bake {

using Catalogue = std::vector<ObjectType>;

void AddTownHouses(Catalogue& catalogue);
void AddTowers(Catalogue& catalogue);
void AddHouses(Catalogue& catalogue);
void AddHarbourObjects(Catalogue& catalogue);
void AddLandmarks(Catalogue& catalogue);
void AddPlants(Catalogue& catalogue);
void AddStreetFurniture(Catalogue& catalogue);
void AddDecals(Catalogue& catalogue);

/// The materials that an object type's faces name, in the order of the mesh's list.
std::vector<MaterialSpec> MaterialsOf(const MeshBuilder& mesh);
MaterialSpec PoolWaterMaterial();
/// The picture of leaves that shrubs and hedges are dressed in, over their vertex colours.
MaterialSpec LeavesMaterial();
void PaintLeaves(Textures& textures);
/// A tub of cast stone planted with a shrub and flowers, which the streets share with the gardens' leaves.
MeshBuilder Planter();
void PaintDecals(Textures& textures);

}  // namespace kestro::bake
