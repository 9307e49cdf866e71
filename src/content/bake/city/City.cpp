#include "content/bake/city/City.h"

#include "content/bake/city/MapWriter.h"
#include "content/bake/city/ground/Ground.h"
#include "content/bake/city/models/Catalogue.h"
#include "content/bake/city/models/Signs.h"
#include "content/bake/city/scenery/Scenery.h"
#include "content/bake/city/views/Views.h"
#include "content/bake/toolkit/MeshTools.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/traffic/SpawnPlaces.h"
#include "engine/platform/BinaryWriter.h"

namespace kestro::bake {
namespace {

/// Snaps the object across its longest side, a little off the middle.
void AddPieces(ModelFile& model, MeshBuilder mesh) {
  const Bounds bounds = mesh.GetBounds();
  const bool is_tall = bounds.Size().y > bounds.Size().x;
  const Vec3 normal = is_tall ? Vec3{0.15f, 1, 0} : Vec3{1, 0.3f, 0};
  MeshBuilder other = SplitSolid(mesh, Plane::Through(Lerp(bounds.min, bounds.max, 0.42f), normal.Normalized()));
  for (MeshBuilder* piece : {&mesh, &other}) {
    const Vec3 centre = piece->GetBounds().Center();
    model.AddMesh("Piece", piece->Move(-centre), ModelFile::kNoParent, centre);
  }
}

/// A disc of lamplight, brightest in the middle; flat, until it is turned.
MeshBuilder GlowDisc(float radius, float strength, int sides) {
  const Color light = palette::kLamplight.Shaded(strength);
  MeshBuilder disc = Lathe(std::array{Vec2{radius, 0}, Vec2{}}, sides);
  disc.Paint([&](const Vertex& vertex) { return light.WithAlpha(vertex.position == Vec3::kZero); });
  return disc;
}

/// The pool that a lamp with this bulb casts on the ground.
MeshBuilder PoolOf(Vec3 bulb, int sides) { return GlowDisc(3.5f + bulb.y, 0.6f, sides); }

/// What a lamp shows at night: a halo, and a pool on the ground where its light is no longer drawn.
MeshBuilder GlowOf(Vec3 bulb) {
  MeshBuilder glow;
  glow.Add(PoolOf(bulb, 10), bulb.WithY(0.05f));
  for (const float yaw : {0.f, 90.f}) glow.Add(GlowDisc(1.3f, 0.45f, 6), bulb, Quat::FromEuler(90, yaw, 0));
  return glow.UseMaterial("Glow");
}

/// Every lamp's pool in one coarse mesh, for the eye beyond the lamps' own range: from the air at night the streets
/// are drawn in light. It fades in where the lamps themselves go.
MeshBuilder LampsFromAfar(const Scenery& scenery) {
  // The pool rises a little, or the ground's coarse depth would swallow it far away.
  constexpr float kPoolLift = 0.25f;
  constexpr int kSides = 6;
  MeshBuilder lamps;
  for (const auto& [type, position, euler, scale] : scenery.placements) {
    if (type->kind != ObjectType::Kind::kLamp) continue;
    const Quat turn = Quat::FromEuler(euler);
    lamps.Add(PoolOf(type->light, kSides), position + turn * Scale(type->light.WithY(kPoolLift), scale), turn, scale);
  }
  return std::move(lamps.UseMaterial(std::string(kLampsFromAfarMaterial)));
}

ModelFile ModelOf(const ObjectType& type) {
  const MeshBuilder mesh = type.build();
  ModelFile model;
  model.materials = MaterialsOf(mesh);
  model.AddMesh("Whole", mesh);
  if (type.Breaks()) AddPieces(model, mesh);
  if (type.hit) model.AddMesh("Hit", type.hit().UseMaterial(model.materials.front().name));
  if (type.leaves) model.AddMesh("Leaves", type.leaves().UseMaterial(model.materials.front().name));
  if (type.kind == ObjectType::Kind::kLamp) {
    model.materials.push_back({.name = "Glow", .shader = "NightLight", .floats = {{"_Pool", 1}}});
    model.AddMesh("Glow", GlowOf(type.light));
  }
  return model;
}

/// The record of a flat decal whose picture lies just above the instance's origin.
Bytes FlatDecalRecord() {
  constexpr float kMaxAngle = 80, kAboveGround = 0.009f;
  constexpr uint8_t kOpaque = 255, kDrawOrder = 120;
  BinaryWriter record;
  record.Write<float>(kMaxAngle);
  record.Write<float>(kAboveGround);
  record.Write<int32_t>(0);  // The layers it was projected on.
  record.Write<uint8_t>(kOpaque);
  record.Write<bool>(false);  // No spline.
  record.Write<uint8_t>(kDrawOrder);
  record.Write<bool>(true);  // Flat, this far down:
  record.Write<float>(-kAboveGround);
  return record.Data();
}

void AddScenery(MapWriter& map) {
  const auto is_decal = [](const ObjectType& type) { return type.kind == ObjectType::Kind::kDecal; };
  for (const ObjectType& type : ObjectTypes()) {
    map.AddType(type.name, {is_decal(type), type.solid != ObjectType::Solid::kNone, type.FaceValues()});
  }
  const Bytes decal_record = FlatDecalRecord();
  for (const auto& [type, position, euler, scale] : Scenery::Island().placements) {
    map.Add(type->name, {position, scale, euler, is_decal(*type) ? decal_record : Bytes{}});
  }
}

ModelFile ModelOf(const TileSet::Tile& tile) {
  ModelFile model;
  for (size_t surface = 0; surface < tile.size(); ++surface) {
    if (tile[surface].triangles.empty()) continue;
    MeshBuilder mesh = tile[surface];
    // The faces of the lowest layer name no material.
    mesh.materials[0] = SurfaceMaterialSpec(static_cast<Surface>(surface)).name;
    for (int layer = 0; layer < kGroundLayers; ++layer) {
      const MaterialSpec material = SurfaceMaterialSpec(static_cast<Surface>(surface), layer);
      if (std::ranges::find(mesh.materials, material.name) != mesh.materials.end()) model.materials.push_back(material);
    }
    std::string name = mesh.materials[0];
    model.AddMesh(std::move(name), std::move(mesh));
  }
  return model;
}

}  // namespace

MapWriter ComposeMap() {
  MapWriter map;
  // Whoever else has things to place adds a line here.
  AddScenery(map);
  AddSpawnPlaces(map);
  return map;
}

void BakeCityTextures(const Output& output) {
  std::array<Textures, std::size(kFacades)> sheets;
  ForEachInParallel(std::size(kFacades), [&](int index) { PaintFacade(kFacades[index], sheets[index]); });
  Textures textures;
  for (Textures& sheet : sheets) textures.merge(sheet);
  for (const auto paint : {PaintSigns, PaintDecals, PaintSurfaces, PaintLeaves}) paint(textures);
  ForEachInParallel(static_cast<int>(textures.size()), [&](int index) {
    const auto& [path, picture] = *std::next(textures.begin(), index);
    output.WriteImage(path, picture);
  });
  BakeViews(textures, output);
}

void BakeCityModels(const Output& output) {
  for (const ObjectType& type : ObjectTypes()) {
    if (type.build) output.WriteModel(type.ModelPath(), ModelOf(type));
  }
}

void BakeCityGround(const Output& output) {
  const StreetPlan& plan = StreetPlan::Island();
  const TileSet ground = BuildGround(plan, Scenery::Island());
  for (const auto& [index, tile] : ground.Tiles())
    output.WriteModel(TileModelPath(index.first, index.second), ModelOf(tile));
  ModelFile far = BuildFarGround(plan);
  // The nearest lamps are seen from 210 m.
  far.materials.push_back(
      {.name = std::string(kLampsFromAfarMaterial), .shader = "NightLight", .floats = {{"_FadeIn", 200}}});
  far.AddMesh(std::string(kLampsFromAfarNode), LampsFromAfar(Scenery::Island()));
  output.WriteModel(kFarGroundPath, far);
  output.WriteModel(kSeaPath, BuildSea(plan));
}

void BakeCityMap(const Output& output) {
  for (const auto& [path, bytes] : ComposeMap().Encode()) output.WriteBytes(path, bytes);
  output.WriteImage(kMapPicturePath, PaintMap(StreetPlan::Island(), Scenery::Island()));
}

}  // namespace kestro::bake
