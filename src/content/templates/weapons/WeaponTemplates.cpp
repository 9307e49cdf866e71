/*
 * Registers builders for the weapons and their effects under template paths, and later fetches
 * those templates to equip a scene. The same path helpers serve both halves, so a name is spelled
 * alike when it is stored and when it is looked up. Registration has to come first, since the
 * scene half requires the weapon templates by path. Weapon data is read from the component on the
 * template itself, and the root, the characters' data and the pickups all refer to that one
 * component.
 */
#include "content/templates/weapons/WeaponTemplates.h"

#include "content/bake/city/Places.h"
#include "content/bake/people/Skeleton.h"
#include "content/bake/weapons/Guns.h"
#include "content/templates/effects/Effects.h"
#include "content/templates/ui/hud/HudParts.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "game/character/PlayerGlobalData.h"
#include "game/core/Radurido.h"
#include "game/core/components/Rotate.h"
#include "game/core/physics/Layers.h"
#include "game/weapons/LootWeapone.h"
#include "game/weapons/WeaponeInfo.h"
#include "game/weapons/shots/Shots.h"

namespace kestro {

namespace {

constexpr char kStrayHit[] = "Weapons/Effects/Hit", kPickedUp[] = "Weapons/Effects/PickedUp";

std::string WeaponPath(std::string_view name) { return Format("Weapons/{}", name); }
std::string FlashPath(const bake::GunDesign& gun) { return Format("Weapons/Effects/Flash{}", gun.name); }
std::string BlowPath(size_t variant) { return Format("Weapons/Effects/Blow{}", variant); }
Ref<WeaponeInfo> InfoOf(std::string_view name) { return templates::Require(WeaponPath(name)).Get<WeaponeInfo>(); }

// ---- Effects

void BuildMuzzleFlash(SceneObject& root, const bake::GunDesign& gun) {
  // The flame grows with the calibre while the smoke keeps its size: calibre 1 gives flames of
  // 0.07 to 0.16, calibre 2 gives 0.14 to 0.32 and doubles the top speed to 12.
  ParticleSystem& flame = AddBurst(root, Color::Hex(0xffa838, 0.55f), 7, ParticleLook::kGlow);
  flame.direction = Vec3::kForward;
  flame.spread = 32;
  flame.stretch = 0.03f;
  flame.lifetime = {0.04f, 0.07f};
  flame.speed = {0.5f, 6 * gun.calibre};
  flame.size = {0.07f * gun.calibre, 0.16f * gun.calibre};

  // The smoke is a second particle system and gets a child of its own, because the flame's system
  // sits on the root.
  ParticleSystem& smoke = AddBurst(root.AddChild("Smoke"), Color::Hex(0xd8d8d8, 0.16f), 2);
  smoke.direction = Vec3::kForward;
  smoke.lifetime = {0.3f, 0.6f};
  smoke.speed = {0.6f, 1.8f};
  smoke.size = {0.12f, 0.2f};
  // Scales the size at birth, so a puff that starts at 0.2 ends at 0.52.
  smoke.size_over_life = Curve::Linear({{0, 1}, {1, 2.6f}});
  // Negative gravity lets the smoke rise slowly.
  smoke.gravity = -0.05f;
  AddSound(root, gun.SoundPath(), 150, 0.7f);
}

void BuildBlow(SceneObject& root, std::string_view sound) {
  ParticleSystem& puff = AddBurst(root, Color::Hex(0xf2ead8, 0.4f), 4);
  puff.spread = 180;
  puff.lifetime = {0.15f, 0.3f};
  puff.size = {0.12f, 0.25f};
  AddSound(root, sound, 30, 0.7f);
}

void BuildPickedUp(SceneObject& root) {
  ParticleSystem& glints = AddSparks(root.AddChild("Glints", {0, 0.8f, 0}), 24);
  glints.spread = 180;
  glints.speed = {1.5f, 3};
  AddSound(root, bake::kPickupSound, 30);
}

// ---- Weapons

WeaponeInfo& AddInfo(SceneObject& root) {
  // The root's name selects the picture: "Gun" gives "WeaponGun", the same picture that the weapon
  // wheel shows. The template's object therefore has to bear the weapon's bare name. This is the
  // whole builder for the hand and the second step for a gun.
  auto& info = root.Add<WeaponeInfo>();
  info.icon = hud::Picture("Weapon" + root.Name());
  info.iconTexture = info.icon ? info.icon->texture : nullptr;
  return info;
}

void BuildGun(SceneObject& root, const bake::GunDesign& gun) {
  assets::RequireModel(gun.ModelPath()).AddTo(root);
  WeaponeInfo& info = AddInfo(root);
  info.pointer = hud::Picture("Pointer");
  info.cost = gun.cost;
  info.firePoint = root.AddChild("Muzzle", gun.muzzle);
  info.firePartiles = {templates::Find(FlashPath(gun))};
  // Each gun gets the same grip values, so their models have to agree on where the grip lies
  // relative to the origin.
  info.basePos = skeleton::kGripPosition;
  info.baseRot = skeleton::kGripEuler;
  info.lookAtOffset = skeleton::kForeGripPosition;
}

void AddPickup(SceneObject& parent, const places::Pickup& pickup) {
  constexpr float kFloatingHeight = 0.85f, kShownLength = 0.6f, kReach = 0.6f, kDegreesPerSecond = 90;
  SceneObject& object = parent.AddChild(Format("Pickup {}", pickup.weapon), pickup.position);
  object.SetLayer(layers::kTriggers);
  // The sphere is centred at the height where the gun floats, so it reaches from 0.25 to 1.45
  // above the pickup's position.
  object.Add<SphereCollider>(kReach, Vec3::kUp * kFloatingHeight).SetTrigger(true);
  auto& loot = object.Add<LootWeapone>();
  loot.useWeapone = InfoOf(pickup.weapon);
  loot.takeParticles = templates::Find(kPickedUp);

  SceneObject& look = object.AddChild("Look");
  // The visible part has a layer of its own, so that the trigger layer is kept for the object with
  // the collider.
  look.SetLayer(layers::kDefault);
  assets::RequireModel(bake::kPickupMarker).AddTo(look);
  SceneObject& turntable = look.AddChild("Turntable", Vec3::kUp * kFloatingHeight);
  // One full turn takes four seconds.
  turntable.Add<Rotate>().speed = Vec3::kUp * kDegreesPerSecond;
  // Small guns are shown larger than life, to be seen from across the street.
  const Vec3 muzzle = loot.useWeapone->firePoint->LocalPosition();
  // The muzzle's z stands for the gun's length and must be above zero. At 0.15 the ratio is 4, its
  // root 2 and the scale 2.6; from 0.6 upwards the ratio is held at 1 and the scale stays 1.3. The
  // square root keeps small guns smaller than big ones.
  const float scale = std::sqrt(Max(kShownLength / muzzle.z, 1)) * 1.3f;
  // A clone is scaled and moved here, so the template that others refer to keeps its own size.
  SceneObject& gun = *loot.useWeapone->Object().Clone(&turntable);
  gun.SetLocalScale(Vec3::kOne * scale);
  // Moves the gun back by a third of its scaled length, so that it turns about a point within it
  // and not about its grip. A length of 0.15 at scale 2.6 is moved by 0.13.
  gun.SetLocalPosition(Vec3::kBack * (muzzle.z * scale / 3));
}

}  // namespace

void RegisterWeapons() {
  templates::Register(WeaponPath("Hand"), AddInfo);
  for (const bake::GunDesign& gun : {bake::kPistol, bake::kSubMachineGun, bake::kRifle}) {
    // The design is captured by value, because the loop's variable no longer exists if the builder
    // runs later.
    templates::Register(WeaponPath(gun.name), [gun](SceneObject& root) { BuildGun(root, gun); });
    templates::Register(FlashPath(gun), [gun](SceneObject& root) { BuildMuzzleFlash(root, gun); });
  }
  for (size_t i = 0; i < bake::kPunchSounds.size(); ++i) {
    templates::Register(BlowPath(i), [i](SceneObject& root) { BuildBlow(root, bake::kPunchSounds[i]); });
  }
  templates::Register(kStrayHit, [](SceneObject& root) { AddSparks(root, 6).spread = 180; });
  templates::Register(kPickedUp, BuildPickedUp);
}

void AddWeaponServices(SceneObject& scene, Radurido& root) {
  // These four have to be set before the characters' data below, which takes its guns from them.
  root.weapones.hand = InfoOf("Hand");
  root.weapones.gun = InfoOf(bake::kPistol.name);
  root.weapones.uzi = InfoOf(bake::kSubMachineGun.name);
  root.weapones.ak47 = InfoOf(bake::kRifle.name);

  PlayerGlobalData& characters = *scene.GetBelow<PlayerGlobalData>();
  characters.weapones = {
      .Gun = root.weapones.gun->Object(), .Uzi = root.weapones.uzi->Object(), .Ak47 = root.weapones.ak47->Object()};
  // Blows are appended in the order of the punch sounds. A second call on the same scene would
  // append them all again.
  for (size_t i = 0; i < bake::kPunchSounds.size(); ++i) characters.armShots.push_back(templates::Find(BlowPath(i)));

  SceneObject& weapons = scene.AddChild("Weapons");
  weapons.Add<Shots>().testParticles = templates::Find(kStrayHit);
  for (const places::Pickup& pickup : places::kPickups) AddPickup(weapons, pickup);
}

}  // namespace kestro
