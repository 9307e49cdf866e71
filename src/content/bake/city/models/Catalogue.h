#pragma once

#include <vector>

#include "content/bake/city/ObjectTypes.h"
#include "content/bake/toolkit/MeshBuilder.h"

// The families of object types. Each lists its types beside the functions that model them.
namespace kestro::bake {

class Output;

using Catalogue = std::vector<ObjectType>;

void AddTownHouses(Catalogue& catalogue);
void AddTowers(Catalogue& catalogue);
void AddHouses(Catalogue& catalogue);
void AddHarbourObjects(Catalogue& catalogue);
void AddLandmarks(Catalogue& catalogue);
void AddPlants(Catalogue& catalogue);
void AddStreetFurniture(Catalogue& catalogue);
void AddDecals(Catalogue& catalogue);

void PaintDecals(const Output& output);

}  // namespace kestro::bake
