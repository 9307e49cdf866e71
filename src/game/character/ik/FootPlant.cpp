#include "game/character/ik/FootPlant.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"
#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/core/physics/hPhysics.h"

namespace kestro {
namespace {

constexpr float kLookAbove = 0.45f;  // The highest step that a foot is lifted on to (m).
constexpr float kSlack = 0.015f;     // A sole may press this far into the ground before it is lifted (m).
constexpr float kBallAhead = 0.14f;  // From under the ankle to under the ball of the foot (m).
constexpr float kDown = 0.02f;       // A sole this near the ground stands on it (m).
constexpr float kRoll = 0.01f;       // The heel or ball that is this much lower takes the weight (m).
constexpr float kFarthest = 0.3f;    // A foot left further behind than this steps after the body (m).
constexpr float kLost = 1;           // One further away was set down elsewhere and is let go at once (m).
constexpr float kLetGo = 0.2f;       // A foot that lets go is back with the clip in this time (s).
constexpr float kMostTwist = 35;     // A held foot lets go before the leg turns further than this above it (degrees).
constexpr float kStepHeight = 0.06f;
constexpr float kSettle = 0.4f;     // After standing still this long he brings his feet under him (s)...
constexpr float kSettled = 0.05f;   // ...when one is further than this from where the clip stands it (m).
constexpr float kStretch = 0.998f;  // Of the leg's length, the most that a held foot may pull it to.

void Turn(SceneObject& bone, Quat turn) { bone.SetRotation(turn * bone.Rotation()); }

/// Bends the knee in the plane that the clip gave it so that the ankle comes to `goal`; the foot keeps its turn.
void Reach(SceneObject& thigh, SceneObject& shin, SceneObject& foot, Vec3 goal, Vec3 forward) {
  const Vec3 hip = thigh.Position(), knee = shin.Position(), ankle = foot.Position();
  const float upper = DistanceBetween(hip, knee), lower = DistanceBetween(knee, ankle);
  const Quat foot_turn = foot.Rotation();
  // Knees point forwards, which decides for a straight leg.
  const Vec3 bend = ProjectOnPlane(knee - hip, ankle - hip) + forward * 1e-3f;
  Turn(thigh, Quat::Between(knee - hip, MiddleJoint(hip, goal, upper, lower, bend) - hip));
  Turn(shin, Quat::Between(foot.Position() - shin.Position(), goal - shin.Position()));
  foot.SetRotation(foot_turn);
}

/// The height of the ground under a sole, from as high as a foot is lifted to a little below it.
std::optional<float> GroundUnder(Vec3 sole) {
  RayHit hit;
  // Whoever he kicks is no step, nor is a car that he walks into.
  if (!hPhysics::RaycastOnlyStatic({sole + Vec3::kUp * kLookAbove, Vec3::kDown}, hit, kLookAbove + kDown))
    return std::nullopt;
  return hit.point.y;
}

Vec3 Level(Vec3 v) { return v.WithY(0); }

/// The heading of a foot's toes (degrees).
float YawOf(Quat turn) {
  const Vec3 toes = turn * Vec3::kForward;
  return std::atan2(toes.x, toes.z) * kRadToDeg;
}

}  // namespace

void FootPlant::Init(PlayerControl& character) {
  player = character;
  animator = character.animator;
  weight = 1;
  SetEnabled(false);
}

void FootPlant::Place(Hold& hold, SceneObject& thigh, SceneObject& shin, SceneObject& foot, bool settle, bool on_foot) {
  const float dt = timing::FrameTime();
  const Vec3 ankle = foot.Position(), hip = thigh.Position();
  const float leg = DistanceBetween(hip, shin.Position()) + DistanceBetween(shin.Position(), ankle);
  const Quat clip_turn = foot.Rotation();
  const float clip_yaw = YawOf(clip_turn);
  const float standing = player->physics->StandingFootY();
  const auto soles = [&](float twist) {
    const Quat turn = Quat::FromEuler(0, twist, 0) * clip_turn;
    return std::pair(ankle + turn * Vec3{0, -standing, 0}, ankle + turn * Vec3{0, -standing, kBallAhead});
  };

  if (hold.held) {
    hold.twist = AngleDifference(clip_yaw, hold.yaw);
    const auto [heel, ball] = soles(hold.twist);
    hold.shift = Level(hold.spot - (hold.on_ball ? ball : heel));
  } else {
    hold.letting_go = Max(hold.letting_go - dt, 0.f);
    const float left = SmoothStep(hold.letting_go / kLetGo);
    hold.shift = hold.shift_let_go * left;
    hold.twist = hold.twist_let_go * left;
    if (hold.letting_go == 0) hold.steps = false;
  }
  if (hold.shift.Length() > kLost) hold = {};

  const auto [heel, ball] = soles(hold.twist);
  // In a car's doorway or seat the feet are the clip's, and only what they held fades out.
  const auto ground_under = [&](Vec3 sole) { return on_foot ? GroundUnder(sole + hold.shift) : std::nullopt; };
  const std::optional<float> under_heel = ground_under(heel), under_ball = ground_under(ball);
  const float over_heel = under_heel ? heel.y - *under_heel : kFloatMax;
  const float over_ball = under_ball ? ball.y - *under_ball : kFloatMax;
  const float lift = Max(Max(-over_heel, -over_ball) - kSlack, 0.f);
  const bool down = Min(over_heel, over_ball) < kDown;

  const Vec3 ankle_shift = hold.shift + Vec3::kUp * lift;
  // The clip may stretch the leg itself; a held foot lets go before it pulls the leg straighter still.
  const float reach = DistanceBetween(hip, ankle + ankle_shift);
  const bool stretched = reach > leg * kStretch && reach > DistanceBetween(hip, ankle);
  const bool strained = hold.shift.Length() > kFarthest || std::abs(hold.twist) > kMostTwist;
  if (hold.held && (!down || stretched || strained || settle)) {
    hold.held = false;
    hold.shift_let_go = hold.shift;
    hold.twist_let_go = hold.twist;
    hold.letting_go = kLetGo;
    hold.steps = down;  // The clip keeps it on the ground, so it must be lifted over.
  } else if (hold.held) {
    // Rolling from heel to ball and back, the foot holds on to whichever now bears it.
    const bool on_ball = hold.on_ball ? over_heel > over_ball - kRoll : over_ball < over_heel - kRoll;
    if (on_ball != hold.on_ball) hold.spot = (on_ball ? ball : heel) + hold.shift;
    hold.on_ball = on_ball;
  } else if (down && !hold.steps) {
    hold.held = true;
    hold.on_ball = over_ball < over_heel;
    hold.spot = (hold.on_ball ? ball : heel) + hold.shift;
    hold.yaw = clip_yaw + hold.twist;
  }

  float arc = 0;
  if (hold.steps) arc = kStepHeight * std::sin(kPi * (1 - hold.letting_go / kLetGo));
  const Vec3 offset = ankle_shift + Vec3::kUp * arc;
  if (offset == Vec3::kZero && hold.twist == 0) return;
  Reach(thigh, shin, foot, ankle + offset, player->tr_view->Forward());
  foot.SetRotation(Quat::FromEuler(0, hold.twist, 0) * clip_turn);
}

void FootPlant::Solve() {
  using enum HumanBone;
  const PlayerControl& character = *player;
  if (!character.isInputFromUser() || character.ragdoll->isUsed()) {
    holds_ = {};
    standing_for_ = 0;
    return;
  }
  const bool on_foot = !character.parent_control && character.InCar->carState() == PlayerInCar::CarState::None;
  const auto holding = [](const Hold& hold) { return hold.held || hold.letting_go > 0; };
  if (!on_foot && !std::ranges::any_of(holds_, holding)) return;
  const PlayerPhysics& physics = *character.physics;
  const bool still = physics.animator_move_val.Length() < 0.1f;
  standing_for_ = still && holds_[0].held && holds_[1].held ? standing_for_ + timing::FrameTime() : 0;

  const HumanBone legs[2][3] = {{kLeftUpperLeg, kLeftLowerLeg, kLeftFoot},
                                {kRightUpperLeg, kRightLowerLeg, kRightFoot}};
  for (int side = 0; side < 2; ++side) {
    const auto& [upper, lower, end] = legs[side];
    SceneObject *thigh = animator->Bone(upper), *shin = animator->Bone(lower), *foot = animator->Bone(end);
    if (!thigh || !shin || !foot) continue;
    // Standing still, he brings one foot under him at a time, the one further out first.
    const Hold &hold = holds_[side], &other = holds_[1 - side];
    const bool settle = standing_for_ > kSettle && !other.steps && hold.shift.Length() > kSettled &&
                        hold.shift.Length() >= other.shift.Length();
    Place(holds_[side], *thigh, *shin, *foot, settle, on_foot);
  }
}

}  // namespace kestro
