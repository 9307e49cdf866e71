/*
 * Stages the island once and photographs it from fixed viewpoints for numbered image files. Stage
 * hands the Photographer the ground and then the scenery, each mesh split by material and added
 * before it is placed. BakeViews takes the pictures in parallel, which works because the scene no
 * longer changes by then.
 */
#include "content/bake/city/views/Views.h"

#include "content/bake/city/ground/Ground.h"
#include "content/bake/city/models/Catalogue.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/city/views/Photographer.h"
#include "content/bake/toolkit/Output.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

constexpr Daylight kMorning{
    {0.55f, 0.5f, -0.65f}, {0.62f, 0.52f, 0.36f}, {0.55f, 0.6f, 0.72f}, Color::Hex(0x2f74d0), Color::Hex(0xcfe2f0)};
constexpr Daylight kEvening{
    {-0.6f, 0.3f, -0.7f}, {0.78f, 0.52f, 0.24f}, {0.5f, 0.52f, 0.68f}, Color::Hex(0x3c68b8), Color::Hex(0xf4d4b4)};
// The sun stands about 3 degrees up, and the last value turns the night lights fully on; the other
// two leave it at 0.
constexpr Daylight kDusk{{-1, 0.06f, 0.1f},    {0.5f, 0.22f, 0.06f}, {0.22f, 0.24f, 0.38f},
                         Color::Hex(0x101a48), Color::Hex(0xa86478), 1};

// The order numbers the files: the first becomes View1.png.
constexpr Viewpoint kViewpoints[] = {
    {{548, 34, -330}, {300, 62, 0}, 46, kMorning},
    {{-330, 62, -1110}, {-40, 22, -640}, 36, kEvening},
    {{552, 16, 250}, {300, 66, -10}, 52, kDusk},
};

void Stage(Photographer& photographer) {
  const Scenery& scenery = Scenery::Island();
  const TileSet ground = BuildGround(StreetPlan::Island(), scenery);
  for (const auto& [index, tile] : ground.Tiles()) {
    // Surfaces from kShade on are left out.
    for (size_t surface = 0; surface < static_cast<size_t>(Surface::kShade); ++surface) {
      const MaterialSpec material = SurfaceMaterialSpec(static_cast<Surface>(surface));
      photographer.Place(photographer.AddMesh(tile[surface], material), {}, kInfinity);
    }
  }
  // Keyed by address, so placements have to point at the very objects that ObjectTypes() lists. A
  // type without a build function gets no meshes, and its placements add nothing.
  std::map<const ObjectType*, std::vector<int>> meshes;
  for (const ObjectType& type : ObjectTypes()) {
    if (!type.build) continue;
    MeshBuilder mesh = type.build();
    for (const MaterialSpec& material : MaterialsOf(mesh)) {
      // Triangles name their material by its index in the mesh, so the name is turned back into
      // one.
      const int index = static_cast<int>(std::ranges::find(mesh.materials, material.name) - mesh.materials.begin());
      MeshBuilder part = mesh.Extract([&](const Triangle& triangle) { return triangle.material == index; });
      meshes[&type].push_back(photographer.AddMesh(std::move(part), material));
    }
  }
  // With no frame rate to keep, things can be seen from much further.
  constexpr float kRangeFactor = 4;
  for (const auto& [type, position, euler, scale] : scenery.placements) {
    for (const int mesh : meshes[type])
      photographer.Place(mesh, Mat4::Compose(position, Quat::FromEuler(euler), scale), type->Range() * kRangeFactor);
  }
}

}  // namespace

void BakeViews(const Textures& textures, const Output& output) {
  Photographer photographer(textures);
  Stage(photographer);
  ForEachInParallel(std::size(kViewpoints), [&](int index) {
    output.WriteImage(Format("Loading/View{}.png", index + 1), photographer.Take(kViewpoints[index], 1440, 810));
  });
}

}  // namespace kestro::bake
