#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/math/AABB.h"
#include "game/core/math/nNode.h"

namespace kestro {

class CamCurrent;
class CamFirstPerson;
class CarControl;
class Control;
class InputBut;
class InputControl;
class PlayerControl;
class RigidBody;

/// The player camera: an orbit behind the followed actor, or a view fixed to it.
class Cam : public Component {
 public:
  enum class Type { Cam_BackLow, Cam_BackHi, Cam_Hood, Bumper, Cam_Wheel, Cam_FirstPerson, Count };

  /// One view of the followed actor.
  struct Slot {
    Vec3 pos;  ///< From the actor, or from the orbit's pitch node.
    Quat rot;
    Type type = Type::Cam_BackLow;
    bool is_statik = false;  ///< Fixed to the actor.
    float fovy = 60;
  };

  /// A pose of the camera, and the blend that starts from it.
  struct SwithControlData {
    nNode::mTr tr;
    float fov_y = 60;
    bool is_pos = true;
    bool is_rot = true;
    float time = 0;  ///< When the blend started (game ms); 0 without one.
  };

  /// Eases turning in after a wheel has closed.
  struct IgnoreInputRotate {
    float startTime = 0;  ///< Game ms; 0 without a ramp.
    float timeLengthMs = 1000;
  };

  /// The over-the-shoulder offset of aiming, in the camera's own axes.
  struct Offset {
    bool isOffsetUsed = false;
    Vec3 curOffset, offsetA, offsetB;
    float curFovY = 0, fovy_a = 0, fovy_b = 0;
    float setOffsetTime = -1;  ///< When the change from A to B started (game ms); -1 without one.

    void CheckOffsetUsed(const Cam& cam, const Control& control, bool actor_changed);
    void Update();
  };

  static inline Ref<Cam> me;
  static inline bool canRotCam = true;

  Ref<Camera> engineCam;             ///< The camera that renders.
  Ref<SceneObject> ParentTr;         ///< Carries it.
  Ref<CamCurrent> currentForPlayer;  ///< The source that receives the computed pose.
  Vec3 _weaponeOffset{0.5f, 0.4f, 0.8f};
  float _weaponeFovYAdd = 0;
  Vec3 defPlayerCamPOs{0, 1.78f, -1.99f};
  Vec3 defPlayerCamRot{14, 0, 0};
  float defPlayerFovY = 60;
  Vec3 defPlayerCamOffset{0.4f, 0, 0};
  float add_pitch = 0;  ///< Added to the automatic pitch (degrees).
  bool ignoreTurn = false;
  float rotMul = 1;
  float inertialMul = 1;
  IgnoreInputRotate ignore_input_rotate;

  nNode root_node;     ///< The orbit's centre and yaw.
  nNode pitch_node;    ///< Its child.
  nNode cam_pos_node;  ///< Its child in turn: the slot's pose.
  nNode world;         ///< The pose of this step.
  std::vector<Slot> slots;
  int current_slot = -1;
  Ref<Control> camSetupForControl;  ///< Whom the slots were built for.
  Ref<Control> lamps_foremost_for;  ///< Whose headlamps are foremost.
  float last_pitch = 0;             ///< Degrees.
  float last_yaw = 0;               ///< Degrees.
  float last_time_touch = 0;        ///< The last strong turning input (game ms).
  float jolt = 0;
  Vec2 jolt_random;              ///< This step's shake (m).
  SwithControlData last_set_tr;  ///< The step's result.
  Offset offset;
  Ref<CamFirstPerson> FirstPerson;
  Ref<Camera> cameraForUI;

  static bool isFirstPerson();
  static Ref<InputControl> input();
  static void CheckCanRot(bool isNeedHideMouse);
  /// The bounds of the body's mesh colliders, in its own frame.
  static AABB getAABBFromCar(const RigidBody& carBody);

  /// The physics step: follows `current`, whose pose is given.
  void ApplyCam(Control& current, const InputBut& input, Vec3 pos, Quat rot);
  /// Once a frame: moves the rendering camera to the current view source.
  void ApplyToRealCam();
  /// Tells the camera's effects that the followed actor, and whoever sits in it, move with the camera.
  void NameRiders() const;
  /// The headlamps of the car that the camera follows light what lies ahead of the eye before any other lamps do.
  void PutFollowedLampsForemost();
  /// Gives the last computed pose to the camera of `currentForPlayer`.
  void PlacePlayerSource();
  void InitCams();
  void CheckMainCameraState();
  void LateUpdateFromRagDoll() {}

  void NextSlot();
  void SelectSlotByType(Type type);
  const Slot* cur_slot() const { return current_slot < 0 ? nullptr : &slots[current_slot]; }
  bool IsStatikCurSlot() const { return cur_slot() && cur_slot()->is_statik; }
  bool isFirstPersonNow() const;

