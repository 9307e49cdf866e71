#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/actors/CarLines2D.h"
#include "game/actors/input/InputBut.h"
#include "game/character/CarExitType.h"
#include "game/vehicles/SitID.h"
#include "game/weapons/ImpactHandler.h"
#include "game/weapons/WeaponeType.h"

namespace kestro {

class Cam;
class CarControl;
class ControlTriggers;
class MeshesLoader;
class NetControl;
class RigidBody;
class Sitdown;
class Weapone;
class WeaponeCollisionMesh;

/// The base of cars and humans: health, seating, weapons, the cached body state and the distance to the camera.
class Control : public Component, public InputBut::IEvent {
 public:
  enum class DistType2Cam { Unknow, Near, Far, Far_Unvisible };

  /// A change of the vehicle that an actor sits in.
  struct SetParentData {
    Ref<Control> control;  ///< None to leave.
    SitID sitID;
    bool resetPosRot = false;  ///< The pose below applies.
    Vec3 pos;
    uint32_t rot = 0;  ///< Compressed as on the network.
    int needAnimEnter = 0;
    CarExitType ExitType = CarExitType::Def;

    static SetParentData Def(Control* enterToControl, SitID sitName, CarExitType exitType);
    static SetParentData FromNetControl(SceneObject* netControlGo, SitID setSitData, bool resetPosRot, Vec3 pos,
                                        uint32_t rot, int animEnter);
    Ref<SceneObject> netControlGo() const;
  };

  static constexpr float kStartHealth = 85;
  static constexpr float kFullHealth = 100;

  /// Until the frame's end, the fire buttons do nothing.
  static inline bool NeedSkipOneFire_Or_Beat_Frame = false;
  static inline std::vector<Ref<Control>> controls;  ///< The enabled actors, in the order of their steps.
  /// Grows whenever an actor sits down or gets up, takes another seat or reaches another car state, which is all
  /// that decides who drives a vehicle. Starts at 1, so that 0 means "never looked".
  static inline uint64_t seating_changes = 1;
  static void SeatingChanged() { ++seating_changes; }

  // What every physics step reads lies together, ahead of the rest.
  Ref<InputControl> input;                   ///< Written only by `InputControl::SetCurrentGO`.
  std::vector<Ref<Control>> child_controls;  ///< Seated in this one.
  Ref<Control> parent_control;               ///< The vehicle that this one sits in.
  Ref<RigidBody> body;                       ///< On a child object of its own.
  Ref<Collider> body_collider;
  Ref<SceneObject> tr_view;  ///< The root of the visual.
  // The body's state as of the last `UpBodyInfo`.
  Quat body_rot;
  Quat body_rot_inv;
  Vec3 body_pos;
  Vec3 body_dir;                  ///< Forward.
  Vec3 body_linear;               ///< Velocity in the body's own frame (m/s).
  Vec3 body_linearW;              ///< Velocity (m/s).
  Vec3 body_angularW;             ///< Angular velocity (rad/s).
  float linM = 0;                 ///< Speed (m/s).
  float angM = 0;                 ///< Angular speed (rad/s).
  float distToCam = 0;            ///< Metres; 0 on a server and in a menu.
  float timeChangeBodySleep = 0;  ///< Game ms.
  bool isBodySleep = false;
  bool is_view_visibled_in_cam = true;
  bool isUsedInMenu = false;
  DistType2Cam Dist2CamType = DistType2Cam::Unknow;

  Ref<Weapone> selectWeapone;
  std::vector<Ref<Weapone>> weapones;
  CarLines2D bbox, bbox_h, temp_bbox, temp_offset_bbox;
  bool isLocked = false;
  float lastCollisionSound = 0;  ///< Game ms.
  Ref<NetControl> net_control;   ///< When the actor is replicated.
  float timeLiveZero = 0;        ///< When health last fell to 0 (game ms).
  std::vector<Ref<Sitdown>> sitdowns;
  Ref<MeshesLoader> meshes_loader;
  Ref<ControlTriggers> triggers;
  Ref<SceneObject> CamViewBox;  ///< Optional: its position and scale frame a car for the camera.
  std::vector<Ref<WeaponeCollisionMesh>> weaponeCollisonMeshes;
  Quat cur_cam_dir;
  float AdditionalyViewDistance = 0;  ///< Metres.
  Ref<InputControl> inputOwner;       ///< Whose car this is.
  Transient<bool> isAdded;            ///< Listed in `controls`.

  // ---- Health, 0..100

