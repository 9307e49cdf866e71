#include "game/character/PlayerPhysics.h"

#include <algorithm>
#include <span>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/AI.h"
#include "game/ai/AI_Human_Traffic.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/character/sound/PlayerSoundCollision.h"
#include "game/core/debug/Statistics.h"
#include "game/core/help/nHelp.h"
#include "game/core/math/nuBase.h"
#include "game/core/physics/hPhysics.h"
#include "game/core/time/nTime.h"
#include "game/startup/Platform.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/weapons/Weapone.h"

namespace kestro {

namespace {

constexpr float kGroundRayLength = 1.5f;
constexpr float kFallingSpeed = -1.5f;  // m/s
/// In a jump the collider's bottom is this far above the lower sole (m): coming down on flat ground the soles meet
/// it first, and jumping on to something they may be this much below its top.
constexpr float kClearance = 0.05f;

/// The rotation about the vertical that faces along `direction`.
Quat Heading(Vec3 direction) { return Quat::FromEuler(0, std::atan2(direction.x, direction.z) * kRadToDeg, 0); }

/// What is left of a motion that walls with these normals allow: the nearest to it that goes into none of them,
/// along one of them or, cornered, nothing.
Vec3 AlongWalls(Vec3 motion, std::span<const Vec3> normals) {
  // Squeezed in between two things that face each other, as between the flanks of two cars, the only way out is the
  // narrow one between them, nearly across whatever way he turns. He takes it at a fair pace, not by inches; only
  // pushed into the squeeze itself does he stay.
  constexpr float kFacing = -0.5f;     // Cosine between the normals of walls that squeeze him.
  constexpr float kAcross = 0.05f;     // Of a way out that is across the push, or against it (share of the motion).
  constexpr float kLeastSlide = 0.5f;  // Share of the motion that a way out of a squeeze keeps.
  const float tolerance = 1e-3f * motion.Length();
  const auto allowed = [&](Vec3 v) {
    return std::ranges::all_of(normals, [&](Vec3 normal) { return Dot(v, normal) >= -tolerance; });
  };
  if (allowed(motion)) return motion;
  Vec3 nearest;
  for (const Vec3 normal : normals) {
    const float into = Dot(motion, normal);
    if (into >= 0) continue;
    const Vec3 along = motion - normal * into;
    if (along.LengthSquared() > nearest.LengthSquared() && allowed(along)) nearest = along;
  }
  const float share = nearest.Length() / Max(motion.Length(), kFloatEpsilon);
  const bool squeezed = std::ranges::any_of(normals, [&](Vec3 one) {
    return std::ranges::any_of(normals, [&](Vec3 other) { return Dot(one, other) < kFacing; });
  });
  if (squeezed && share > kAcross && share < kLeastSlide) nearest *= kLeastSlide / share;
  return nearest;
}

/// The legs slow down faster than they speed up.
float StepMoveValue(float value, float target) {
  return nuBase::FloatStep(value, target, value < target ? 0.07f : 0.15f, 0.07f);
}

}  // namespace

void PlayerPhysics::Capsule::Init(PlayerControl& character) {
  collider = character.body_collider.As<CapsuleCollider>();
  DefH = collider->Height();
  DefY = collider->Center().y;
  DefRad = collider->Radius();
  UpSize();
}

void PlayerPhysics::Capsule::UpSize() {
  const float gap = offsetY() - _legsDown;
  collider->SetHeight((DefH - gap) * _totalSize);
  collider->SetCenter({0, (gap / 2 + DefY) * _totalSize, 0});
  collider->SetRadius(DefRad * _totalSize);
}

void PlayerPhysics::Capsule::SetSitDown(float metres) {
  _sitDown = metres;
  UpSize();
}

void PlayerPhysics::Capsule::SetLegsDown(float metres) {
  _legsDown = metres;
  UpSize();
}

void PlayerPhysics::Capsule::SetTotalSize(float scale) {
  _totalSize = Clamp(scale, 0.2f, 1);
  UpSize();
}

void PlayerPhysics::Init(PlayerControl& character) {
  player = character;
  capsule.Init(character);
  ragdoll = character.ragdoll;
  body = character.body;
  foots = {character.animator->Bone(HumanBone::kLeftFoot), character.animator->Bone(HumanBone::kRightFoot)};
  defFootY = GetFootY();
}

float PlayerPhysics::GetFootY() const {
  float highest = 0;
  for (const Ref<SceneObject>& foot : foots) highest = Max(highest, player->tr_view->PointToLocal(foot->Position()).y);
  return highest;
}

float PlayerPhysics::SinkDepth() const {
  constexpr float kDeepest = 0.5f;
  // Whoever has just been set down elsewhere has not looked for the ground yet.
  const Vec3 soles = body->Position();
  if (capsule.time2BlendBodySize > 0 || DistanceBetween(soles, lastRayCastPos) > kGroundRayLength) return 0;
  const std::optional<float> distance = planeContact.Hit({soles + Vec3::kUp * kDeepest, Vec3::kDown});
  if (!distance || *distance >= kDeepest) return 0;
  return Max(kDeepest - *distance - (player->beginJumpTime > 0 ? LowerFootLift() : 0), 0);
}

float PlayerPhysics::LowerFootLift() const {
  const auto height = [&](const Ref<SceneObject>& foot) { return player->tr_view->PointToLocal(foot->Position()).y; };
  return Min(height(foots[0]), height(foots[1])) - defFootY;
}

Vec3 PlayerPhysics::body_linear() const { return player->body_rot_inv * player->body_linearW; }

void PlayerPhysics::BodyNotMoreTrigger() {
  capsule.time2BlendBodySize = nTime::Game();
  UpdateCapsuleSize();
}

bool PlayerPhysics::DoRaycast(float distToCam) {
  if (body->IsSleeping() || capsule.collider->IsTrigger()) return false;
  r = {player->body_pos + Vec3::kUp * (capsule.offsetY() + addOffset), Vec3::kDown};
  if (isSkipRayCast(distToCam, player->body_pos)) return true;

  lastRayCastPos = player->body_pos;
  skip_ray_cast_count = 0;
  if (RayHit hit; hPhysics::RaycastNoTriggers(r, hit, kGroundRayLength, body)) {
    planeContact = Plane::Through(hit.point, hit.normal);
    contactInfo.SetHit(hit);
  } else {
    planeContact = Plane::Through(r.At(kGroundRayLength), Vec3::kUp);
  }
  return true;
}

bool PlayerPhysics::isSkipRayCast(float distToCam, Vec3 position) {
  struct Limits {
    int skips;
    float metres;
  };
  constexpr float kStandingStill = 0.05f;
  // The user's own character is watched from close by, and would walk on over a kerb's edge on the old ground.
  const Limits limits = player->isInputFromUser() ? Limits{0, 0}
                        : distToCam < 5           ? Limits{30, 0.5f}
                        : distToCam < 15          ? Limits{60, 1}
                                                  : Limits{80, 1.5f};
  const float moved = DistanceBetween(lastRayCastPos, position);
  if (!contactInfo.isInContact) return false;
  if (moved >= kStandingStill && (moved > limits.metres || skip_ray_cast_count > limits.skips)) return false;
  skip_ray_cast_count = std::min(skip_ray_cast_count + 1, kMustCast);
  return true;
}

void PlayerPhysics::UpdatePhyscis() {
  // The legs move the body; whatever else has pushed it along the ground soon dies away.
  constexpr Vec3 kDamping{0.75f, 1, 0.75f};
  const nTime::Watch watch = nTime::Cur();
  RayCastPlane();
  UpFlyDown();
  UpdateCapsuleSize();
  Vec3 velocity = Scale(body_linear(), kDamping);
  if (ragdoll->isRagdolled()) {
    up_speed = 0;
    velocity.z *= kDamping.z;
  } else {
    Steer();
  }
  player->body_linearW = player->body_rot * velocity;
  if (!player->isBodySleep) {
    body->SetVelocity(player->body_linearW);
    body->SetPose(player->body_pos, player->body_rot);
    body->SetAngularVelocity({});
  }
  Statistics::up_player_threaded += watch.Ms();
}

void PlayerPhysics::RayCastPlane() {
  constexpr float kNoGround = 10, kHoverReach = 0.12f, kContactReach = 0.5f;
  constexpr float kMostSink = 0.06f, kMostRise = 0.03f;  // m a step.
  distToRayCast = kNoGround;
  const std::optional<float> distance = planeContact.Hit(r);
  if (!distance) return;

  distToRayCast = *distance - addOffset;
  // The body stands on its soles, lowered only as far as a jump lifts the lower foot: the capsule's bottom follows
  // the higher one, and standing on that would put the other under the ground.
  const bool jumping = player->beginJumpTime > 0;
  const float soles_above = distToRayCast - capsule.offsetY();
  const float hover_height = cur_foots_size_y - (jumping ? LowerFootLift() : 0);
  const bool hovers = soles_above <= hover_height + kHoverReach;
  if (hovers) {
    const float rise = hover_height - soles_above;
    // Coming down, he meets the ground and stops on it; a kerb stepped on is climbed in smaller steps.
    const bool lands = rise > 0 && player->body_linearW.y < kFallingSpeed;
    player->body_pos.y += lands ? rise : Clamp(rise, jumping ? 0 : -kMostSink, kMostRise);
    player->body_linearW.y = lands ? 0 : player->body_linearW.y * 0.85f;
  }
  contactInfo.isInContact = hovers || distToRayCast < kContactReach;
  if (contactInfo.isInContact) time_collision_ground = nTime::GameThisFrame;
}

void PlayerPhysics::UpFlyDown() {
  constexpr float kLeastAirTime = 50;
  const bool falling = !player->parent_control && !ragdoll->isRagdolled() && body_linear().y <= kFallingSpeed &&
                       nTime::GameThisFrame - time_collision_ground >= kLeastAirTime;
  if (falling == (start_fly_time > 0)) return;
  start_fly_time = falling ? nTime::GameThisFrame : 0;
  if (player->AnimatorActive()) player->animator->SetBool(PlayerControl::flyDown_ID, falling);
}

void PlayerPhysics::UpdateCapsuleSize() {
  constexpr float kRegrowTime = 400, kLongestJump = 2000, kLegStep = 0.05f;
  if (capsule.time2BlendBodySize > kFloatEpsilon) {
    const float grown = (nTime::Game() - capsule.time2BlendBodySize) / kRegrowTime;
    capsule.SetTotalSize(grown);
    if (grown >= 1) capsule.time2BlendBodySize = 0;
  } else if (player->beginJumpTime > 0) {
    capsule.SetSitDown(nuBase::FloatStep(capsule.sitDown(), GetFootY() - defFootY, kLegStep, 0.05f));
    // The bottom follows the higher foot, and would let the other leg through a railing: the collider reaches down
    // to the lower one.
    capsule.SetLegsDown(Max(capsule.offsetY() - Max(LowerFootLift(), 0.f) - kClearance, 0.f));
    if (nTime::GameThisFrame - player->beginJumpTime > kLongestJump) player->beginJumpTime = 0;
  } else if (capsule.sitDown() != 0) {
    capsule.SetSitDown(Clamp01(capsule.sitDown() - kLegStep));
  }
  if (player->beginJumpTime == 0 && capsule.legsDown() != 0) capsule.SetLegsDown(0);
}

void PlayerPhysics::Steer() {
  const InputControl* controller = player->input;
  Weapone* weapon = player->selectWeapone;
  const Ref<AI_Human_Traffic> pedestrian = controller && controller->ai ? controller->ai->GetAiHumanTraffic() : nullptr;
  const bool is_fixed = (weapon && weapon->ForceRotatePlayer()) || (pedestrian && pedestrian->isPlyaerFixedRot());
  // On his way to a car he steers himself, whatever the view.
  const bool is_first_person = player->isInputFromUser() && Cam::isFirstPerson() && !player->enterTo->enter_to_control;
  Vec2 stick;
  if (controller) stick = {controller->buts->GetHorizontal(), controller->buts->GetVertical()};
  if (weapon) weapon->CheckPlayerMoveValues(stick);
  UpRotation(is_fixed, is_first_person, stick);
  UpMoveSpeed(is_fixed, is_first_person, stick);
}

void PlayerPhysics::UpRotation(bool isFixed, bool isFp, Vec2 stick) {
  constexpr float kTurnShare = 0.1f;
  Quat& rotation = player->body_rot;
  if (isFixed && !isFp) {
    rotation = Heading(player->cur_cam_dir * Vec3::kForward);
    if (player->selectWeapone) player->selectWeapone->OverrideRotatePlayerIfNeed(rotation);
    return;
  }
  // Sliding along a wall or a fence he turns the way he slides: facing into it, his strides would reach through it.
  constexpr float kLeastSlide = 0.25f;  // Share of the wanted way that the wall lets him go along it.
  rotation = Heading(rotation * Vec3::kForward);
  Vec3 wanted = GetDirectionForRotation(isFp, stick);
  if (!isFp) {
    // A wall that he runs at slantwise he turns along before he meets it, or his forward arm swings into it.
    constexpr float kLookAhead = 0.8f, kArmHeight = 1.2f;  // Beyond the capsule, and over the soles (m).
    const bool steers_himself = !player->isInputFromUser() || player->enterTo->enter_to_control;
    std::vector<Vec3> walls = held_walls_;
    RayHit ahead;
    if (walls.empty() && !steers_himself && wanted.Length() > 0.1f &&
        hPhysics::RaycastNoTriggers({player->body_pos + Vec3::kUp * kArmHeight, wanted.Normalized()}, ahead,
                                    capsule.collider->Radius() + kLookAhead, body) &&
        std::abs(ahead.normal.y) < 0.5f) {
      walls.push_back(ahead.normal.WithY(0).Normalized());
    }
    const Vec3 along = AlongWalls(wanted, walls);
    if (!walls.empty() && along.Length() > kLeastSlide * wanted.Length()) wanted = along;
  }
  if (wanted.Length() > 0.1f && std::abs(up_speed) > 0.01f && player->beginJumpTime < kFloatEpsilon) {
    rotation = Slerp(rotation, Heading(wanted), kTurnShare);
  }
}

Vec3 PlayerPhysics::GetDirectionForRotation(bool isFp, Vec2 stick) const {
  if (isFp || !player->input) return {};
  const InputControl::Type type = player->input->type();
  const bool is_person = type == InputControl::Type::User || type == InputControl::Type::NetUser;
  return player->cur_cam_dir * (is_person ? Vec3{-stick.x, 0, stick.y} : Vec3::kForward);
}

void PlayerPhysics::UpMoveSpeed(bool isFixed, bool isFp, Vec2 stick) {
  constexpr float kWalk = 1, kRun = 4;
  // A leap keeps its pace for as long as it lasts.
  if ((player->isCanMove() || player->beginJumpTime > 0) && player->input) {
    const bool strafes = isFixed || isFp;
    const float gait = player->input->buts->isPressed(InputBut::But::Human_Walk) ? kWalk : kRun;
    up_speed = strafes ? std::sqrt(stick.Length()) : stick.Length() * gait;
    stick = strafes ? stick.Normalized() : Vec2{0, up_speed};
    free_move_ = stick;
    const Vec3 way = player->body_rot * Vec3{-stick.x, 0, stick.y};
    HoldWalls(way.Normalized());
    stick = AlongHeldWalls(stick, strafes);
    move_speed = nuBase::FloatStep(move_speed, strafes ? up_speed : 1, 0.05f, 0.05f);
    if (player->AnimatorActive()) player->animator->SetFloat(PlayerControl::id_only_forward, strafes ? 0 : 1);
  }
  animator_move_val = {StepMoveValue(animator_move_val.x, stick.x), StepMoveValue(animator_move_val.y, stick.y)};
}

void PlayerPhysics::HoldWalls(Vec3 way) {
  constexpr float kLeastMove = 0.1f;             // From where he last touched them, that lets go of them (m).
  constexpr float kSameWay = 0.94f;              // Of a way that they still hold him from (cosine, 20 degrees).
  constexpr float kFeel = 0.15f;                 // Beyond the capsule, how near a wall must stay to be held (m).
  constexpr float kFeelHeights[] = {0.4f, 1.f};  // Over the soles (m): a hedge, a car's side, a wall.
  // Whoever finds his own way, to a car's door or along a pavement, slides along what he meets instead.
  const bool steers_himself = !player->isInputFromUser() || player->enterTo->enter_to_control;
  if (steers_himself || player->beginJumpTime > 0 || start_fly_time > 0) {
    held_walls_.clear();
    return;
  }
  if (!wall_normals_.empty()) {
    held_walls_ = wall_normals_;
    held_walls_at_ = player->body_pos;
    held_walls_way_ = way;
    return;
  }
  if (held_walls_.empty()) return;
  // Standing still against it, the capsule may no longer touch what stopped it; but whoever sets off another way
  // finds out afresh what stands in it.
  const bool stayed =
      DistanceBetween(player->body_pos.XZ(), held_walls_at_.XZ()) < kLeastMove && Dot(way, held_walls_way_) > kSameWay;
  const float reach = capsule.collider->Radius() + kFeel;
  std::erase_if(held_walls_, [&](Vec3 normal) {
    return !stayed || std::ranges::none_of(kFeelHeights, [&](float height) {
      RayHit hit;
      return hPhysics::RaycastNoTriggers({player->body_pos + Vec3::kUp * height, -normal}, hit, reach, body);
    });
  });
}

Vec2 PlayerPhysics::AlongHeldWalls(Vec2 move, bool strafes) const {
  if (held_walls_.empty()) return move;
  const Vec3 along = AlongWalls(player->body_rot * Vec3{-move.x, 0, move.y}, held_walls_);
  if (!strafes) return {0, along.Length()};  // Running forward, he slides along the wall as fast as it lets him.
  const Vec3 local = player->body_rot.Inverse() * along;
  return {-local.x, local.z};
}

void PlayerPhysics::LeapFromTheWalls() {
  if (held_walls_.empty()) return;
  held_walls_.clear();
  animator_move_val = free_move_;
}

void PlayerPhysics::BodyContact(const Contact& contact, bool begins) {
  constexpr float kHeadHeight = 1.6f, kFeet = 0.1f;
  if (!player || ragdoll->isRagdolled()) return;
  NoteWalls(contact);
  if (KnockedDownByCar(contact)) ragdoll->Ragdoled();
  const nHelp::Impact impact = nHelp::GetMaxImpact(contact);
  if (impact.impulce <= 0) return;
  const Vec3 point = impact.point.point;
  if (begins) PlayerSoundCollision::NewImpact(impact.impulce, {.pos = point}, *player);

  const float height = Clamp01(std::abs(point.y - player->body_pos.y) / kHeadHeight);
  if (height < kFeet) {
    time_collision_ground = nTime::Game();
    contactInfo.SetHit(contact.other_collider);
  }
  // The higher up a blow lands, the worse it is; and a fall hurts even on the feet.
  const float severity = impact.impulce * (std::sqrt(height) + (start_fly_time > 0 ? 0.1f : 0));
  if (impact.impulce <= 90 || severity <= 70) return;
  player->MinusLive(point, (severity - 60) * Random::Shared().Range(0.7f, 2),
                    contact.other_collider->Object().GetAbove<Control>());
  ragdoll->Ragdoled();
}

bool PlayerPhysics::KnockedDownByCar(const Contact& contact) {
  // A bumper meets him below the height at which a blow fells him, and his legs keep his feet under him: without
  // this he would be shoved along upright at any speed, and, with a wall behind him, hold a car at full throttle.
  constexpr float kFellingSpeed = 3;   // m/s at which a car that runs into him knocks him over.
  constexpr float kLongestPush = 400;  // ms that he stands up to a car that is driven on against him.
  constexpr float kSameShove = 100;    // ms without a push that still count as the same shove.
  constexpr float kDrivenOn = 0.1f;    // Of the throttle.
  constexpr float kRolling = 1;        // m/s of a car that is driven on without the throttle, or backs.
  constexpr float kFlattest = 0.7f;    // The upward part of the normal of what he stands on.
  const Control* other = contact.other_collider->Object().GetAbove<Control>();
  const Ref<CarControl> car = other ? other->ToCar() : nullptr;
  if (!car || player->parent_control == other) return false;
  // On its roof or bonnet he stands on it, and rides along.
  bool at_his_side = false;
  float closing = 0;
  for (const ContactPoint& point : contact.points) {
    if (point.normal.y >= kFlattest) continue;
    at_his_side = true;
    closing = Max(closing, Dot(contact.relative_velocity, point.normal));
  }
  if (closing > kFellingSpeed) return true;
  const CarPh::UserInput& pedals = car->ph_car->user_input;
  const float now = nTime::Game();
  if (!at_his_side || (pedals.v_up < kDrivenOn && car->linM < kRolling)) return car_pushes_since_ = 0, false;
  if (car_pushes_since_ == 0 || now - car_pushed_last_ > kSameShove) car_pushes_since_ = now;
  car_pushed_last_ = now;
  return now - car_pushes_since_ > kLongestPush;
}

void PlayerPhysics::NoteWalls(const Contact& contact) {
  constexpr float kSteepest = 0.7f;      // The upward part of the normal of the steepest slope that is no wall.
  constexpr float kAtTheBottom = 0.02f;  // What touches the capsule this low is under him (m).
  // Contacts reach a disabled body too, but only a physics step, which it does not take, forgets them.
  if (!IsEnabled()) return;
  const RigidBody* other = contact.other_body;
  if (other && !other->IsKinematic() && other->Mass() < body->Mass() * 2) return;
  const bool in_the_air = player->beginJumpTime > 0 || start_fly_time > 0;
  bool lifted = false;
  const Vec3 bottom = body->Position() + Vec3::kUp * capsule.Bottom();
  for (const ContactPoint& point : contact.points) {
    if (point.normal.y > 0 && (in_the_air || point.normal.y < kSteepest)) lifted = true;
    // In the air, whatever he meets above the collider's bottom is the side of something that he has not cleared.
    const bool uncleared = in_the_air && point.point.y > bottom.y + kAtTheBottom && point.normal.y > 0;
    if (uncleared) {
      wall_normals_.push_back((bottom - point.point).WithY(0).Normalized());
    } else if (std::abs(point.normal.y) < kSteepest) {
      wall_normals_.push_back(point.normal.WithY(0).Normalized());
    }
  }
  // The top edge of a wall that meets the round bottom of the capsule would have him ride up over it. He climbs
  // nothing: what stands higher than a step stops him, only his legs lift him, and whatever he lands on only stops
  // his fall.
  if (lifted) {
    const Vec3 before = (other ? other->Velocity() : Vec3::kZero) - contact.relative_velocity;
    const Vec3 now = body->Velocity();
    const float most = Max(before.y, 0.f);
    if (now.y > most) body->SetVelocity(now.WithY(most));
  }
}

Vec3 PlayerPhysics::SlideAlongWalls(Vec3 step) const {
  // Root motion teleports the body, and at a run it would enter a wall faster than the solver pushes it out.
  return AlongWalls(step, wall_normals_);
}

bool PlayerPhysics::can_catapulta_do() const {
  const Ref<Sitdown> seat = player->enterTo->sit_data;
  return player->InCar->carState() == PlayerInCar::CarState::InCar && seat && seat->sitID.zIndex <= 1;
}

bool PlayerPhysics::ExitTrougtWindow(bool isCatapulta) {
  if (player->InCar->carState() != PlayerInCar::CarState::InCar) return false;
  if (!can_catapulta_do()) {
    if (Platform::isEditor() && player->enterTo->sit_data) {
      LogInfo("Ignore ExitTrougtWindow because sit have '_b_' in name, sit name: {}",
              player->enterTo->sit_data->Name());
    }
    return false;
  }
  const Control& car = *player->parent_control;
  for (const Ref<CarWindow>& glass : car.Object().GetAllBelow<CarWindow>()) glass->DestroyIfFront();
  player->InCar->SetCarState(PlayerInCar::CarState::StartExit_Window);
  player->animator->SetBool("CarExit_Window", true);

  const auto ahead = [&](float degrees_up) {
    return car.body_rot * Quat::FromEuler(-degrees_up, 0, 0) * Vec3::kForward;
  };
  const float speed = std::abs(car.body_linear.z);
  carLinearWhenStartExitWindow = ahead(5) * speed;
  if (isCatapulta) carLinearWhenStartExitWindow += ahead(20) * (8 - Clamp01(0.7f * speed));
  return true;
}

}  // namespace kestro
