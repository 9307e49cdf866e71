/*
 * Defines the kinds of ground in one table and derives the rest from its rows. `RegisterSurfaces`
 * registers three templates for each row, for tyres, shots and bullet holes; `AddSurfaces` then
 * builds a `PhysicMaterialData` for each row that requires those templates by path, so
 * registration has to come first. Colliders and that data meet through `SurfaceNamed`, which hands
 * out one shared material for each name.
 */
#include "content/templates/Surfaces.h"

#include <map>

#include "content/bake/effects/Sprites.h"
#include "content/bake/sound/SurfaceSounds.h"
#include "content/templates/effects/Effects.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"

namespace kestro {
namespace {

namespace sprites = bake::sprites;

/// What a bullet knocks out of a surface.
enum class Splinters { kChips, kSparks };

/// One kind of ground.
struct Surface {
  std::string_view name;
  float grip;  ///< Cars are tuned for 0.8.
  // Also selects the tread mark over the skid mark, a wider track, and dust under the feet.
  bool loose;  ///< A tyre marks it and stirs it up even without sliding.
  Color dust;
  Color track;  ///< What a tyre leaves.
  Splinters splinters;
  // Read only for `kChips`, so a row with `kSparks` can leave it empty, as metal does.
  Color chips;
  std::string_view hole;
  float hole_size;  ///< (m)
};

constexpr Color kRubber = Color::Hex(0x101012, 0.85f), kTyreSmoke = Color::Hex(0xf0f0f2, 0.17f);
// Has to match a name in `kSurfaces`, or no footing is marked as the default.
constexpr std::string_view kDefaultFooting = "Paving";

using enum Splinters;
// clang-format off
constexpr Surface kSurfaces[] = {
    {"Asphalt", 0.8f, false, kTyreSmoke, kRubber, kChips, Color::Hex(0x55565a), sprites::kBulletHole, 0.2f},
    {"Paving", 0.8f, false, kTyreSmoke, kRubber, kChips, Color::Hex(0xc8beb0), sprites::kBulletHole, 0.2f},
    {"Grass", 0.58f, true, Color::Hex(0xb0a474, 0.25f), Color::Hex(0x3a3016, 0.75f), kChips, Color::Hex(0x5f8a38), sprites::kBulletHole, 0.24f},
    {"Sand", 0.5f, true, Color::Hex(0xfff0cc, 0.45f), Color::Hex(0x8a7048, 0.8f), kChips, Color::Hex(0xd8c090), sprites::kBulletHole, 0.22f},
    {"Metal", 0.7f, false, kTyreSmoke, kRubber, kSparks, {}, sprites::kBulletHole, 0.12f},
    {"Wood", 0.75f, false, kTyreSmoke, kRubber, kChips, Color::Hex(0xb0824f), sprites::kBulletHole, 0.15f},
    {"Glass", 0.6f, false, kTyreSmoke, kRubber, kChips, Color::Hex(0xd8f0ff), sprites::kGlassHole, 0.2f},
    {"Plastic", 0.6f, false, kTyreSmoke, kRubber, kChips, Color::Hex(0xee8130), sprites::kBulletHole, 0.1f},
    {"Rubber", 0.95f, false, kTyreSmoke, kRubber, kChips, Color::Hex(0x2a2b2e), sprites::kBulletHole, 0.1f},
};
// clang-format on

std::string PathOf(const Surface& surface, std::string_view part) {
  // Registration and lookup both build their paths here; the tyre effect on grass is
  // "Surfaces/Grass/Tyre".
  return Format("Surfaces/{}/{}", surface.name, part);
}

void BuildTyreEffect(SceneObject& root, const Surface& surface) {
  ParticleSystem& dust = MakeSteady(AddCloud(root, surface.dust, 0, {0.55f, 0.8f}, 3.2f), 36);
  dust.lifetime = {0.7f, 1.4f};
  dust.speed = {1.2f, 2.6f};
  dust.spread = 55;
  dust.radius = 0.15f;
  if (surface.loose) {
    // The wheel scales the particles' opacity by its slip, which is tiny for a tyre that only pulls.
    constexpr float kEagerness = 6;
    // The dust's own opacity moves to the material, and the particles start at 6 instead. For
    // grass, a slip of 0.1 then gives 0.1 * 6 * 0.25 = 0.15, where it would have been 0.025.
    dust.material->SetMainColor(Color::kWhite.WithAlpha(std::exchange(dust.start_color.a, kEagerness)));
  }
  AudioSource& tyre = AddLoop(root, bake::surface_sounds::Tyre(surface.name), 45);
  tyre.min_distance = 7;
  tyre.SetVolume(0.6f);  // Four wheels that slide together start their loops together, and so add up fully.
}

void BuildShotEffect(SceneObject& root, const Surface& surface) {
  // Sparks replace both the chips and the puff; the sound at the end is common to both cases.
  if (surface.splinters == kSparks) {
    AddSparks(root, 10).direction = Vec3::kUp;
  } else {
    AddChips(root, surface.chips, 7, {0.02f, 0.05f});
    ParticleSystem& puff = AddCloud(root.AddChild("Puff"), surface.chips.WithAlpha(0.55f), 4, {0.12f, 0.22f}, 3.5f);
    puff.lifetime = {0.3f, 0.7f};
    puff.speed = {0.4f, 2.6f};
  }
  AddSound(root, bake::surface_sounds::Shot(surface.name), 35, 0.6f);
}

void BuildHole(SceneObject& root, const Surface& surface) {
  const std::shared_ptr<Mesh>& square = PhysicMaterialData::meshForDecal();
  // Dividing by the mesh's own width makes the hole `hole_size` metres wide whatever the mesh
  // measures: a mesh 0.5 m wide would be scaled by 0.4 for a hole of 0.2 m.
  root.SetLocalScale(Vec3::kOne * (surface.hole_size / square->LocalBounds().Size().x));
  root.Add<MeshRenderer>(square, Material::Create("UnlitTransparent", Color::kWhite, assets::LoadTexture(surface.hole)))
      .shadows = ShadowCasting::kOff;
}

PhysicMaterialData::Foot AddFootsteps(SceneObject& object, const Surface& surface) {
  PhysicMaterialData::Foot foot{.isDefault = surface.name == kDefaultFooting};
  foot.sounds = {AddSound(object.AddChild("Step"), bake::surface_sounds::Step(surface.name), 22)};
  // Hard ground gives a sound alone and leaves `particles` unset.
  if (!surface.loose) return foot;
  foot.particles = AddCloud(object.AddChild("Dust"), surface.dust, 0, {0.2f, 0.3f}, 2.5f);
  foot.particles->lifetime = {0.4f, 0.7f};
  foot.particles->speed = {0.2f, 0.5f};
  return foot;
}

void AddSurface(SceneObject& object, const Surface& surface) {
  auto& data = object.Add<PhysicMaterialData>();
  // The same object that colliders get for this name, so a contact can be matched to this data.
  data.mat = SurfaceNamed(surface.name);
  data.wheel = {.Friction = Curve::Constant(surface.grip),
                .SledAllTimePaint = surface.loose,
                .SledMat = Material::Create("MarkDiffuse", surface.track,
                                            assets::LoadTexture(surface.loose ? sprites::kTread : sprites::kSkidMark)),
                .SledAddWidth = surface.loose ? 0.3f : 0.1f,
                .particlesAndSound = templates::Require(PathOf(surface, "Tyre"))};
  data.foot = AddFootsteps(object, surface);
  data.shotParticles = templates::Require(PathOf(surface, "Shot"));
  data.decalOnShot = templates::Require(PathOf(surface, "Hole"));
}

}  // namespace

SurfaceMaterialPtr SurfaceNamed(std::string_view name) {
  static std::map<std::string, SurfaceMaterialPtr> surfaces;
  // Indexing the map inserts a null pointer for a new name, which the next line fills in; later
  // calls return the same object. Names are not checked against `kSurfaces`, so one that is not in
  // the table yields a material that no `PhysicMaterialData` made here describes.
  SurfaceMaterialPtr& surface = surfaces[std::string(name)];
  if (!surface) surface = std::make_shared<SurfaceMaterial>(SurfaceMaterial{std::string(name)});
  return surface;
}

void RegisterSurfaces() {
  for (const Surface& surface : kSurfaces) {
    // The builders may run after this loop has ended. Their captured reference stays valid because
    // it refers to an element of `kSurfaces`, which lives as long as the program.
    templates::Register(PathOf(surface, "Tyre"), [&surface](SceneObject& root) { BuildTyreEffect(root, surface); });
    templates::Register(PathOf(surface, "Shot"), [&surface](SceneObject& root) { BuildShotEffect(root, surface); });
    templates::Register(PathOf(surface, "Hole"), [&surface](SceneObject& root) { BuildHole(root, surface); });
  }
}

void AddSurfaces(SceneObject& scene) {
  SceneObject& holder = scene.AddChild("Surfaces");
  for (const Surface& surface : kSurfaces) AddSurface(holder.AddChild(std::string(surface.name)), surface);
}

}  // namespace kestro