  float live() const { return live_; }
  bool isAlive() const { return live_ > 0; }
  bool isDead() const { return live_ < kFloatEpsilon; }
  /// Ignored for a replicated actor on a client.
  void SetLive(float value);
  /// Applies a value here; whether it changed.
  bool _ActualSetLive(float value, bool isInitLive);
  bool AddLive(int val);
  virtual bool MinusLive(Vec3 position, float val, Control* creator);
  virtual bool GetCanKill() { return isAlive(); }
  virtual void FixIt(bool isNowAppear);
  virtual void LiveChanget(float /*wasLive*/, bool /*now_dead*/, bool /*was_dead*/, bool /*isInitLive*/) {}
  virtual void ImpactCallBack(ImpactHandler::Data&) {}
  virtual bool isConllisionValid() { return true; }

  // ---- Seating and controllers

  /// Null takes the actor out of its vehicle.
  void SetParentControl(Control* parent);
  virtual void SetParentControlV(const SetParentData& data);
  virtual bool isUseThisSit(const Sitdown*) { return false; }
  /// Whether this seated actor may drive its vehicle.
  virtual bool isPossibleToHandleParent() { return false; }
  virtual bool ParentAskCanIUseControl() { return false; }
  virtual void ExitFromParent() {}
  /// A seated actor starts to leave.
  virtual void ChildStartExist(Control& /*child*/) {}
  /// The controller has changed.
  virtual void SetInputState(InputControl*) {}
  /// The controller at the wheel.
  virtual Ref<InputControl> GetHandleInput() const { return input; }
  bool isContainUser() const;
  bool isContainAiRacing() const;
  bool isInputFromUser() const;
  bool isParentInputFromUser() const { return parent_control && parent_control->isInputFromUser(); }
  Ref<CarControl> ToCar() const;

  // ---- Buttons and weapons

  void EventButStart(InputBut::But but, InputControl& state) override;
  void EventButEnd(InputBut::But but, InputControl& state) override;
  void EventButChange(InputBut::But, InputControl&) override {}
  virtual void CheckWeapone(InputBut::But but, bool isStart);
  virtual bool canSelectWeapone(Weapone* set);
  void SetSelectWeapone(Weapone* set);
  void _ActualSelectWeapone(Weapone* set);
  /// All but the bare hands.
  void RemoveWeapones();
  Ref<Weapone> GetWeapone(WeaponeType byType) const;
  /// Whether this peer's interface speaks for the actor.
  bool canShowSomeMenu() const;

  // ---- The body

  /// The physics step; a vehicle steps those who sit in it.
  virtual void PreThread_FixedUp(bool calledFromParent);
  /// Refreshes the cached state, and rescues a body that has left the world.
  void UpBodyInfo();
  void SetBodyEnable(bool setActive);
  virtual void WakeUpBody();
  /// The body has fallen below the water.
  virtual void ContolFallDown() {}
  void CheckBodySleep();
  void ApplyOffset(Vec3 offset);
  Vec3 locaToGlobal(Vec3 p) const { return body_rot * p + body_pos; }
  Vec3 GetBodyVelocityAtPointW(Vec3 worldpos) const { return body_linearW + Cross(body_angularW, worldpos - body_pos); }
  Vec3 GetBodyVelocityAtPoint(Vec3 localpos) const { return GetBodyVelocityAtPointW(locaToGlobal(localpos)); }
  bool Intersection(const Control& /*with*/) const { return false; }
  void UpdateBBOX() {}

  // ---- The view

  /// Classes the actor by its distance to the camera, and tells whether it may be seen.
  virtual bool isNeedUpdateViewPos();
  virtual void SetViewPosOnBody() {}
  void SetDistType(DistType2Cam set);
  virtual void Dist2CamWasChanget(DistType2Cam /*wasTypeBeforeChange*/) {}
  virtual void EventAllMeshesLoaded() {}
  virtual void InitCameras(Cam& /*gameCam*/) {}
  void SetCamDir(Quat q) { cur_cam_dir = q; }
  void SetCamDirByVector(Vec3 dir);
  void SetCamDirByWorldPoint(Vec3 p) { SetCamDirByVector(p - body_pos); }

  const std::string& GetName() const { return Name(); }
  /// Finds and links the parts of a finished template.
  virtual void InitControl_InEditor();

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

 private:
  void RescueLostBody();
  bool IsInView();
  float ViewDistance() const;
  /// A vehicle hears every button of those who sit in it, but their on-foot weapon buttons are not for it.
  bool IsMeantForOccupant(InputBut::But but, const InputControl& state) const;
  void ToggleCarLock();
  void PullTrigger(bool isStart);
  void UseVehicleButton(InputBut::But but, bool isStart);

  float live_ = kStartHealth;
};

}  // namespace kestro
