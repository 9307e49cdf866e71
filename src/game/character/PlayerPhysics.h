#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/vehicles/surfaces/ContactInfo.h"

namespace kestro {

class CapsuleCollider;
class PlayerControl;
class PlayerRagDoll;

/// Keeps a walking character's capsule hovering over the ground, turns it, and works out what its legs should do.
/// It sits on the body's object, whose contacts it needs.
class PlayerPhysics : public Component {
 public:
  /// The collider's size. It ends above the soles, so that it passes over kerbs.
  struct Capsule {
    Ref<CapsuleCollider> collider;
    float DefH = 0, DefY = 0, DefRad = 0;  ///< Height, centre and radius in the template (m).
    float time2BlendBodySize = 0;          ///< When it began to grow back (game ms); 0 at full size.

    void Init(PlayerControl& character);
    void UpSize();
    /// The gap under the capsule (m).
    float footOffsetY() const { return _footSize; }
    /// How much further the legs are drawn up (m).
    float sitDown() const { return _sitDown; }
    void SetSitDown(float metres);
    float offsetY() const { return _footSize + _sitDown; }
    /// In the air, how far the collider reaches below `offsetY`, down to the lower sole (m).
    float legsDown() const { return _legsDown; }
    void SetLegsDown(float metres);
    /// The height of the collider's bottom over the body's origin (m).
    float Bottom() const { return (offsetY() - _legsDown) * _totalSize; }
    /// The scale, 0.2..1.
    float totalSize() const { return _totalSize; }
    void SetTotalSize(float scale);

   private:
    float _footSize = 0.2f;
    float _sitDown = 0;
    float _legsDown = 0;
    float _totalSize = 1;
  };

  static constexpr float addOffset = 0.1f;  ///< The ground ray starts this far inside the capsule (m).

  Ref<PlayerControl> player;
  Ref<PlayerRagDoll> ragdoll;
  Ref<RigidBody> body;
  ContactInfo contactInfo;            ///< What the feet stand on.
  float time_collision_ground = 0;    ///< The last ground contact (game ms).
  float start_fly_time = 0;           ///< When the fall began (game ms); 0 when not falling.
  float distToRayCast = 0;            ///< From the capsule's bottom to the ground (m).
  Vec3 carLinearWhenStartExitWindow;  ///< The velocity of a flight through the windscreen (m/s).
  Vec2 animator_move_val;             ///< Leftward and forward move values, smoothed.
  float move_speed = 0;               ///< The rate of the walk's animation, smoothed.
  float cur_foots_size_y = 0;         ///< The thickness of the soles (m).
  Capsule capsule;

  void Init(PlayerControl& character);
  /// Looks for the ground, now and then. Returns whether `UpdatePhyscis` may run in this step.
  bool DoRaycast(float distToCam);
  void UpdatePhyscis();
  /// The height of the feet above the ground when standing (m).
  float StandingFootY() const { return defFootY; }
  /// The height of the higher foot above the view's origin (m).
  float GetFootY() const;
  /// How far the lower sole is under the ground (m), which the view is raised by.
  float SinkDepth() const;
  /// Lets the capsule grow from small, so that it is eased out of whatever it stands in.
  void BodyNotMoreTrigger();
  /// Seated in the front row.
  bool can_catapulta_do() const;
  /// Throws the character out through the windscreen; `isCatapulta` adds a push of its own.
  bool ExitTrougtWindow(bool isCatapulta);
  /// What is left of a step that the walls touching the capsule allow.
  Vec3 SlideAlongWalls(Vec3 step) const;
  /// A jump takes off at the pace that the stick asks for, even where a wall has held the legs back.
  void LeapFromTheWalls();
  /// The velocity in the body's frame.
  Vec3 body_linear() const;

  void WhenEnabled() override { skip_ray_cast_count = kMustCast; }
  void PhysicsStep() override { wall_normals_.clear(); }
  void WhenContactBegins(const Contact& contact) override { BodyContact(contact, true); }
  void WhenContactStays(const Contact& contact) override { BodyContact(contact, false); }

 private:
  static constexpr int kMustCast = 1000;

  bool isSkipRayCast(float distToCam, Vec3 position);
  void RayCastPlane();
  /// How far the lower foot is drawn up from where it stands (m); below 0 when it reaches down.
  float LowerFootLift() const;
  void UpFlyDown();
  void UpdateCapsuleSize();
  void Steer();
  void UpRotation(bool isFixed, bool isFp, Vec2 stick);
  Vec3 GetDirectionForRotation(bool isFp, Vec2 stick) const;
  void UpMoveSpeed(bool isFixed, bool isFp, Vec2 stick);
  /// Keeps the walls that he has run into while he stands against them pushing the same `way`, and lets go of them
  /// once he has moved, turned or they have gone.
  void HoldWalls(Vec3 way);
  /// The move values that the held walls leave: none into them, so that he does not run on the spot.
  Vec2 AlongHeldWalls(Vec2 move, bool strafes) const;
  void BodyContact(const Contact& contact, bool begins);
  void NoteWalls(const Contact& contact);
  /// Whether a car runs into him, or drives on against him, hard enough to knock him down.
  bool KnockedDownByCar(const Contact& contact);

  std::array<Ref<SceneObject>, 2> foots;
  float defFootY = 0;  ///< `GetFootY` when standing (m).
  float up_speed = 0;  ///< How hard the stick is pushed.
  Ray r;               ///< This step's ground ray.
  Plane planeContact;  ///< The ground where the ray last looked.
  Vec3 lastRayCastPos;
  std::vector<Vec3> wall_normals_;  ///< Of what the capsule touched in the last step and cannot push aside.
  std::vector<Vec3> held_walls_;    ///< Normals of the walls that his legs are kept from running into.
  Vec3 held_walls_at_;              ///< Where he was when he last touched them.
  Vec3 held_walls_way_;             ///< The way that he pushed then.
  Vec2 free_move_;                  ///< The move values that the stick asks for, walls or none.
  float car_pushes_since_ = 0;      ///< When a car that is driven on began to push him (game ms); 0 when none does.
  float car_pushed_last_ = 0;       ///< The last step in which it did (game ms).
  int skip_ray_cast_count = kMustCast;
};

}  // namespace kestro