  /// `gliding` is the share of the input whose turn carries on for a moment after it stops; the rest stops with it.
  void turn(float add_speed_yaw, float speed_pitch, Vec2 gliding);
  void ClampPitch();
  void SetJolt(float val) { jolt += val * 0.05f * (1 - 0.01f * jolt); }
  /// Blends from the last pose to the computed one over `set_blend_time` ms.
  void ApplyBlend(float set_blend_time, bool is_pos, bool is_rot);
  void ResetBlend();
  void ResetRotation(Quat curRot);
  Quat GetCamDir() const;
  /// Degrees.
  float pitch() const;
  /// x and y in 0..1, and the depth in metres.
  Vec3 WorldToScreenPointScreen01(Vec3 p) const;

  void WhenCreated() override;

 private:
  void FromObject(Control& control);
  void AddSlot(Vec3 pos, Quat rot, float fovy);
  void AddFixedSlots(const Control& control);
  void ApplyCamCar(const Control& car);
  Slot& GetOrCreateSlotByType(Type type);
  int IndexOfSlot(Type type) const;
  void setSlot(int i);
  /// Turns the person followed on foot to the view's heading.
  void TurnHimToTheView();

  void Apply(Vec3 b_pos, Quat b_rot, Control& control);
  bool WatchDeadPlayer();
  /// The death view of one who has sunk under the water.
  void WatchWhereHeWentUnder(const PlayerControl& player);
  void update(Control& control, Vec3 pos, Quat rot);
  void Orbit();
  void UpYaw();
  void UpPitch();
  void ApplyPitch();
  void UpWorldPos();
  /// While the view goes over his shoulder with a gun, turns it so that what the crosshair was on stays under it.
  void KeepTheAimAsTheOffsetMoves(Vec3 offset_before);
  bool UpStaik();
  bool UpFreeze();
  void UpFreezeInterpolate();
  void UpFovY(Vec3 body_linear_vel, const CarControl* car);
  void Blend(const Control& control);
  /// How far the running blend of the view's turn has come (0-1); 1 without one.
  float BlendShareDone() const;
  /// Whether nothing stands between the followed actor and where the blend would put the eye.
  bool BlendSeesHim(Vec3 eye, const Control& control) const;
  /// Short of what stands between the followed actor and `eye`; none when nothing does.
  std::optional<Vec3> BlendBlockedAt(Vec3 eye, const Control& control) const;
  /// While a blend runs, keeps the eye on his side of whatever stands between.
  void KeepTheBlendOnHisSide(const Control& control);
  void RiseToSeeTheActor(const Control& control);
  /// His head as the eye sees it, in the view's axes, and how far below the middle of the picture it may be.
  struct HeadInTheView {
    Vec3 seen;
    float lowest;  ///< The tangent of the angle below the view's line.
  };
  /// None in a view fixed to a car, or for what has no head.
  std::optional<HeadInTheView> HisHeadInTheView(const Control& control) const;
  void KeepHisHeadInThePicture(const Control& control);
  /// Tips the view down by `degrees`, but not past a slant.
  void TipDown(float degrees);
  /// Brings the eye down from cloth just over it.
  void KeepWellUnderTheCloth(const Control& control);
  /// Raises the eye when what came before has put the top of his head over the picture.
  void KeepHisHeadBelowTheTop(const Control& control);
  /// Tips the view down when whatever came after that has put his head under the picture.
  void KeepHisHeadAboveTheBottom(const Control& control);
  void KeepAboveTheCarsSill();
  void KeepClearOfTheCarsTail(const Control& car);
  void KeepTheCarInThePicture();
  /// From a car, lifts the view over people who come up to it, who would fill the picture.
  void RiseOverPeopleAtTheEye(const Control& control);
  void KeepOutOfHisLimbs(const Control& control);
  /// Looking down on him from right over his head, as a wall at his back holds it, the eye rises off it.
  void RiseOffHisHead(const Control& control);
  /// The way from his head to a clear place `apart` from it, up and back; none where no such place is clear.
  std::optional<Vec3> WayBackOverHim(const Control& control, Vec3 head, float apart) const;
  /// Whether the eye at `at` sees his head past nothing, and cuts into nothing.
  bool IsClearBackOverHim(const Control& control, Vec3 head, Vec3 at) const;
  /// Sets the eye `apart` from his head, along `wanted` or on its way there, looking at him; without a way, goes on
  /// back to the view it was given.
  void StandBackOverHim(const Control& control, Vec3 head, float apart, std::optional<Vec3> wanted);
  /// Sets the eye over the shoulder of the person it follows, where his limbs are out of the way; false if it keeps
  /// its place.
  bool ComeInOverHisShoulder(const Control& control, Vec3 eye, bool clear_where_it_is,
                             const std::function<bool(Vec3)>& clear_over_the_shoulder);
  /// Whether the view keeps out of scenery and comes in before what would hide the actor from it.
  static bool AvoidsScenery();
  void RayCast(const Control& control);
  void KeepTheFixedViewOffWalls(const Control& control);
  void KeepTheNearPlaneClear(const Control& control);
  /// Whether the near plane of a camera at `eye`, turned by `rot`, cuts into nothing, and nothing stands within `room`
  /// of the eye.
  bool IsNearPlaneClear(Vec3 eye, Quat rot, const Control& control, float room) const;
  /// `at`, or nearly against the wall that stands `back` of it, where the view ahead stays clear.
  Vec3 BackAgainstTheWall(const Control& control, Vec3 at, Vec3 back) const;
  /// How far along `sight` the camera must come to see `seen` past what stands between; 0 when nothing does, or when
  /// what does is turned to the actor less than `least_facing` (the cosine between its normal and the view).
  float PullInToSee(const Ray& sight, Vec3 seen, const Control& control, float least_facing = -1) const;
  /// The car that `control` lies beside, having come out of it, thrown or fallen; none once he stands.
  const Control* LyingBeside(const Control& control) const;
  /// That car, or the one he has just got out of while the view still blends over to him.
  const Control* BesideTheCarHeLeft(const Control& control) const;
  /// How far along `sight` the camera must come for both sides of the followed car to be seen; 0 on foot.
  float PullInToSeeTheCarsSides(const Ray& sight, const Control& control);
  /// How far along `sight` the camera, coming in towards the actor `to_actor` away, must come from `wanted` for its
  /// view to be clear as far as him.
  float ComeInPastWhatLiesAhead(const Ray& sight, float to_actor, float wanted, const Control& control) const;

