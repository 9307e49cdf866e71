/*
 * Files builders for people under template names and furnishes a scene with what they share.
 * RegisterPeople names the ragdoll and the effects, and AddPeopleServices looks them up by those
 * names, so registration has to come first. Both sides take the names from the same constants and
 * from ImpactEffect, which keeps them in step.
 */
#include "content/templates/people/PeopleTemplates.h"

#include "content/bake/city/Places.h"
#include "content/bake/sound/BodySounds.h"
#include "content/templates/actors/ActorManagers.h"
#include "content/templates/effects/Effects.h"
#include "content/templates/people/HumanActor.h"
#include "content/templates/people/PersonView.h"
#include "content/templates/people/RagDollTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/character/PlayerGlobalData.h"
#include "game/character/look/Anim2Shader.h"
#include "game/character/ragdoll/RagDoll.h"
#include "game/character/sound/PlayerSoundCollision.h"
#include "game/character/spawn/SpawnPos.h"

namespace kestro {

namespace {

constexpr char kRagDoll[] = "People/RagDoll";
constexpr char kShotEffect[] = "People/Effects/Shot";
constexpr int kImpactGrades = 3;

std::string ImpactEffect(int grade) { return Format("People/Effects/Impact{}", grade); }

/// Dust knocked out of the clothes.
void BuildImpactEffect(SceneObject& root, int grade) {
  // Grades 0, 1 and 2 pass 4, 8 and 12 here and have top speeds of 1.2, 1.8 and 2.4. The lower
  // bounds stay put, so a hard knock still raises some slow, small dust.
  ParticleSystem& dust = AddBurst(root, Color::Hex(0xcfc6b8, 0.45f), 4 + 4 * grade);
  dust.spread = 120;
  dust.radius = 0.15f;
  dust.lifetime = {0.35f, 0.7f};
  dust.speed = {0.5f, 1.2f + 0.6f * grade};
  dust.size = {0.2f, 0.35f + 0.1f * grade};
  dust.size_over_life = Curve::Linear({{0, 0.6f}, {1, 1.6f}});
}

void BuildShotEffect(SceneObject& root) {
  ParticleSystem& spray = AddBurst(root, Color::Hex(0x9c1616, 0.9f), 10);
  spray.spread = 40;
  spray.lifetime = {0.2f, 0.45f};
  spray.speed = {1, 3.5f};
  spray.size = {0.05f, 0.14f};
  spray.gravity = 1;
}

void AddGlobalData(SceneObject& object) {
  auto& data = object.Add<PlayerGlobalData>();
  data.ragDoll = templates::Require(kRagDoll).Get<RagDoll>();
  // Pushed in rising order, so that an index in `impactParticles` is the grade. RegisterPeople
  // counts to the same constant.
  for (int grade = 0; grade < kImpactGrades; ++grade)
    data.impactParticles.push_back(templates::Find(ImpactEffect(grade)));
  data.ShotsParticles = {{templates::Find(kShotEffect)}};
}

/// The ranges overlap, so that hits of one strength do not all sound alike.
void AddImpactVoices(SceneObject& parent) {
  struct Range {
    std::string_view sound;
    float softest, hardest;
  };
  namespace sounds = bake::body_sounds;
  // A strength of 120 lies in the first two ranges and 300 in the last two; above 320 only the
  // slam is left, which has no upper limit.
  constexpr Range kRanges[] = {{sounds::kBump, 0, 140}, {sounds::kThump, 100, 320}, {sounds::kSlam, 240, kInfinity}};
  for (const Range& range : kRanges) {
    for (const float pitch : {1.f, 0.88f, 1.13f}) {
      SceneObject& object = parent.AddChild("Impact Voice");
      AudioSource& sound = AddSound(object, range.sound, 50);
      sound.min_distance = 6;
      sound.SetPitch(pitch);
      auto& voice = object.Add<PlayerSoundCollision>();
      voice.sound = sound;
      voice.impactMin = range.softest;
      voice.impactMax = range.hardest;
    }
  }
}

SceneObject& AddMarker(SceneObject& parent, std::string name, SpawnPos::Type type, const places::Place& place) {
  SceneObject& marker = parent.AddChild(std::move(name), place.position, place.Rotation());
  marker.Add<SpawnPos>().type = type;
  return marker;
}

/// The world streams in around this until there is a player.
void AddHomeCamera(SceneObject& home) {
  SceneObject& object = home.AddChild("Home Camera");
  object.SetPose(places::kHomeCamera.position, places::kHomeCamera.Rotation());
  auto& source = object.Add<CamCurrent>();
  source.isView = source.isSceneLoad = true;
  source.layerIndex = 1;
  source.engineCam = object.Add<Camera>();
  // The link must be set before this line, which goes through it. CamCurrent gets a camera to
  // point at, but one that is switched off.
  source.engineCam->SetEnabled(false);
}

void AddSpawnMarkers(SceneObject& parent) {
  constexpr int kZonePlaces = 16;
  constexpr float kZoneRadius = 12;
  AddHomeCamera(AddMarker(parent, "Home", SpawnPos::Type::Only_Player1, places::kHomeStart));
  AddMarker(parent, "Hospital", SpawnPos::Type::Hospital, places::kHospital);
  AddMarker(parent, "Car Lot", SpawnPos::Type::NetPos, places::kCarLot);
  SceneObject& zone = AddMarker(parent, "Stunt Yard", SpawnPos::Type::NetZone, places::kStuntYard);
  for (int i = 0; i < kZonePlaces; ++i) {
    // The places stand 22.5 degrees apart on a ring round the marker, so number 4 is a quarter
    // turn from number 0. The float 360 matters: whole-number division would turn place 1 by only
    // 22 degrees.
    zone.AddChild(Format("Place {}", i), Quat::FromEuler(0, 360.f * i / kZonePlaces, 0) * Vec3::kForward * kZoneRadius);
  }
}

}  // namespace

void RegisterPeople() {
  RegisterPeoplePackages();
  for (const PersonInfo& person : AllPeople()) {
    // `person` is copied into the builder, because the vector from AllPeople is gone once the loop
    // ends and a reference would dangle in any later build.
    templates::Register(Format("{}{}", kHumanActorFolder, person.name),
                        [person](SceneObject& root) { BuildHumanActor(root, person); });
  }
  templates::Register(kRagDoll, BuildRagDoll);
  templates::Register(kShotEffect, BuildShotEffect);
  for (int grade = 0; grade < kImpactGrades; ++grade) {
    templates::Register(ImpactEffect(grade), [grade](SceneObject& root) { BuildImpactEffect(root, grade); });
  }
}

void AddPeopleServices(SceneObject& holder) {
  SceneObject& people = holder.AddChild("People");
  AddGlobalData(people);
  AddImpactVoices(people);
  people.Add<Anim2Shaders>();
  AddSpawnMarkers(holder.AddChild("Spawn Points"));
}

}  // namespace kestro
