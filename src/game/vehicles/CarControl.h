#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/actors/Control.h"
#include "game/core/pools/CachObj.h"

namespace kestro {

namespace nHelp {
struct Impact;
}
class CarBron;
class CarCollisionParticles;
class CarDamage;
class CarLights;
class CarMaterial;
class CarPaintItems;
class CarPh;
class CarSound;
class CarWheel;
class CarWindow;
class Race_CarKill;
class Race_CarRespaum;
class RadioStation;
class Texture;

/// A car as an actor: joins driver, wheels and body in each physics step, and decides what harm costs its life.
///
/// The object itself never moves. Its child `body` has the rigid body, a convex mesh collider and the `CarPh`; wheels,
/// seats, doors, hood, panes and lamps are directly under its child `tr_view`.
class CarControl : public Control {
 public:
  /// Below this life a car is on fire and burns down until it blows up.
  static constexpr float kBurningLife = 15;

  /// How menus and shops present the car.
  struct View {
    std::shared_ptr<Texture> sellImg;
    std::string name;
    bool Race = false;
    bool useCoins = false;  ///< `Cost` is in diamonds.
    int Cost = 0;
    bool sport = false, selo = false, russian = false, jip = false, kamaz = false;  ///< The shop's categories.
    bool canGetBuyAds = false;
    Color menuColor = Color::kWhite;
    float menuGloss = 0;
    float menuMettalic = 0;
    float sort_val = 0;
    bool notShowInCarMenu = false;
    bool isSittingLow = false;
  };
  /// Takes the contact, whether it has just begun, and the car's first child.
  using CollisionEventType = std::function<void(const Contact&, bool, SceneObject&)>;

  // What every physics step reads lies together, ahead of the rest.
  Ref<CarPh> ph_car;
  std::vector<Ref<CarWheel>> wheels;
  Ref<Sitdown> hadnle_sit;  ///< The driver's seat.
  Ref<CarLights> lights;    ///< Optional.
  Ref<CarSound> sound;      ///< The horn; optional.
  Ref<CarPaintItems> paintItems;
  float add_fake_speed = 0;                    ///< Extra acceleration for a bot.
  float azot_mul = 1;                          ///< Multiplies the throttle; 2 while the nitro burns.
  float ang = 0;                               ///< The steering, -1..1, positive to the left.
  float last_time_up_ph = 0;                   ///< When the full physics last ran (game ms).
  float timeMinusLiveWhen_LiveLessThan15 = 0;  ///< When the fire last took life (game ms).
  bool nowHandleUser = false;                  ///< The local user drives in this step.
  bool NotUseHandBreakWhenEmpty = false;       ///< Without a driver the car rolls on.

 private:
  // Who drove in the last step, and the `seating_changes` of then. Finding him again reads the memory of everyone
  // seated, and only a change of the seating can change the answer.
  Transient<Ref<Control>> driver_;
  Transient<bool> had_driver_ = false;
  Transient<uint64_t> driver_found_at_ = 0;
  /// A bit for each of `wheels` whose effects are under way; at first all, so that each is looked at.
  Transient<uint64_t> wheels_with_effects_ = ~uint64_t{0};

 public:
  // Set by the template, with `ph_car`, `wheels`, `lights`, `sound` and `add_fake_speed` above.
  View view;
  float buttomY = 0.5f;               ///< How high above the ground `Align` puts the body's origin (m).
  Vec3 engine_pos = {0, 0.2f, 1.5f};  ///< Where smoke rises and crashes hurt most, in the car's frame.
  std::vector<Ref<CarWindow>> windows;
  Ref<CarCollisionParticles> collision_particles;
  float hardness = 1;  ///< Multiplies the damage of a crash.

  // Attached by races, weapons, missions and the radio, with `azot_mul` and `NotUseHandBreakWhenEmpty` above.
  Ref<Race_CarKill> kill;
  Ref<Race_CarRespaum> resp;
  Ref<CarBron> bron;      ///< The shield.
  float cam_add_fov = 0;  ///< The nitro's widening of the view, 0..1.
  Ref<RadioStation> curRadio;
  bool wasAddedForRaceAutomaticly = false;
  Transient<CollisionEventType> CollisionEvent;

  // Found or kept by the car itself, with `hadnle_sit`, `paintItems` and the step's state above.
  Ref<CarDamage> damage;
  Ref<CarMaterial> carMaterial;
  Transient<CachObj::Item*> engine_particles = nullptr;  ///< The smoke at `engine_pos`.

  /// Puts the car at rest on `pos`; with a `maxY` above 0, on the ground that is at most so far below.
  void Align(Vec3 pos, Quat rot, float maxY);
  /// Multiplies the horizontal velocity by `m` while it is above `minVelValue`.
  void FrezeeMoveByXZ(float m, float minVelValue);
  /// Asks the race to put the car back on the track.
  void Resp();
  bool CanResp() const { return !resp && !kill; }
  /// Whether the respawn button shows.
  bool isNeedShotRespaumBut() const;
  /// Whether a race pickup's shield is up.
  bool IsShielded() const;
  void TakeCollision(const Contact& collision, bool isEnter);
  /// Blows the car up; with `isInitLive` it is only made to look so.
  void KillIt(bool isInitLive);
  void DestroySelf();

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenDisabled() override;
  void PreThread_FixedUp(bool calledFromParent) override;
  void SetViewPosOnBody() override;
  /// Also while only its headlamps' beams reach into the picture, or their pools would stay where the car was last
  /// seen.
  bool isNeedUpdateViewPos() override;
  void WakeUpBody() override;
  void Dist2CamWasChanget(DistType2Cam wasTypeBeforeChange) override;
  void ContolFallDown() override;
  Ref<InputControl> GetHandleInput() const override;
  void SetInputState(InputControl* set) override;
  void ChildStartExist(Control& child) override;
  bool isConllisionValid() override { return CanResp(); }
  bool GetCanKill() override;
  /// Returns whether the car is dead.
  bool MinusLive(Vec3 pos, float val, Control* from_kill) override;
  void LiveChanget(float wasLive, bool now_dead, bool was_dead, bool isInitLive) override;
  void ImpactCallBack(ImpactHandler::Data& data) override;
  /// Whether this step skips the full physics, which far and unseen cars run less often.
  bool UpNeedSkipUpPhysics();
  /// The wheels' smoke, squeal and marks, in each physics step after the body's forces.
  void StepWheelEffects();

 private:
  void Drive();
  /// The one in `hadnle_sit` when he may drive it, or null.
  Control* Driver();
  void Burn();
  void InputIt(InputControl* handleInput);
  void ReadPedals(InputControl& controller);
  void MoveCamera();
  void UpSleep();
  /// `fixed` when what it hit cannot move; the step's `scenery_blows_` are then up to date.
  void TakeCrashDamage(float impulse, Vec3 point, bool into_prop, bool fixed, Control* other);
  void ThrowDriverIfHeadOn(const Contact& collision, const nHelp::Impact& impact);
  void Explode();
  void UpdateSmoke();

  /// The object of `engine_particles`. It may be destroyed with its pool, and then that item is gone too.
  Transient<Ref<SceneObject>> engine_smoke_;
  /// The hardest that the fixed scenery struck the car in one physics step.
  struct SceneryBlows {
    double at = 0;      ///< The step's game time (s).
    float impulse = 0;  ///< Handed to the damage.
    float harm = 0;     ///< Taken off the health.
  };
  Transient<SceneryBlows> scenery_blows_;
};

}  // namespace kestro
