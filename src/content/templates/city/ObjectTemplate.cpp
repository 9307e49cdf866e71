#include "content/templates/city/ObjectTemplate.h"

#include <map>
#include <numeric>

#include "content/bake/city/ObjectTypes.h"
#include "content/bake/toolkit/Palette.h"
#include "content/templates/Surfaces.h"
#include "content/templates/effects/Effects.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Sprite.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/core/physics/Layers.h"
#include "game/startup/settings/Quality.h"
#include "game/weapons/props/Destruction.h"
#include "game/weapons/props/KinematicToDynamic.h"
#include "game/world/decals/DecalData.h"
#include "game/world/distance/Distance.h"
#include "game/world/distance/DistanceView.h"
#include "game/world/environment/DayNight.h"
#include "game/world/environment/MoveUpDown.h"
#include "game/world/environment/TreeMatFix.h"

namespace kestro {
namespace {

using bake::ObjectType;
using Kind = ObjectType::Kind;
using Solid = ObjectType::Solid;

Collider* AddCollider(SceneObject& root, const ObjectType& type, const Model& model) {
  // On a slope, part of a building lies below its origin.
  const float depth = type.kind == Kind::kBuilding ? 3 : 0;
  const Vec3 centre = Vec3::kUp * ((type.size.y - depth) / 2);
  switch (type.solid) {
    case Solid::kBox:
      return &root.Add<BoxCollider>(type.size + Vec3::kUp * depth, centre);
    case Solid::kPost: {
      // Its round foot lies in the ground, so that the post is as wide at the ground as above it.
      const float radius = (type.post_width > 0 ? type.post_width : type.size.x) / 2;
      return &root.Add<CapsuleCollider>(radius, type.size.y + radius, Vec3::kUp * ((type.size.y - radius) / 2));
    }
    case Solid::kMesh: {
      const Model::Node* hit = model.FindNode("Hit");
      return &root.Add<MeshCollider>((hit ? *hit : model.RequireNode("Whole")).mesh);
    }
    case Solid::kNone:
      break;
  }
  return nullptr;
}

/// Shop windows and glazed doors take glass's marks, not the stone's of the building's own box, which they stand just
/// before.
void AddShopGlass(SceneObject& root, const ObjectType& type) {
  for (const Bounds& pane : type.shop_glass) {
    SceneObject& glass = root.AddChild("ShopGlass");
    glass.SetLayer(root.Layer());
    glass.Add<BoxCollider>(pane.Size(), pane.Center()).SetSurface(SurfaceNamed("Glass"));
  }
}

/// Balconies, oriels, canopies and the rims of roofs stop shots and the camera as the walls behind them do.
void AddJutting(SceneObject& root, const ObjectType& type, std::string_view surface) {
  for (const Bounds& part : type.jutting) {
    SceneObject& jutting = root.AddChild("Jutting");
    jutting.SetLayer(root.Layer());
    jutting.Add<BoxCollider>(part.Size(), part.Center()).SetSurface(SurfaceNamed(surface));
  }
}

/// Only the camera meets an awning, or a parasol's canopy: shots and heads pass under or through the cloth, but a
/// camera looking down on him from under a row of them would otherwise stand inside one, and the picture would be its
/// stripes.
void AddAwnings(SceneObject& root, const ObjectType& type) {
  constexpr float kThickness = 0.1f;  // (m)
  for (const bake::Awning& awning : type.awnings) {
    const float reach = awning.out.Length();
    SceneObject& cloth = root.AddChild("Awning", awning.hinge, Quat::Looking(awning.out));
    cloth.SetLayer(layers::kAwnings);
    cloth.Add<BoxCollider>(Vec3{2 * awning.half_width, kThickness, reach}, Vec3::kForward * (reach / 2));
    if (awning.hem <= 0) continue;
    SceneObject& hem = root.AddChild("Hem", awning.hinge + awning.out + Vec3::kDown * (awning.hem / 2), {});
    hem.SetLayer(layers::kAwnings);
    hem.Add<BoxCollider>(Vec3{2 * awning.half_width, awning.hem, kThickness});
  }
}

void AddLeaves(SceneObject& root, const Model& model) {
  const Model::Node* leaves = model.FindNode("Leaves");
  if (!leaves) return;
  // Leaves that come down lower than a car's chase view can stand between it and the car, as a bush or a hedge does.
  constexpr float kCrownAbove = 2;  // (m)
  SceneObject& crown = root.AddChild("Leaves");
  crown.SetLayer(leaves->mesh->LocalBounds().min.y < kCrownAbove ? layers::kShrubs : layers::kFoliage);
  crown.Add<MeshCollider>(leaves->mesh, MeshCollider::Form::kConvex);
}

void AddDistance(SceneObject& root, const ObjectType& type) {
  Distance& distance = root.Add<Distance>();
  distance.distances = type.FaceValues();
  distance.lod_0 = root.GetAllBelow<MeshRenderer>();
  // The impostor atlas has no room for the small things.
  distance.imposterType = type.kind == Kind::kBuilding ? Distance::ImposterType::Use : Distance::ImposterType::NotUse;
}

/// A child, because the map moves the pooled root from place to place.
SceneObject& AddBobbingHull(SceneObject& root) {
  SceneObject& hull = root.AddChild("Hull");
  hull.Add<MoveUpDown>().curve = Curve::Smooth({{0, -0.12f}, {1.9f, 0.12f}, {4, -0.12f}});
  return hull;
}

void AddLamplight(SceneObject& root, const ObjectType& type, const Model& model) {
  constexpr float kShownWithin = 70;  // (m)
  // Near, the lamp's own light draws its pool, in the colour of what it falls on, so that the road under it reads as
  // lit asphalt; farther out, a pool of added colour stands in for it. It shines down, and so lights the walls beside
  // it less than the ground.
  constexpr float kBrightness = 2.5f, kCone = 150;  // (degrees)
  model.AddNodeTo(root, "Glow").Get<MeshRenderer>()->shadows = ShadowCasting::kOff;
  const Vec3 place = type.light + Vec3::kDown * 0.4f;
  const Quat down = Quat::Looking(Vec3::kDown, Vec3::kForward);
  SceneObject& bulb = root.AddChild("Light", place, down);
  SceneObject& stand_in = root.AddChild("StandIn", place, down);
  for (SceneObject* lamp : {&bulb, &stand_in}) {
    Light& light = lamp->Add<Light>(LightType::kSpot);
    light.color = bake::palette::kLamplight;
    light.intensity = kBrightness;
    light.spot_angle = kCone;
    light.range = 6 + 1.4f * type.light.y;
  }
  // The forward path has no room for the lamp's own light, which lights the ground's pool and the walls beside it as
  // each is drawn; the stand-in brightens them in the finished picture instead.
  DistanceViewLight& view = bulb.Add<DistanceViewLight>();
  DistanceViewStandIn& stand_in_view = stand_in.Add<DistanceViewStandIn>();
  view.dist = stand_in_view.dist = kShownWithin;
  DayNight& night = bulb.Add<DayNight>();
  night.nightLight = &view;
  night.nightStandIn = &stand_in_view;
}

/// Trees and loose furniture thin out below the object density of a PC's fastest preset. What forms a line or has a
/// use, like fences, signs and lamps, always stands.
void AddDensityBand(SceneObject& root, const ObjectType& type) {
  constexpr int kAllShownFrom = 70;
  constexpr float kFenceLength = 4;
  const bool loose = (type.kind == Kind::kBreakable || type.kind == Kind::kLoose) && type.solid == Solid::kBox &&
                     type.size.x < kFenceLength;
  if (loose || type.kind == Kind::kTree) root.Add<Quality>().to = kAllShownFrom;
}

/// The parts of a mesh that touch no other part, as a post, its arm and the lamp at its end.
std::vector<MeshData> SeparateParts(const MeshData& mesh) {
  // Faces that meet at a corner share its place, though not always its vertex.
  std::map<std::array<int, 3>, uint32_t> places;
  std::vector<uint32_t> place_of(mesh.positions.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i] * 1000;
    const std::array<int, 3> key{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                                 static_cast<int>(std::lround(p.z))};
    place_of[i] = places.try_emplace(key, static_cast<uint32_t>(places.size())).first->second;
  }
  std::vector<uint32_t> joined(places.size());
  std::iota(joined.begin(), joined.end(), 0);
  const auto root = [&](uint32_t place) {
    while (joined[place] != place) place = joined[place] = joined[joined[place]];
    return place;
  };
  for (const std::vector<uint32_t>& triangles : mesh.submeshes) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const uint32_t first = root(place_of[triangles[i]]);
      for (const size_t corner : {i + 1, i + 2}) joined[root(place_of[triangles[corner]])] = first;
    }
  }
  std::map<uint32_t, MeshData> parts;
  std::vector<uint32_t> index_in_part(mesh.positions.size(), UINT32_MAX);
  for (const std::vector<uint32_t>& triangles : mesh.submeshes) {
    for (const uint32_t vertex : triangles) {
      MeshData& part = parts[root(place_of[vertex])];
      if (part.submeshes.empty()) part.submeshes.emplace_back();
      if (index_in_part[vertex] == UINT32_MAX) {
        index_in_part[vertex] = static_cast<uint32_t>(part.positions.size());
        part.positions.push_back(mesh.positions[vertex]);
      }
      part.submeshes[0].push_back(index_in_part[vertex]);
    }
  }
  std::vector<MeshData> separate;
  for (auto& [unused, part] : parts) separate.push_back(std::move(part));
  return separate;
}

