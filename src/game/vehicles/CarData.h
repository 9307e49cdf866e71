#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace kestro {

class CarControl;
class CarEngine;
class CarLockedUI;

/// What all cars share.
class CarData : public Component {
 public:
  /// How far the view of someone who gets out has sunk from the seat to the ground. The exit clips are made for it.
  static Curve ExitLowering() { return Curve::Smooth({{0.2f, 0}, {0.44f, 1}}); }

  static inline Ref<CarData> me;

  Ref<CarEngine> DefEngine;                       ///< For a car without an engine of its own; a template.
  std::vector<Ref<SceneObject>> impactParticles;  ///< The effects of a light, a medium and a heavy crash.
  Ref<SceneObject> percent_50;                    ///< Engine smoke below 50 of life...
  Ref<SceneObject> percent_30;                    ///< ...below 30...
  Ref<SceneObject> percent_15;                    ///< ...and the fire below 15.
  /// How fast a hand moves a door (degrees a step), by seconds.
  Curve speed_open_door = Curve::Smooth({{0, 0.2f}, {0.1f, 0.6f}, {0.25f, 2.4f}, {0.6f, 1.6f}});
  Curve speed_open_door_when_jump = Curve::Constant(2);
  /// The blends of a character's pose while getting out and in, over 0..1.
  Curve exitFromCarAlpha = ExitLowering();
  Curve Enter2CarAlpha = Curve::Smooth({{0.08f, 0}, {0.5f, 1}});
  std::vector<Ref<SceneObject>> horns;            ///< Templates with a looping audio source.
  Ref<SceneObject> doorOpenSound, doorShutSound;  ///< For the pool of sounds.
  Ref<CarLockedUI> carLockedUI;                   ///< The template of the notice that a car is locked.

  /// The first horn for an unknown name.
  Ref<SceneObject> GetHorn(std::string_view byName) const;
  /// The loaded car templates that have this engine, in pool order.
  static std::vector<Ref<CarControl>> GetCarsByEngine(const CarEngine* engine);
  /// The name to show; `carFileName` itself for a car that is unknown or not loaded.
  static std::string GetCarNameByCarFileName(std::string_view carFileName);
  /// The car pool's loaded templates that have physics, in pool order.
  static std::vector<Ref<CarControl>> LoadedCars();

  /// Published from the start, since cars ask for it while they are created.
  CarData() { me = this; }
  CarData(const CarData&) = default;
  void WhenCreated() override { me = this; }
  void WhenEnabled() override { me = this; }
};

}  // namespace kestro
