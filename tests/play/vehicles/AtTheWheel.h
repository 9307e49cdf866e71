#pragma once

#include "engine/physics/Collider.h"
#include "game/vehicles/CarControl.h"
#include "harness/PlayTest.h"

namespace kestro {

/// The player in a car, which the test drives by the player's buttons.
class AtTheWheel : public PlayTest {
 protected:
  using But = InputBut::But;

  /// Boots the proving ground, paved with asphalt, and lets the car settle there, facing +z. Only with `graphics` can
  /// the test draw pictures.
  void StartOnProvingGround(std::string_view car_name, bool graphics = false);
  /// Moves the player into a car from the pool.
  void TakeCar(std::string_view car_name);
  /// Puts the car down once the island has loaded there. `yaw` is clockwise from north.
  void PlaceInCity(Vec3 position, float yaw);
  /// A block of scenery. `surface` is a name for `SurfaceNamed`.
  static BoxCollider& AddBlock(Vec3 center, Vec3 size, std::string_view surface = "Asphalt", Quat rotation = {});

  void Push(But button, float value = 1) { buttons->SetValExternal(button, value); }
  /// -1..1, positive to the left.
  void Steer(float left);
  /// Holds the throttle until the car is that fast. Returns the seconds that it took, or infinity.
  float AccelerateTo(float kmh);
  /// Works the throttle for this frame so as to keep a speed.
  void Cruise(float kmh) { Push(But::Car_Gaz, Kmh() < kmh ? 1 : 0.1f); }
  /// Calls `each_frame` before each frame.
  void RunWhile(Duration time, const std::function<void()>& each_frame);

  float Kmh() const;
  /// The cosine of the car's tilt.
  float Uprightness() const { return (car->body_rot * Vec3::kUp).y; }
  template <class T>
  T& Part(std::string_view name) const {
    return *car->tr_view->FindChild(name)->Get<T>();
  }

  Ref<CarControl> car;
  Ref<InputBut> buttons;
};

}  // namespace kestro