  Vec3 to_pos;  ///< The followed pose.
  Quat to_rot;
  Vec3 last_pos;   ///< The smoothed centre of the orbit.
  Vec3 speed_vec;  ///< Its last move, negated.
  Vec3 cam_pos_node_pos;
  float touch_speed_yaw = 0;  ///< Turning inertia (degrees a step).
  float touch_speed_pitch = 0;
  float alpha_touch = 0;  ///< 1 while the camera may follow by itself.
  bool is_auto_rotate_by_speed = true;
  float cam_fov_y = 60;  ///< The widening by speed (degrees).
  float use_fovy = 60;
  float rayCastOffset = 0;         ///< How far an obstacle has pulled the camera in (m).
  bool pullInForNewActor = false;  ///< The actor followed has changed since the last pull-in.
  /// How far what stands between the camera and either side of the followed car last asked it to come in (m).
  std::array<float, 2> sidesPullIn{};
  int sideLookedAt = 0;         ///< The side followed in the last step.
  float limbsRise = 0;          ///< How far the camera last rose over the limbs of the person it follows (m).
  Vec3 limbsAside;              ///< Where the camera last stood over his shoulder, from where the orbit put it (m).
  float limbsAsideShare = 0;    ///< How much of that it still keeps, going back to the orbit (0-1).
  float seenRise = 0;           ///< How far the orbit has risen over what hid the followed actor (degrees).
  float clothDrop = 0;          ///< How far the eye has come down under cloth over it (m).
  Vec3 standBackWay;            ///< From his head to where the eye last stood back over him (a unit vector).
  float standBackShare = 0;     ///< How much of that place the eye keeps, going back to the view before (0-1).
  float peopleRise = 0;         ///< How far the car's view has risen over people at its eye (m).
  float sideOffsetKept = 1;     ///< The share of the sideways offset that coming in has left (0-1).
  float sideOffsetDropped = 0;  ///< How much of the rest a solid beside the camera has taken back (0-1).
  /// The followed car's box in its body's frame; none on foot.
  std::optional<Bounds> car_box;
  /// Where the followed car's body stands. While he gets out, the pose that the camera follows is his, not the car's,
  /// and the car's box set on it would stand round him and turn with his view.
  Vec3 car_pos;
  Quat car_rot;
  bool getting_out = false;   ///< He climbs out of the followed car by its door.
  bool lookingBack = false;   ///< The followed car reverses fast, and the orbit follows it looking the way it goes.
  bool swingingBack = false;  ///< Looking back has ended, and the orbit turns behind the car even as it stops.
  /// How far the orbit's yaw lagged the way it follows at the end of the last step (degrees), or none when that is
  /// not known: after a new actor, a turn by hand, or a change between looking ahead and back.
  std::optional<float> followLag;
  Vec3 OnTheCar(Vec3 local) const { return car_pos + car_rot * local; }
  /// The car that the followed person has just come out of, while he lies beside it or the view blends over to him.
  Ref<Control> leftCar;
  SwithControlData blend;
  float blend_time = 0;  ///< Ms.

  // The wreck view.
  bool is_freeze = false;
  bool is_init_freeze = false;
  Vec3 freeze_pos;
  Quat freeze_quat;
  float freeze_init_fov = 0;
  float add_freeze_fov = 0;
  float last_use_freeze_time = 0;  ///< Game ms.
};

}  // namespace kestro