void MakeBreakable(SceneObject& root, const ObjectType& type, const Model& model) {
  // A runner's shoulder is about 85, a car at walking pace 400.
  constexpr float kFlimsy = 120, kSturdy = 400;
  constexpr float kDebrisMass = 12;
  Destruction& destruction = root.Add<Destruction>();
  destruction.maxImpulce = type.size.y > 3 ? kSturdy : kFlimsy;
  destruction.Particles = templates::Require(PropDustTemplate(type.Surface())).Get<ParticleSystem>();

  // Debris is passed through by wheels and the camera; but the leaves of a broken hedge are still leaves, which the
  // camera keeps out of as it does out of a whole one's.
  const bool leafy = model.FindNode("Leaves") != nullptr;
  SceneObject& broken = root.AddChild("Broken");
  broken.SetLayer(layers::kWheelsIgnore);
  broken.SetActive(false);
  destruction.DestroedObject = &broken;
  for (const Model::Node& node : model.nodes) {
    if (node.name != "Piece") continue;
    SceneObject& piece = broken.AddChild(node.name, node.position);
    piece.Add<MeshRenderer>(node.mesh, node.materials);
    // Each part in its own shape, not the piece in the box around it: the top of a lamp post or a signal is a post
    // with an arm, and would otherwise lie on the air beside the arm, or a lantern on the air beside its hat.
    for (MeshData& shape : SeparateParts(node.mesh->Geometry())) {
      Bounds bounds = Bounds::Empty();
      for (const Vec3 point : shape.positions) bounds.Include(point);
      SceneObject& part = piece.AddChild("Part");
      part.SetLayer(piece.Layer());
      // A board, a lens or a pane has no inside to hull: it is held by a thin slab.
      constexpr float kThinnest = 0.02f;
      const Vec3 size = bounds.Size();
      if (std::min({size.x, size.y, size.z}) < kThinnest) {
        part.Add<BoxCollider>(Max(size, Vec3::kOne * kThinnest), bounds.Center());
      } else {
        part.Add<MeshCollider>(Mesh::Create(std::move(shape)), MeshCollider::Form::kConvex);
      }
    }
    piece.Add<RigidBody>().SetMass(kDebrisMass);
    if (!leafy) continue;
    SceneObject& leaves = piece.AddChild("Leaves");
    leaves.SetLayer(layers::kShrubs);
    leaves.Add<BoxCollider>(node.mesh->LocalBounds().Size());
  }
}

