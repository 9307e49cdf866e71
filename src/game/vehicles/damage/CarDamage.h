#pragma once

#include <vector>

#include "game/core/components/FixIt.h"
#include "game/vehicles/damage/CarDamageMeshs.h"

namespace kestro {

class CarControl;
class CarDamageMesh;

namespace nHelp {
struct Impact;
}

/// Hands every hit on a car to the parts that react to it, and to the dents. It sits beside the `CarControl`, which
/// looks after the car's life itself.
class CarDamage : public FixIt {
 public:
  using CarDamageType = CarDamageMeshs::CarDamageType;

  /// A component that reacts to hits by itself.
  class IPoint {
   public:
    /// `local_pos` and the inward normal `dir` are in the car's frame.
    virtual void Damage(Vec3 pos, Vec3 local_pos, Vec3 dir, float value, CarDamageType type) = 0;
    virtual void SetKilled() = 0;
    /// The car's distance class has changed.
    virtual void CheckOnEnabled() {}

   protected:
    ~IPoint() = default;
  };

  Ref<CarControl> car;
  Transient<std::vector<Ref<IPoint>>> points;
  Transient<std::vector<Ref<CarDamageMesh>>> arr;
  Transient<CarDamageMeshs> damage_meshs;

  void CollisionHit(const nHelp::Impact& impact);
  void Bullet(Vec3 pos);
  void Mine(Vec3 pos);
  void Roket(Vec3 pos, Vec3 normal);
  /// False while a shield can be seen to protect the car.
  bool GetCanDifform() const;
  /// Also turns `normal` into the car's frame, pointing inwards.
  Vec3 ToLocalPos(Vec3 pos, Vec3& normal) const;
  void CallPoints(Vec3 pos, Vec3 local_pos, Vec3 normal, float value, CarDamageType type);
  void SetKilled();
  void Dist2CamWasChanget();

  void Fix(bool isNowAppear) override;
  void WhenCreated() override;
  void WhenStarted() override { damage_meshs.RemoveNotUsedBoxes(); }
  void FrameStep() override { damage_meshs.FrameStep(); }
  void WhenDestroyed() override;

 private:
  void HitAt(Vec3 pos, Vec3 normal, float value, CarDamageType type);
  void Dispatch(Vec3 pos, Vec3 local_pos, Vec3 normal, float value, CarDamageType type);
};

}  // namespace kestro
