/*
 * Gives each kind of ground its footsteps and bullet hits, and prepares the template and values
 * that wheels read. On start a surface joins mats, the shared list that Get and defFoot search,
 * and it leaves the list when destroyed. Get turns a physics material into its surface.
 * ShotParticles plays a hit and leaves a hole, for which CreateImpactDecal tries the retired ones
 * before it clones another.
 */
#include "game/vehicles/surfaces/PhysicMaterialData.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/core/math/mRandom.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/pools/CachParticles.h"
#include "game/startup/settings/SettingsQuality.h"

namespace kestro {
namespace {

/// How many bullet holes one surface keeps.
size_t DecalCap() {
  constexpr size_t kByPreset[] = {20, 15, 30, 40, 60};
  const auto preset = static_cast<size_t>(SettingsQuality::type);
  // A preset past the table's end gets 50.
  return preset < std::size(kByPreset) ? kByPreset[preset] : 50;
}

}  // namespace

void PhysicMaterialData::Foot::Play(Vec3 position, float volume) {
  if (volume < 0.01f || sounds.empty()) return;
  auto idle = std::ranges::find_if(sounds, [](const Ref<AudioSource>& sound) { return !sound->IsPlaying(); });
  if (idle == sounds.end()) {
    // The copy goes to the end and lastCopyIndex moves on by one, so it stays within the list,
    // which grows as fast. Two sounds are copied as first, second, then the copy of the first. The
    // insertion may move the elements, hence the new iterator.
    idle = sounds.insert(idle, CloneWithObject(*sounds[++lastCopyIndex], sounds.front()->Object().Parent()));
  }
  AudioSource& sound = **idle;
  sound.Object().SetPosition(position);
  sound.SetVolume((volume - mRandom::Range(0.f, 0.25f)) * baseVolume);
  sound.SetPitch(1 + mRandom::Range(-0.25f, 0.25f));
  sound.Play();

  if (!particles) return;
  particles->Object().SetPosition(position);
  particles->Emit(1);
}

void PhysicMaterialData::WhenStarted() {
  if (wheel.particlesAndSound) PrepareWheelEffect();
  mats.push_back(this);
  if (decalOnShot) InitMeshInShot();
}

void PhysicMaterialData::WhenDestroyed() { std::erase(mats, this); }

/// The template is left dark and silent, so that its copies start so.
void PhysicMaterialData::PrepareWheelEffect() {
  if (const Ref<ParticleSystem> particles = wheel.particlesAndSound->Get<ParticleSystem>()) {
    wheel.isHavePartilces = true;
    wheel.partilesStartColor = particles->start_color;
    particles->emitting = false;
  }
  // Its volume stays: several surfaces may share it, and each of them reads it.
  if (const Ref<AudioSource> sound = wheel.particlesAndSound->Get<AudioSource>()) {
    wheel.isHaveSound = true;
    wheel.soundBaseVolume = sound->Volume();
    wheel.soundMaxDistance = sound->max_distance;
    sound->SetEnabled(false);
  }
}

void PhysicMaterialData::InitMeshInShot() {
  decalOnShot->Get<MeshRenderer>()->SetSharedMesh(meshForDecal());
  decalOnShot->SetActive(false);
}

// Built on the first call and shared by all surfaces. The triangles are two pairs of opposite
// winding, so the square shows from both sides.
const std::shared_ptr<Mesh>& PhysicMaterialData::meshForDecal() {
  static const std::shared_ptr<Mesh> mesh = Mesh::Create({.positions = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                          .normals = std::vector(4, Vec3::kUp),
                                                          .tangents = std::vector(4, Vec4{0, 0, 1, 1}),
                                                          .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                                          .submeshes = {{0, 1, 2, 0, 2, 3, 2, 1, 0, 3, 2, 0}}},
                                                         "DecalPlane2Side");
  return mesh;
}

Ref<PhysicMaterialData> PhysicMaterialData::Get(const SurfaceMaterialPtr& material) {
  if (!material) return {};
  // The exact match is tried on all surfaces before any name, so a namesake earlier in the list
  // can't take its place.
  for (const Ref<PhysicMaterialData>& surface : mats) {
    if (surface->mat == material || surface->dubInBundles == material) return surface;
  }
  for (const Ref<PhysicMaterialData>& surface : mats) {
    if (!surface->mat || surface->mat->name != material->name) continue;
    // Remembered, so the next lookup of this material ends in the first loop. A further namesake
    // replaces it.
    surface->dubInBundles = material;
    LogInfo("DubPhMat {}", material->name);
    return surface;
  }
  return {};
}

// The latest default to start wins. The pointer leads into its component, so it is good only while
// that surface lives.
PhysicMaterialData::Foot* PhysicMaterialData::defFoot() {
  const auto last =
      std::find_if(mats.rbegin(), mats.rend(), [](const auto& surface) { return surface->foot.isDefault; });
  return last == mats.rend() ? nullptr : &(*last)->foot;
}

void PhysicMaterialData::ShotParticles(Vec3 position, const hPhysics::RayShotResult& shot) {
  const Vec3 direction = alignShotParticlesByShotNormal ? shot.rayCastDirection : shot.hitNormal;
  CachParticles::PlayAll(position, Quat::Between(Vec3::kUp, direction), shotParticles);
  // A body that physics moves gets the effect but no hole.
  if (!decalOnShot || (shot.rigidbody && !shot.rigidbody->IsKinematic())) return;

  // With a cap of 20, the oldest hole is retired once 21 are held. It joins the spares before the
  // new one is made, which can then reuse it.
  if (created_decals.size() > DecalCap()) {
    free_decals.ToCache(created_decals.front());
    created_decals.erase(created_decals.begin());
  }
  constexpr float kAboveSurface = 0.03f;
  created_decals.push_back(CreateImpactDecal(shot.point, shot.hitNormal, Color::kWhite, kAboveSurface, free_decals));
}

Ref<SceneObject> PhysicMaterialData::CreateImpactDecal(Vec3 position, Vec3 normal, Color color, float normalOffset,
                                                       Cache<Ref<SceneObject>>& spares) {
  if (!decalOnShot) return {};
  Ref<SceneObject> decal;
  while (!decal && spares.Count() > 0) decal = spares.GetOne();  // A spare may have gone with its scene.
  if (!decal) decal = decalOnShot->Clone();

  // The spin is about the decal's own up axis and the tilt onto the surface follows it, so the
  // hole lies flat at any angle.
  const Quat twist = Quat::AboutAxis(Vec3::kUp, static_cast<float>(mRandom::Range(0, 360)));
  decal->SetPose(position + normal * normalOffset, Quat::Between(Vec3::kUp, normal) * twist);
  // Scaled from the template, since a reused decal still has its last random size.
  decal->SetLocalScale(decalOnShot->LocalScale() * mRandom::Range(0.7f, 1.1f));
  decal->SetActive(true);
  decal->Get<MeshRenderer>()->OwnMaterial()->SetMainColor(color);
  return decal;
}

}  // namespace kestro
