/*
 * Builds the particle, light and sound templates of car damage and hands them to the game's data.
 * Helpers such as AddFlames and AddPlume add a system with a common look and return it, and the
 * builders then overwrite what differs. RegisterWreckEffects files each builder under a path from
 * PathOf, and LinkWreckEffects looks the templates up by those same paths, so registration has to
 * come first.
 */
#include "content/templates/cars/WreckEffects.h"

#include "content/bake/effects/Sprites.h"
#include "content/bake/sound/CarSounds.h"
#include "content/templates/effects/Effects.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/core/Radurido.h"
#include "game/vehicles/CarData.h"
#include "game/world/distance/DistanceView.h"
#include "game/world/environment/LightCurve.h"

namespace kestro {
namespace {

constexpr Color kSteam = Color::Hex(0xf2f2f2, 0.4f), kOilSmoke = Color::Hex(0x66666a, 0.55f);
constexpr Color kSoot = Color::Hex(0x343032, 0.75f), kTrim = Color::Hex(0x2c2c30);

std::string PathOf(std::string_view effect) { return Format("Effects/Cars/{}", effect); }

/// They shine by themselves, but cover what is behind them: added light alone would be lost against a bright day.
ParticleSystem& AddFlames(SceneObject& object, int count, ParticleSystem::Range size) {
  ParticleSystem& flames = AddBurst(object, Color::Hex(0xffe690), count);
  flames.material->SetMainTexture(assets::LoadTexture(bake::sprites::kFlame));
  flames.material->SetFloat("_Lit", 0);
  flames.sorting_order = 1;
  flames.size = size;
  flames.spin = {-120, 120};
  flames.end_tint = Color::Hex(0xd85a20);
  // A flame starts half opaque, is full at 12% of its life and fades to nothing at the end, so
  // that it never vanishes abruptly.
  flames.alpha_over_life = Curve::Linear({{0, 0.5f}, {0.12f, 1}, {0.55f, 0.8f}, {1, 0}});
  return flames;
}

// `size` is the upper limit, and the smallest glare is 80% of it: 2.4 gives 1.92 to 2.4.
ParticleSystem& AddGlare(SceneObject& object, int count, float size, float seconds) {
  ParticleSystem& glare = AddBurst(object, Color::Hex(0xffa040), count, ParticleLook::kGlow);
  glare.sorting_order = 2;
  glare.size = {size * 0.8f, size};
  glare.lifetime = {seconds, seconds};
  glare.speed = {};
  return glare;
}

// The burst count is 0 because MakeSteady supplies the particles at `rate`. Larger puffs live
// longer: size 0.5 gives 1.5 to 2 seconds, so at a rate of 11 about 19 are alive at once. Negative
// gravity makes them rise.
ParticleSystem& AddPlume(SceneObject& object, Color color, float rate, float size) {
  ParticleSystem& smoke = MakeSteady(AddCloud(object, color, 0, {size * 0.75f, size}, 4), rate);
  smoke.box = {0.6f, 0, 0.4f};
  smoke.lifetime = {2.2f * size + 0.4f, 3.2f * size + 0.4f};
  smoke.speed = {0.7f, 1.8f};
  smoke.spread = 35;
  smoke.drag = 1;
  smoke.gravity = -0.17f;
  return smoke;
}

/// A moving car runs over its own plume, so a wisp stays with the hood, where the driver can see it.
void BuildEngineSmoke(SceneObject& root, Color color, float rate, float size) {
  AddPlume(root, color, rate, size);
  ParticleSystem& wisp = AddPlume(root.AddChild("Wisp"), color, rate, size);
  wisp.follows_object = true;
  // Replaces the longer lives that AddPlume derives from the size, which keeps the wisp short and
  // close to the hood.
  wisp.lifetime = {0.6f, 0.9f};
  wisp.speed = {1.6f, 2.4f};
}

// Flames and glare are set to follow the burning object, while smoke and embers are not. Each
// system starts with a burst of 0 and gets its particles from a steady rate.
void BuildFire(SceneObject& root) {
  AddPlume(root.AddChild("Smoke", {0, 0.6f, 0}), kSoot, 10, 0.75f);
  ParticleSystem& flames = MakeSteady(AddFlames(root.AddChild("Flames", {0, 0.1f, 0}), 0, {0.45f, 0.8f}), 55);
  flames.follows_object = true;
  flames.box = {0.9f, 0, 0.6f};
  flames.lifetime = {0.35f, 0.7f};
  flames.speed = {0.3f, 1};
  flames.drag = 0;
  flames.gravity = -0.4f;
  flames.size_over_life = Curve::Smooth({{0, 0.6f}, {0.25f, 1}, {1, 0.25f}});

  ParticleSystem& glare = MakeSteady(AddGlare(root.AddChild("Glare", {0, 0.35f, 0}), 0, 2.4f, 0.3f), 9);
  glare.follows_object = true;
  // At 9 a second, each living 0.3 seconds, two or three glares overlap, so each one is kept
  // faint.
  glare.start_color.a = 0.25f;
  ParticleSystem& embers = MakeSteady(AddSparks(root.AddChild("Embers"), 0), 9);
  embers.direction = Vec3::kUp;
  embers.box = flames.box;
  embers.lifetime = {0.6f, 1.3f};
  embers.speed = {1, 3};
  embers.gravity = -0.6f;
  AudioSource& roar = AddLoop(root, bake::car_sounds::kFire, 40);
  roar.play_when_enabled = true;
  roar.SetVolume(0.9f);
}

/// `force` runs from 1, a scrape, to 3.
void BuildImpact(SceneObject& root, int force) {
  const auto scale = static_cast<float>(force);
  // The count grows with the square of the force: 7, 28, then 63 sparks. Further down, only the
  // upper ends of speed and lifetime are raised, so some sparks stay slow and brief at any force.
  ParticleSystem& sparks = AddSparks(root, 7 * force * force);
  sparks.direction = Vec3::kUp;
  sparks.spread = 110;
  sparks.radius = 0.12f * scale;
  sparks.speed.high += 2.5f * scale;
  sparks.lifetime.high += 0.12f * scale;
  // A scrape is sparks alone. The ranges below also count on a force of at least 2: at 1 the
  // dust's size would run backwards, from 0.4 to 0.3, and its lifetime from 0.5 to 0.45.
  if (force == 1) return;
  AddChips(root.AddChild("Trim"), kTrim, 6 * force, {0.04f, 0.05f * scale}).spread = 80;
  ParticleSystem& dust =
      AddCloud(root.AddChild("Dust"), Color::Hex(0xd8d2c8, 0.35f), 3 * force, {0.4f, 0.3f * scale}, 3);
  dust.spread = 100;
  dust.speed = {1, 1.6f * scale};
  dust.lifetime = {0.5f, 0.45f * scale};
  if (force == 3) AddSound(root, bake::car_sounds::kCrumple, 100, 0.6f);
}

void BuildShatter(SceneObject& root, int shards, float radius) {
  ParticleSystem& glass = AddChips(root, Color::Hex(0xd4f0ff, 0.9f), shards, {0.03f, 0.09f});
  glass.radius = radius;
  glass.spread = 100;
  glass.speed = {0.8f, 3.6f};
  AddSound(root, bake::car_sounds::kShatter, 60, 0.5f);
}

/// Lights the street for as long as the fireball lasts.
void AddFirelight(SceneObject& object, float range) {
  Light& light = object.Add<Light>();
  light.color = Color::Hex(0xff9a48);
  light.intensity = 3;
  light.range = range;
  object.Add<DistanceViewLight>().dist = 120;
  // The curve reaches 0 at 1.1, just before the fireball's longest life of 1.15 ends. Change the
  // two together.
  object.Add<LightCurve>().Range = Curve::Smooth({{0, 0.5f}, {0.12f, 1}, {0.6f, 0.6f}, {1.1f, 0}});
}

// `size` scales particle sizes, top speeds and the light's range, but not counts or lifetimes. At
// 1.5 the fireball's particles measure 1.8 to 3.3 and the light reaches 42, still with 44 flames.
void BuildExplosion(SceneObject& root, float size) {
  ParticleSystem& fireball = AddFlames(root, 44, {1.2f * size, 2.2f * size});
  fireball.radius = 0.9f;
  fireball.spread = 95;
  fireball.speed = {2 * size, 11 * size};
  fireball.lifetime = {0.5f, 1.15f};
  fireball.drag = 4.5f;
  fireball.gravity = -0.9f;
  fireball.size_over_life = Curve::Smooth({{0, 0.45f}, {0.2f, 1}, {1, 1.25f}});
  AddGlare(root.AddChild("Flash", Vec3::kUp * 2), 2, 7 * size, 0.35f);
  AddFirelight(root.AddChild("Light", Vec3::kUp * 2), 28 * size);

  ParticleSystem& smoke = AddCloud(root.AddChild("Smoke", Vec3::kUp), kSoot, 20, {1.8f * size, 2.6f * size}, 2.2f);
  smoke.radius = 1;
  smoke.spread = 85;
  smoke.speed = {2 * size, 8 * size};
  smoke.lifetime = {1.8f, 3.6f};
  smoke.gravity = -0.6f;

  // A dead car has no smoke of its own.
  ParticleSystem& smoulder = AddPlume(root.AddChild("Smoulder"), kOilSmoke, 6, 0.9f);
  // Undoes the steady looping that AddPlume sets up, so it must follow that call. Enabling the
  // object does not start this plume; once played, it gives about 42 puffs, 6 a second for 7
  // seconds, and ends.
  smoulder.looping = smoulder.plays_on_enable = false;
  smoulder.duration = 7;

  ParticleSystem& sparks = AddSparks(root.AddChild("Sparks"), 70);
  sparks.direction = Vec3::kUp;
  sparks.speed = {6, 20 * size};
  sparks.lifetime = {0.6f, 1.6f};
  sparks.size = {0.06f, 0.11f};
  sparks.drag = 1;
  ParticleSystem& debris = AddChips(root.AddChild("Debris"), kTrim, 26, {0.1f, 0.3f});
  debris.speed = {5, 12 * size};
  debris.lifetime = {1.2f, 2};
  AddSound(root, bake::car_sounds::kExplosion, 300, 0.6f);
}

}  // namespace

void RegisterWreckEffects() {
  const std::pair<std::string_view, templates::Builder> effects[] = {
      {"Scrape", [](SceneObject& root) { BuildImpact(root, 1); }},
      {"Bump", [](SceneObject& root) { BuildImpact(root, 2); }},
      {"Crash", [](SceneObject& root) { BuildImpact(root, 3); }},
      {"Steam", [](SceneObject& root) { BuildEngineSmoke(root, kSteam, 9, 0.35f); }},
      {"Smoke", [](SceneObject& root) { BuildEngineSmoke(root, kOilSmoke, 11, 0.5f); }},
      {"Fire", BuildFire},
      {"Pane", [](SceneObject& root) { BuildShatter(root, 40, 0.3f); }},
      {"Windscreen", [](SceneObject& root) { BuildShatter(root, 90, 0.55f); }},
      {"Explosion", [](SceneObject& root) { BuildExplosion(root, 1); }},
      {"BigExplosion", [](SceneObject& root) { BuildExplosion(root, 1.5f); }},
  };
  // The names in the table are repeated in LinkWreckEffects, so a renamed effect has to change in
  // both.
  for (const auto& [name, builder] : effects) templates::Register(PathOf(name), builder);
}

void LinkWreckEffects(CarData& data, Radurido& root) {
  const auto effect = [](std::string_view name) -> Ref<SceneObject> { return templates::Require(PathOf(name)); };
  // Ordered from the lightest impact to the heaviest, as the forces 1 to 3.
  data.impactParticles = {effect("Scrape"), effect("Bump"), effect("Crash")};
  data.percent_50 = effect("Steam");
  data.percent_30 = effect("Smoke");
  data.percent_15 = effect("Fire");
  // Get looks on the template's root, which is why BuildShatter and BuildExplosion put their main
  // burst there and not on a child.
  root.destruction.CrashCarWindows = {effect("Pane")->Get<ParticleSystem>(),
                                      effect("Windscreen")->Get<ParticleSystem>()};
  root.destruction.CarExplosionLow = effect("Explosion")->Get<ParticleSystem>();
  root.destruction.CarExplosionHi = effect("BigExplosion")->Get<ParticleSystem>();
}

}  // namespace kestro
