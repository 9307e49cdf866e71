/*
 * Turns a stance, little more than the hips, the trunk's angles and the places of feet and wrists,
 * into a rotation for each bone. Place works outwards from the hips in the clip's space, as each
 * further bone needs its parent in place, and ToPose makes the result relative to the parents.
 * Reach and Pin run the same placement to measure a point from the chest, so they belong after
 * changes to hips, trunk and legs.
 */
#include "content/bake/people/clips/Stance.h"

#include "content/bake/people/Skeleton.h"
#include "engine/animation/Ik.h"

namespace kestro::bake {
namespace {

using enum HumanBone;
using namespace skeleton;
using Body = PerBone<Placement>;

constexpr float kThigh = kHipJointY - kKneeY, kShin = kKneeY - kAnkleY;
constexpr float kUpperArm = kShoulderY - kElbowY, kForearm = kElbowY - kWristY;
constexpr float kToePivotZ = (kBallZ + kToeZ) / 2;
constexpr float kFistCurl = 112;  // Degrees at the knuckles.

Quat AboutX(float degrees) { return Quat::AboutAxis(Vec3::kRight, degrees); }
Quat AboutY(float degrees) { return Quat::AboutAxis(Vec3::kUp, degrees); }
Quat AboutZ(float degrees) { return Quat::AboutAxis(Vec3::kForward, degrees); }

/// What is given for the right side, on either.
template <class T>
T Sided(T right, Side side) {
  return side == kLeft ? MirroredInX(right) : right;
}

// The parent has to be placed already. The hips have none and are set directly.
Vec3 JointOf(const Body& body, HumanBone bone) {
  const Placement& parent = body[kHumanBones[bone].parent];
  return parent.position + parent.rotation * OffsetFromParent(static_cast<int>(bone));
}

void Attach(Body& body, HumanBone bone, Quat rotation) { body[bone] = {JointOf(body, bone), rotation}; }

/// Lays the two bones of a limb that hangs along -y at rest through three points; `front` is where +z goes.
void LayLimb(Body& body, HumanBone upper, HumanBone lower, Vec3 middle, Vec3 end, Vec3 front) {
  const Vec3 root = JointOf(body, upper);
  // `front` must not run along the limb, or the cross product vanishes and leaves no hinge.
  // `middle` has to lie in the plane of the limb and `front`, so that the hinge is square to both
  // bones.
  const Vec3 hinge = Cross(root - end, front).Normalized();
  const auto along = [&](Vec3 from, Vec3 to) {
    const Vec3 up = (from - to).Normalized();
    return Quat::FromAxes(hinge, up, Cross(hinge, up));
  };
  Attach(body, upper, along(root, middle));
  Attach(body, lower, along(middle, end));
}

/// How far the hips must sink for a leg that stands to reach its foot.
float SinkFor(const Stance& stance, Side side) {
  constexpr float kStraightLeg = (kThigh + kShin) * 0.998f;
  constexpr float kWidestStand = 0.62f;
  const Vec3 offset = OffsetFromParent(static_cast<int>(OnSide(kLeftUpperLeg, side)));
  const Vec3 way = stance.hips + Quat::FromEuler(stance.pelvis) * offset - stance.legs[side].Ankle();
  const float stride = Min(way.XZ().Length(), kWidestStand);
  // A straight leg of 0.8 m with a stride of 0.48 m reaches 0.64 m up, so a hip 0.7 m above the
  // ankle sinks by 0.06. A hip that is low enough gives 0, never a rise.
  return Max(way.y - std::sqrt(Square(kStraightLeg) - Square(stride)), 0);
}

void PlaceTrunk(Body& body, const Stance& stance) {
  const Quat pelvis = Quat::FromEuler(stance.pelvis);
  const float sink = Max(SinkFor(stance, kLeft), SinkFor(stance, kRight));
  body[kHips] = {stance.hips + Vec3::kDown * sink, pelvis};
  // Both rotations count from the pelvis: a trunk pitched by 30 turns the spine by 15 and the
  // chest by 30, not 45.
  Attach(body, kSpine, pelvis * Quat::FromEuler(stance.trunk / 2));
  Attach(body, kChest, pelvis * Quat::FromEuler(stance.trunk));

  constexpr float kMostHeadTurn = 75;
  const Quat chest = body[kChest].rotation;
  // The gaze counts from the clip's axes, not the chest's, so the head holds its direction while
  // the trunk sways, within the limit.
  const Quat head = RotateTowards(chest, Quat::FromEuler(stance.gaze), kMostHeadTurn);
  Attach(body, kNeck, Slerp(chest, head, 0.45f));
  Attach(body, kHead, head);
}

void PlaceLeg(Body& body, const Leg& leg, Side side) {
  const Vec3 hip = JointOf(body, OnSide(kLeftUpperLeg, side));
  const Vec3 ankle = leg.Ankle();
  // The knee follows the foot's yaw and roll but not its pitch, so lifting the heel does not turn
  // it.
  const Vec3 front = Cross(AboutY(leg.yaw) * AboutZ(leg.roll) * Vec3::kRight, hip - ankle);
  LayLimb(body, OnSide(kLeftUpperLeg, side), OnSide(kLeftLowerLeg, side), MiddleJoint(hip, ankle, kThigh, kShin, front),
          ankle, front);
  Attach(body, OnSide(kLeftFoot, side), leg.Rotation());
}

/// The shoulder joint at rest on the chest, from which `Arm::wrist` counts.
Vec3 ShoulderOf(const Body& body, Side side) {
  // Worked out from the chest alone, because the collar bone is turned to suit the wrist and
  // cannot also be what the wrist counts from.
  return body[kChest].position +
         body[kChest].rotation * (kShapes[OnSide(kLeftUpperArm, side)].joint - kShapes[kChest].joint);
}

Vec3 WristOffset(const Body& body, Side side, Vec3 point) {
  return Sided(body[kChest].rotation.Inverse() * (point - ShoulderOf(body, side)), side);
}

void PlaceArm(Body& body, const Arm& arm, Side side) {
  const Quat chest = body[kChest].rotation;
  const Vec3 offset = Lerp(arm.wrist, WristOffset(body, side, arm.pin), arm.pinned);
  const Vec3 wrist = ShoulderOf(body, side) + chest * Sided(offset, side);

  // The collar bone follows a hand that goes far forwards or up.
  const float forwards = Clamp(offset.z * 32, -10, 18);
  const float upwards = Clamp((offset.y + 0.15f) * 35, 0, 20);
  Attach(body, OnSide(kLeftShoulder, side),
         chest * Sided(AboutY(-forwards) * AboutZ(upwards) * AboutX(arm.shoulder_pitch), side));

  const HumanBone upper = OnSide(kLeftUpperArm, side), lower = OnSide(kLeftLowerArm, side);
  const Vec3 bend = chest * Sided(arm.elbow, side);
  LayLimb(body, upper, lower, MiddleJoint(JointOf(body, upper), wrist, kUpperArm, kForearm, bend), wrist, -bend);

  const Quat free_hand = body[lower].rotation * Sided(AboutY(-arm.twist) * AboutZ(-arm.flex), side);
  const Quat gripping_hand = chest * Sided(Quat::FromEuler(arm.grip) * Quat::FromEuler(kGripEuler).Inverse(), side);
  const Quat hand = Slerp(free_hand, gripping_hand, arm.gripping);
  // The forearm takes half of the hand's twist, or the wrist would be wrung thin.
  const Quat relative = body[lower].rotation.Inverse() * hand;
  // The hand was worked out from the untwisted forearm and is attached as it is, so this turn is
  // not added to it. A twist of 80 without flex turns the forearm by 40.
  body[lower].rotation *= Slerp(Quat::kIdentity, Quat{0, relative.y, 0, relative.w}.Normalized(), 0.5f);
  Attach(body, OnSide(kLeftHand, side), hand);
  Attach(body, OnSide(kLeftFingers, side), hand * Sided(AboutZ(-arm.fist * kFistCurl), side));
}

}  // namespace

Quat Leg::Rotation() const { return AboutY(yaw) * AboutZ(roll) * AboutX(pitch); }

Vec3 Leg::Ankle() const {
  // The foot tips about its toes when the heel is up, otherwise about its heel. At a pitch of 0
  // both pivots give the same ankle, so nothing jumps at the change.
  const Vec3 pivot{0, 0, pitch > 0 ? kToePivotZ : kHeelZ};
  return spot + AboutY(yaw) * pivot + Rotation() * (Vec3{0, kAnkleY, 0} - pivot);
}

Arm Arm::Swung(float swing, float bend, float spread) {
  // `bend` adds to `swing`: 15 and 85 put the upper arm 15 degrees ahead of hanging and the
  // forearm 100.
  const Vec3 wrist = AboutX(-swing) * Vec3::kDown * kUpperArm + AboutX(-swing - bend) * Vec3::kDown * kForearm;
  return {.wrist = wrist + Vec3::kRight * spread, .elbow = AboutX(-swing - bend / 2) * Vec3{0.24f, 0, -1}};
}

Stance Stance::Standing() {
  Stance stance{.hips = {0, kHipsY - 0.006f, 0}};
  stance.legs[kLeft] = {{-0.115f, 0, 0.035f}, -9};
  stance.legs[kRight] = {{0.115f, 0, -0.025f}, 11};
  for (Arm& arm : stance.arms) {
    arm = Arm::Swung(-6, 22, 0.055f);
    arm.twist = 18;
  }
  return stance;
}

Stance Stance::Guard() {
  Stance stance{.hips = {0, 0.94f, 0}, .pelvis = {4, 28, 0}, .trunk = {9, -8, 0}, .gaze = {8, 4, 0}};
  stance.legs[kLeft] = {{-0.13f, 0, 0.2f}, 8};
  stance.legs[kRight] = {{0.17f, 0, -0.23f}, 42, 10};
  stance.arms[kLeft] = {.wrist = {-0.01f, 0.03f, 0.32f}, .elbow = {0.25f, -1, 0}, .twist = 25, .fist = 1};
  stance.arms[kRight] = {.wrist = {-0.11f, 0.03f, 0.23f}, .elbow = {0.15f, -1, 0}, .twist = 15, .fist = 1};
  return stance;
}

Stance Stance::Moved(Vec3 offset) const {
  Stance moved = *this;
  moved.hips += offset;
  for (const Side side : kBothSides) {
    moved.legs[side].spot += offset;
    // Pins are points in the clip's space and must come along; wrists count from the chest and
    // need no change.
    moved.arms[side].pin += offset;
  }
  return moved;
}

Stance Stance::Carried(Vec3 offset) const {
  Stance carried = Moved(offset);
  // ToPose subtracts the root from the hips, so the pose stays the same and only the root's track
  // changes.
  carried.root += offset;
  return carried;
}

void Stance::Reach(Side side, Vec3 point) {
  arms[side].wrist = WristOffset(Place(), side, point);
  arms[side].pinned = 0;
}

void Stance::Pin(Side side, Vec3 point) {
  // Has to come first, because it clears `pinned`.
  Reach(side, point);
  arms[side].pin = point;
  arms[side].pinned = 1;
}

PerBone<Placement> Stance::Place() const {
  Body body;
  PlaceTrunk(body, *this);
  for (const Side side : kBothSides) {
    PlaceLeg(body, legs[side], side);
    PlaceArm(body, arms[side], side);
  }
  return body;
}

Pose Stance::ToPose() const {
  const Body body = Place();
  Pose pose{AboutY(spin) * (body[kHips].position - root), {}};
  for (int bone = 0; bone < kHumanBoneCount; ++bone) {
    const int parent = kHumanBones[bone].parent;
    // Only a bone without a parent takes the spin; the others inherit it.
    const Quat frame = parent < 0 ? AboutY(spin) : body[parent].rotation.Inverse();
    pose.rotations[bone] = (frame * body[bone].rotation).Normalized();
  }
  return pose;
}

}  // namespace kestro::bake
