/*
 * Gathers the catalogue of types and answers what the bakers ask of it: how far a type is seen,
 * which materials its mesh needs, and which type bears a name. The catalogue is built once, on
 * first use, and lives until the program ends, so spans and references into it stay valid.
 */
#include "content/bake/city/ObjectTypes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/bake/city/ground/Surfaces.h"
#include "content/bake/city/models/Catalogue.h"
#include "content/bake/city/models/Signs.h"

namespace kestro::bake {

namespace {

// A face value of 1 is seen from this far (m), and range grows with the value's square root.
constexpr float kRangeOfUnitFace = 100;

}  // namespace

std::array<float, 6> ObjectType::FaceValues() const {
  if (kind == Kind::kDecal) return {0.7f, 0.7f, 0.5f, 0.5f, 0.5f, 0.5f};
  // A building is seen by the faces it really has, so that from above its roof carries it as far as its walls do.
  if (kind == Kind::kBuilding) {
    // A building 20 m wide, 30 m high and 10 m deep has a roof of 200, sides of 300 and a front of
    // 600, so Range() gives about 2450 m.
    const float roof = size.x * size.z, side = size.z * size.y, front = size.x * size.y;
    return {roof, roof, side, side, front, front};
  }
  std::array<float, 6> faces;
  // Range() undoes this: 250 m becomes 6.25 here, and 100 times its root is 250 again.
  faces.fill(Square(range / kRangeOfUnitFace));
  return faces;
}

float ObjectType::Range() const { return kRangeOfUnitFace * std::sqrt(std::ranges::max(FaceValues())); }

std::span<const ObjectType> ObjectTypes() {
  static const Catalogue types = [] {
    Catalogue catalogue;
    for (const auto add : {AddTownHouses, AddTowers, AddHouses, AddHarbourObjects, AddLandmarks, AddPlants,
                           AddStreetFurniture, AddDecals}) {
      add(catalogue);
    }
    return catalogue;
  }();
  return types;
}

std::vector<MaterialSpec> MaterialsOf(const MeshBuilder& mesh) {
  const auto spec = [](const std::string& name) {
    for (const Facade facade : kFacades) {
      if (FacadeMaterial(facade).name == name) return FacadeMaterial(facade);
    }
    if (name == PoolWaterMaterial().name) return PoolWaterMaterial();
    if (name == LeavesMaterial().name) return LeavesMaterial();
    // Boulders are of the rocky shore's stone.
    if (name == SurfaceMaterialSpec(Surface::kRock).name) return SurfaceMaterialSpec(Surface::kRock);
    return name == SignMaterial().name ? SignMaterial() : MaterialSpec{.name = name};
  };
  std::vector<MaterialSpec> specs;
  // A material that no triangle wears is left out; the others keep the mesh's order.
  for (int index = 0; index < std::ssize(mesh.materials); ++index) {
    if (std::ranges::any_of(mesh.triangles, [&](const auto& triangle) { return triangle.material == index; }))
      specs.push_back(spec(mesh.materials[index]));
  }
  return specs;
}

const ObjectType& TypeNamed(std::string_view name) {
  const auto types = ObjectTypes();
  const auto found = std::ranges::find(types, name, &ObjectType::name);
  if (found == types.end()) throw std::invalid_argument("No object type is named " + std::string(name));
  return *found;
}

}  // namespace kestro::bake
