#pragma once

#include "game/core/containers/Cache.h"
#include "game/vehicles/damage/CarDamage.h"

namespace kestro {

class Material;

namespace hPhysics {
struct RayShotResult;
}

/// A pane of glass, with its origin at the car's. Its material's colour tells the shader its state: black is whole, red
/// cracked and green shattered.
class CarWindow : public FixIt, public CarDamage::IPoint {
 public:
  enum class State { Normal, Damaget, Destroed };

  /// The `strength` of a pane that a crash beside it cracks from about 20 km/h and shatters from about 45.
  static constexpr float kCarGlass = 24;
  static inline Cache<Ref<SceneObject>> free_decals;

  float strength = 1;  ///< Scales the blows that it takes; see `kCarGlass`.
  State state = State::Normal;

  Ref<CarControl> car;
  Transient<std::shared_ptr<Material>> mat;
  AABB aabb;  ///< In the car's frame.
  bool isFront = false;
  float matAlpha = 0.4f;
  int shotsCount = 0;     ///< Bullets since the last change of state.
  int needShotCount = 0;  ///< Bullets for a change of state.
  Transient<std::vector<Ref<SceneObject>>> decals;

  /// Counts a bullet, and returns whether the pane still stands.
  bool ShotIt();
  void CreateGlassDecal(const hPhysics::RayShotResult& shot);
  void DestroyIfFront();
  /// Makes the glass clearer for a player who looks out through it.
  void CheckCameraInside();
  /// With `isInitLive` no effect plays. Without `canReSet` the present state is not applied again.
  void SetState(State set, bool isInitLive = false, bool canReSet = false);
  void Damage(float value);
  void FakeDiform();
  void ReturnDecalsBack();

  void Damage(Vec3 pos, Vec3 local_pos, Vec3 dir, float value, CarDamage::CarDamageType type) override;
  void SetKilled() override;
  void Fix(bool) override { SetState(State::Normal); }
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDestroyed() override { ReturnDecalsBack(); }

 private:
  void PlayCrashEffect() const;
};

}  // namespace kestro
