/*
 * Gives cars their sounds, their physical surfaces and the services they share. `AddCarEffects`
 * and `AddEngineSound` finish templates while these are being built, `RegisterCarEffects`
 * registers the horn, door and wreck effects, and `AddCarServices` requires horns and door sounds
 * by path into one `CarData`. Registration therefore has to come before the services are added.
 */
#include "content/templates/cars/CarEffects.h"

#include "content/bake/cars/CarDesign.h"
#include "content/bake/sound/CarSounds.h"
#include "content/templates/Surfaces.h"
#include "content/templates/cars/WreckEffects.h"
#include "content/templates/effects/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/sound/CarSound.h"
#include "game/vehicles/sound/CarSoundCollision.h"
#include "game/weapons/shots/WeaponeCollisionMesh.h"

namespace kestro {
namespace {

namespace sounds = bake::car_sounds;

constexpr char kDoorOpen[] = "Effects/Cars/DoorOpen", kDoorShut[] = "Effects/Cars/DoorShut";
constexpr float kDoorEarshot = 30;

std::string HornPath(const sounds::Horn& horn) { return Format("Horns/{}", horn.name); }

/// Enough for a pile-up, and each a little different, since they take turns.
void AddCrashSounds(SceneObject& parent) {
  constexpr int kVoices = 9;
  for (int i = 0; i < kVoices; ++i) {
    SceneObject& voice = parent.AddChild("Crash");
    // The recordings are dealt out in turn, starting again from the first if there are fewer of
    // them than voices.
    AudioSource& sound = AddSound(voice, sounds::kCrashes[i % sounds::kCrashes.size()], 100, 0.8f);
    // 4 and 9 share no factor, so `i * 4 % 9` runs through 0, 4, 8, 3, 7, 2, 6, 1, 5 and no two
    // voices get the same pitch. Voice 1 gets 0.88 + 0.24 * 4 / 9, about 0.99. An even number of
    // voices would repeat pitches.
    sound.SetPitch(Lerp(0.88f, 1.12f, static_cast<float>(i * 4 % kVoices) / kVoices));
    voice.Add<CarSoundCollision>().sound = sound;
  }
}

}  // namespace

void AddCarEffects(CarControl& car, const bake::CarDesign& design) {
  // Made on the first call and then shared by all cars.
  static const auto bodywork = std::make_shared<const SurfaceMaterial>(SurfaceMaterial{
      .name = "Bodywork", .friction = 0.3f, .bounciness = 0.1f, .blend = SurfaceMaterial::Blend::kLower});
  car.body_collider->SetSurface(bodywork);
  // Finds only the hit meshes that exist already, so they have to be added before this runs. A
  // part with a `CarWindow` counts as glass, the rest as metal.
  for (const Ref<WeaponeCollisionMesh>& part : car.Object().GetAllBelow<WeaponeCollisionMesh>()) {
    part->phMat = SurfaceNamed(part->Object().Get<CarWindow>() ? "Glass" : "Metal");
  }
  car.sound = car.Object().Add<CarSound>();
  car.sound->hornType = design.voice.horn;
}

void AddEngineSound(CarEngine& engine, const bake::CarDesign& design) {
  engine.source = AddLoop(engine.Object(), design.EngineSoundPath(), 55);
  engine.source->min_distance = 6;  // The driver's own engine is heard from the chase camera.
  // The engine idles at a tenth of the red line, and changes up at five sixths of it. Pulling away, the wheels turn
  // it slower than idling, but the clutch holds it at the idle note.
  engine.pitchCurve = Curve::Linear({{0, 0.55f}, {0.1f, 0.55f}, {1, 2.3f}});
  // The last key, the loudest, lies at 0.85 of the red line, just past the change of gear at about
  // 0.83.
  engine.volumeCurve = Curve::Smooth({{0.1f, 0.24f}, {0.45f, 0.48f}, {0.85f, 0.68f}});
}

void RegisterCarEffects() {
  for (const sounds::Horn& horn : sounds::kHorns) {
    templates::Register(HornPath(horn), [&horn](SceneObject& root) { AddLoop(root, horn.path, 100); });
  }
  templates::Register(kDoorOpen, [](SceneObject& root) { AddSound(root, sounds::kDoorOpen, kDoorEarshot); });
  templates::Register(kDoorShut, [](SceneObject& root) { AddSound(root, sounds::kDoorShut, kDoorEarshot); });
  RegisterWreckEffects();
}

void AddCarServices(SceneObject& scene, Radurido& root) {
  SceneObject& object = scene.AddChild("CarData");
  auto& data = object.Add<CarData>();
  // Takes the first design's engine as the default, so the list of designs must not be empty.
  data.DefEngine = templates::Require(bake::CarDesigns().front().EnginePath()).Get<CarEngine>();
  for (const sounds::Horn& horn : sounds::kHorns) data.horns.push_back(templates::Require(HornPath(horn)));
  data.doorOpenSound = templates::Require(kDoorOpen);
  data.doorShutSound = templates::Require(kDoorShut);
  LinkWreckEffects(data, root);
  AddCrashSounds(object);
}

}  // namespace kestro
