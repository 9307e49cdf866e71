#include "content/bake/people/Skeleton.h"
#include "content/bake/people/clips/ClipCatalog.h"
#include "content/bake/people/clips/Clips.h"

// Only the arms of these clips are played, over whatever the rest of the body does.
namespace kestro::bake {
namespace {

constexpr float kReloadLength = 1.5f;
/// From a rifle's grip to where the left hand holds it (m).
constexpr float kForeGripDistance = 0.25f;

/// Closes a fist round the point `grip` of something that is turned by `euler`, as seen for a right hand.
void Grasp(Stance& stance, Side side, Vec3 grip, Vec3 euler, Vec3 elbow) {
  stance.arms[side] = {.elbow = elbow, .fist = 0.8f, .grip = euler, .gripping = 1};
  const Quat hand = stance.Place()[OnSide(HumanBone::kLeftHand, side)].rotation;
  stance.Reach(side, grip - hand * (side == kRight ? skeleton::kGripPosition : skeleton::kForeGripPosition));
}

Stance OneHanded(Vec3 grip, Vec3 euler) {
  Stance stance = Stance::Standing();
  Grasp(stance, kRight, grip, euler, {0.5f, -1, -0.2f});
  return stance;
}

Stance TwoHanded(Vec3 grip, Vec3 euler) {
  Stance stance = Stance::Standing();
  Grasp(stance, kRight, grip, euler, {0.9f, -1, -0.4f});
  // Palm up, with the fingers across the barrel.
  Grasp(stance, kLeft, grip + Quat::FromEuler(euler) * Vec3{0, 0, kForeGripDistance},
        {euler.x - 15, -euler.y - 40, -65}, {0.3f, -1, 0});
  stance.arms[kLeft].fist = 0.55f;
  return stance;
}

Performance Hold(std::string_view weapon, const Stance& stance) {
  Timeline line(stance);
  line.Key(1);
  return line.Perform(clips::Variant("Hold", weapon));
}

/// Its length is the time between two shots.
Performance Shot(std::string_view weapon, float length, const Stance& aimed, const Stance& recoiled) {
  Timeline line(aimed);
  line.Key(Min(length * 0.3f, 0.05f), recoiled);
  line.Key(length, aimed);
  return line.Perform(clips::Variant("Shot", weapon));
}

/// Tips the gun up, shakes the clip out, takes a new one at the belt and slaps it home.
Performance OneHandedReload(std::string_view weapon, const Stance& aimed) {
  Timeline line(aimed);
  line.Key(0.25f, OneHanded({0.17f, 1.36f, 0.33f}, {-50, -15, 0}));
  line.Key(0.4f, OneHanded({0.17f, 1.3f, 0.33f}, {-35, -15, -20}));
  line.Key(0.75f, OneHanded({0.14f, 1.05f, 0.24f}, {25, -35, -25}));
  line.Key(0.92f, OneHanded({0.14f, 1.02f, 0.22f}, {30, -35, -25}));
  line.Key(1.2f, OneHanded({0.15f, 1.34f, 0.38f}, {-25, -10, 10}));
  line.Key(kReloadLength, aimed);
  return line.Perform(clips::Variant("Reload", weapon));
}

/// The rifle points at the left hand, which therefore stays on the barrel while the right one rocks the gun.
Performance TwoHandedReload(std::string_view weapon, const Stance& held) {
  Timeline line(held);
  line.Key(0.3f, TwoHanded({0.13f, 1.17f, 0.22f}, {-42, -32, 0}));
  line.Key(0.48f, TwoHanded({0.13f, 1.1f, 0.22f}, {-48, -32, 0}));
  line.Key(0.8f, TwoHanded({0.15f, 1.04f, 0.2f}, {12, -45, 0}));
  line.Key(0.95f, TwoHanded({0.14f, 1.14f, 0.21f}, {-12, -42, 0}));
  Stance& cocking = line.Key(1.12f);
  cocking.arms[kLeft] = TwoHanded({0.19f, 1.125f, 0.155f}, {-12, -42, 0}).arms[kLeft];
  line.Key(1.24f, TwoHanded({0.14f, 1.15f, 0.22f}, {-12, -40, 0}));
  line.Key(kReloadLength, held);
  return line.Perform(clips::Variant("Reload", weapon));
}

void AddSidearm(Performances& clips, std::string_view weapon, float shot_time, Vec3 grip, float kick) {
  const Stance aimed = OneHanded(grip, {});
  const Stance recoiled = OneHanded(grip + Vec3{0, 0.003f, -0.004f} * kick, {-kick, 0, 0});
  clips.insert(clips.end(),
               {Hold(weapon, aimed), Shot(weapon, shot_time, aimed, recoiled), OneHandedReload(weapon, aimed)});
}

void AddTwoHander(Performances& clips, std::string_view weapon, const Stance& held, Vec3 grip) {
  const Stance recoiled = TwoHanded(grip + Vec3{0, 0.004f, -0.025f}, {-1.5f, 0, 0});
  clips.insert(clips.end(),
               {Hold(weapon, held), Shot(weapon, 0.1f, TwoHanded(grip, {}), recoiled), TwoHandedReload(weapon, held)});
}

/// Overarm. The aim solver points the collar bone's y axis at the target, so that axis is laid forwards.
void AddBomb(Performances& clips) {
  const auto with_arm = [](Vec3 wrist, Vec3 elbow, float flex, float fist) {
    Stance stance = Stance::Standing();
    stance.arms[kRight] = {
        .wrist = wrist, .elbow = elbow, .twist = 50, .flex = flex, .fist = fist, .shoulder_pitch = 90};
    return stance;
  };
  const Stance held = with_arm({0.05f, -0.12f, 0.28f}, {0.4f, -1, -0.3f}, 0, 0.6f);
  Timeline line(held);
  line.Key(0.28f, with_arm({0.2f, 0.24f, -0.16f}, {1, -0.4f, 0.4f}, -30, 0.6f));
  line.Key(0.42f, with_arm({0.08f, 0.34f, 0.34f}, {1, -0.6f, 0}, 10, 0.2f));
  line.Key(0.56f, with_arm({-0.12f, -0.16f, 0.48f}, {1, -0.6f, -0.2f}, 35, 0));
  line.Key(0.85f, held);
  Performance thrown = line.Perform(clips::Variant("Shot", "Bomb"));
  thrown.events = {{0.42f, "AnimEvent_Shot"}};
  clips.insert(clips.end(), {Hold("Bomb", held), thrown, OneHandedReload("Bomb", held)});
}

}  // namespace

void AddWeaponClips(Performances& clips) {
  AddSidearm(clips, "Gun", 0.3f, {0.16f, 1.48f, 0.66f}, 14);
  AddSidearm(clips, "Uzi", 0.08f, {0.16f, 1.4f, 0.56f}, 3);
  AddBomb(clips);
  // Carried low by the right hip, the muzzle down and ahead of him, where the view looks.
  AddTwoHander(clips, "Ak47", TwoHanded({0.14f, 1.12f, 0.24f}, {24, 6, 0}), {0.11f, 1.38f, 0.27f});
  AddTwoHander(clips, "Chainsaw", TwoHanded({0.16f, 1.03f, 0.17f}, {-10, -30, 0}), {0.1f, 1.15f, 0.22f});
}

}  // namespace kestro::bake