/// Held fast until a knock, a shot or a blast sets it free, whole. What is loose is as light as a street cone.
void MakeLoose(SceneObject& root, const ObjectType& type) {
  constexpr float kMass = 4;
  constexpr float kFootShare = 0.3f;  // Of its height: the weighted foot keeps it low, so it rocks before it falls.
  root.Add<RigidBody>(RigidBody::Properties{
      .mass = kMass, .center_of_mass = Vec3::kUp * (type.size.y * kFootShare), .kinematic = true});
  KinematicToDynamic& loose = root.Add<KinematicToDynamic>();
  loose.Particles = templates::Require(PropDustTemplate(type.Surface())).Get<ParticleSystem>();
}

}  // namespace

void BuildCityObject(SceneObject& root, const ObjectType& type) {
  if (type.kind == Kind::kDecal) {
    const auto picture = assets::LoadTexture(type.DecalTexturePath());
    if (picture) picture->SetSampling({.wrap = TextureWrap::kClamp});
    DecalData& decal = root.Add<DecalData>();
    decal.texture = Sprite::FromTexture(picture);
    decal.specular = 0;
    return;
  }
  const Model& model = assets::RequireModel(type.ModelPath());
  const Model::Node& whole = model.RequireNode("Whole");
  root.SetLayer(type.GivesWay() ? layers::kDefault : layers::kStatic);
  SceneObject& body = type.kind == Kind::kBoat ? AddBobbingHull(root) : root;
  body.Add<MeshRenderer>(whole.mesh, whole.materials);
  if (Collider* collider = AddCollider(root, type, model)) collider->SetSurface(SurfaceNamed(type.Surface()));
  AddShopGlass(root, type);
  AddJutting(root, type, type.Surface());
  AddAwnings(root, type);
  AddLeaves(root, model);
  if (type.kind == Kind::kLamp) AddLamplight(root, type, model);
  if (type.kind == Kind::kTree) root.Add<TreeMatFix>();
  AddDistance(root, type);
  AddDensityBand(root, type);
  if (type.Breaks()) MakeBreakable(root, type, model);
  if (type.kind == Kind::kLoose) MakeLoose(root, type);
}

std::string PropDustTemplate(std::string_view surface) { return "Effects/PropDust/" + std::string(surface); }

void BuildPropDust(SceneObject& root, std::string_view surface) {
  namespace palette = bake::palette;
  const Color splinters = surface == "Grass"     ? palette::kLeaf
                          : surface == "Wood"    ? palette::kWood
                          : surface == "Asphalt" ? palette::kAsphalt
                          : surface == "Plastic" ? palette::kOrange
                          : surface == "Rubber"  ? palette::kRubber
                                                 : palette::kConcrete;
  AddBurst(root, splinters, 10);
  if (surface == "Metal") AddSparks(root.AddChild("Sparks"), 8).spread = 180;
}

}  // namespace kestro
