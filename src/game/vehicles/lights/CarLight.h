#pragma once

#include "game/vehicles/damage/CarDamage.h"

namespace kestro {

class CarLights;
class Light;
class Material;
class MeshRenderer;

/// A lamp, below the car's `CarLights`. One brightness drives its glass (its own renderer, through the colour "_Data"),
/// its glow (the renderer of its first child) and its light source (anywhere below it). Each of them is optional.
class CarLight : public FixIt, public CarDamage::IPoint {
 public:
  enum class State { Unknown, Def, On, OnLow, Dead };

  bool IsBack = false;  ///< A brake lamp; else a headlamp.

  State curState = State::Unknown;
  Color UseColor;  ///< Of the glow; its alpha is the brightness.
  Color curColor;  ///< "_Data": red is the brightness, and green means broken.
  float needAlpha = 0, curAlpha = 0;
  float useRange = 0, lightDefRange = 0;  ///< m.
  Ref<MeshRenderer> mesh;
  Ref<MeshRenderer> oreol;  ///< The glow.
  Ref<Light> useLight;
  Ref<CarLights> carLights;
  Ref<CarDamage> carDamage;
  Transient<std::vector<std::shared_ptr<Material>>> usedMats;

  void UpEnabled(bool isEnableBack, bool isEnableFront);
  void SetEnable(bool set) { Switch(set ? State::On : State::Def); }
  void SetEnableLow(bool set) { Switch(set ? State::OnLow : State::Def); }
  void SetState(State set);
  /// The user's own headlamps reach twice as far.
  void SetUserInCar(bool isInputFromUser);

  void Damage(Vec3 pos, Vec3 local_pos, Vec3 dir, float value, CarDamage::CarDamageType type) override;
  void SetKilled() override { SetState(State::Dead); }
  void Fix(bool isNowAppear) override;
  void WhenCreated() override;
  /// Fades.
  void PhysicsStep() override;

 private:
  void FindGlass();
  void Switch(State set);
  void SetNeedAlpha(float set);
  void Enabled(bool setEnabled);
  void SetMatsColor(Color set);
};

}  // namespace kestro
