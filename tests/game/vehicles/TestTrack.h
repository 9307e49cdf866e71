#pragma once

#include "engine/physics/Collider.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarPh.h"
#include "support/SceneTest.h"

namespace kestro {

class AudioSource;

/// Flat ground and a box of a saloon, with one of each kind of part, stepped without the rest of the game.
class TestTrack : public SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Another car, standing on its wheels.
  CarControl& Spawn(Vec3 position, Quat rotation = {});
  /// The cars' own steps, with nobody at the wheel.
  void Wait(float seconds);
  /// Runs the vehicle model of `car` with these controls.
  void Drive(CarPh::UserInput controls, float seconds);
  /// Returns the seconds that it took, or infinity after a minute.
  float DriveUntil(CarPh::UserInput controls, const std::function<bool()>& done);
  float Kmh() const { return car->body_linear.z * kMpsToKmh; }
  /// A source on `object` that plays a second of silence.
  static AudioSource& AddSound(SceneObject& object);
  template <class T>
  T& Part(std::string_view name) const {
    return *car->tr_view->FindChild(name)->Get<T>();
  }

  Ref<SceneObject> model;  ///< The cars' template.
  Ref<CarControl> car;     ///< At the origin, facing +z.
  Ref<BoxCollider> ground;
  bool level_of_detail = false;  ///< `Drive` skips the full physics when the car's distance says so.

 private:
  void Step(const std::function<void()>& move_cars);
};

}  // namespace kestro
