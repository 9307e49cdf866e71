/*
 * Builds the clips of a person on foot beyond plain walking and running. Looping clips compute a
 * stance straight from the time, with waves and curves that end where they began. The others set
 * key stances on a Timeline, where a key given no stance starts as a copy of the one before. A
 * body that ends elsewhere has to move its root along with its hips and feet.
 */
#include "content/bake/people/clips/ClipCatalog.h"
#include "content/bake/people/clips/Clips.h"

namespace kestro::bake {
namespace {

constexpr float kIdleLength = 8;
constexpr float kJumpLength = 0.6f;

// Replaces both arms whole, so the breathing that Idle has added to the wrists is lost; the arms
// still move with the chest, from which wrists are counted.
void CrossArms(Stance& stance) {
  stance.arms[kLeft] = {.wrist = {-0.25f, -0.2f, 0.16f}, .elbow = {0.7f, -1, 0.3f}, .flex = 25, .fist = 0.4f};
  stance.arms[kRight] = {.wrist = {-0.25f, -0.16f, 0.21f}, .elbow = {0.7f, -1, 0.3f}, .flex = 35, .fist = 0.3f};
}

void PutHandOnHip(Stance& stance) {
  stance.hips.x += 0.035f;
  stance.pelvis.z += 4;
  stance.trunk.z -= 7;
  stance.arms[kRight] = {.elbow = {1, 0, -0.5f}, .twist = 70, .flex = -25, .fist = 0.8f};
  // Comes last, because it turns the point into an offset from the chest as hips, pelvis and trunk
  // have placed it. Idle does this anew for each moment, so the hand stays on the hip while the
  // chest breathes.
  stance.Reach(kRight, stance.hips + Vec3{0.235f, 0.11f, -0.01f});
}

/// Breathes, shifts its weight and looks about.
Performance Idle(int type) {
  // The first and last values are equal, or the weight would jump where the clip loops.
  const Curve weight = Curve::Smooth({{0, -0.3f}, {0.12f, 1}, {0.42f, 0.8f}, {0.6f, -1}, {0.9f, -0.8f}, {1, -0.3f}});
  const Curve look = Curve::Smooth(
      {{0.2f, 0}, {0.28f, 20}, {0.42f, 17}, {0.5f, 0}, {0.66f, -2}, {0.73f, -16}, {0.85f, -14}, {0.94f, 0}});
  return {clips::Variant("Idle", type), kIdleLength, [=](float time) {
            const float phase = time / kIdleLength;
            const float shift = weight.Evaluate(phase);
            // A whole number of waves, for the same reason.
            const float breath = Wave(phase * 3);
            Stance stance = Stance::Standing();
            stance.hips.x = shift * 0.022f;
            stance.pelvis = {0, 2, shift * 1.8f};
            stance.trunk = {0.5f - breath * 0.9f, look.Evaluate(phase) * 0.1f - 2, -shift * 2.4f};
            stance.gaze = {2 + breath * 0.4f, look.Evaluate(phase), 0};
            for (Arm& arm : stance.arms) arm.wrist += Vec3{breath * 0.003f, breath * 0.002f, -breath * 0.006f};
            if (type == 1) CrossArms(stance);
            if (type == 2) PutHandOnHip(stance);
            return stance;
          }};
}

Performance Guard() {
  constexpr float kLength = 1.3f;
  return {"Guard", kLength, [](float time) {
            const float phase = time / kLength;
            Stance stance = Stance::Guard();
            stance.hips += {0.008f * Wave(phase), 0.012f * Wave(phase * 2), 0.018f * Wave(phase)};
            stance.trunk.y += 3 * Wave(phase);
            for (const Side side : kBothSides)
              stance.arms[side].wrist.y += 0.012f * Wave(phase * 2 - 0.15f - int{side} * 0.1f);
            return stance;
          }};
}

/// The body is thrown up as the clip begins, so it starts with the push.
Timeline StandingJump() {
  Timeline line(Stance::Standing());
  // Each key starts from Standing, so nothing adds up from key to key. `lean` is shared out 60 to
  // 40 between pelvis and trunk while the hips go back: 24 at the landing gives 14.4 and 9.6
  // degrees, and 7.2 cm.
  const auto key = [&](float time, float hips_y, float lift, float pitch, float lean, Arm arm) {
    Stance& stance = line.Key(time, Stance::Standing());
    stance.hips = {0, hips_y, -lean * 0.003f};
    stance.pelvis.x = lean * 0.6f;
    stance.trunk.x = lean * 0.4f;
    for (const Side side : kBothSides) {
      // The left foot rises a quarter higher, 25 cm against 20 at the top, so that the legs do not
      // move as one.
      stance.legs[side].spot += Vec3{0, side == kLeft ? lift * 1.25f : lift, -pitch * 0.001f};
      stance.legs[side].pitch = pitch;
      stance.arms[side] = arm;
      stance.arms[side].fist = 0.6f;
    }
  };
  key(0.08f, 1.08f, 0, 42, 2, Arm::Swung(15, 85, 0.1f));
  key(0.28f, 1, 0.2f, 30, 14, Arm::Swung(25, 105, 0.2f));
  key(0.48f, 1.03f, 0, 18, 6, Arm::Swung(-8, 60, 0.24f));
  key(kJumpLength, 0.86f, 0, 0, 24, Arm::Swung(12, 45, 0.12f));
  return line;
}

/// Off the right foot, on to the left.
Timeline RunningJump() {
  Stance stance = Stance::Standing();
  stance.pelvis = {8, 6, 0};
  stance.trunk = {4, -16, 0};
  stance.legs[kLeft] = {{-0.08f, 0.3f, 0.15f}, -3, 30};
  stance.legs[kRight] = {{0.08f, 0, -0.4f}, 3, 45};
  stance.arms[kLeft] = Arm::Swung(-40, 70);
  stance.arms[kRight] = Arm::Swung(30, 95, -0.02f);
  for (Arm& arm : stance.arms) arm.fist = 0.7f;
  Timeline line(stance);

  Stance& flight = line.Key(0.25f);
  flight.legs[kLeft] = {{-0.08f, 0.42f, 0.36f}, -3, 5};
  flight.legs[kRight] = {{0.08f, 0.42f, -0.5f}, 3, 95};
  // Only the wrists change; the elbows' directions and the fists stay as at the take-off.
  flight.arms[kLeft].wrist = Arm::Swung(-55, 55, 0.15f).wrist;
  flight.arms[kRight].wrist = Arm::Swung(55, 80, 0.03f).wrist;

  // Starts again from the take-off, which brings the arms back from their widest swing; the
  // landing then builds on this key.
  Stance& reaching = line.Key(0.48f, stance);
  reaching.legs[kLeft] = {{-0.08f, 0.3f, 0.38f}, -3, -8};
  reaching.legs[kRight] = {{0.08f, 0.32f, -0.42f}, 3, 95};

  Stance& landed = line.Key(kJumpLength);
  landed.hips.y = 0.92f;
  landed.pelvis.x = 14;
  landed.legs[kLeft] = {{-0.08f, 0, 0.22f}, -3, 0};
  landed.legs[kRight].spot.z = -0.35f;
  return line;
}

// Moves a clip made on the spot at a steady speed. The root goes along with the body, so the pose
// stays the same: a leap at pace 2 covers 2.78 m/s * 0.6 s = 1.67 m. The old function is captured
// by value, since the wrapper takes its place in `clip`.
Performance Travelling(Performance clip, Vec3 velocity) {
  clip.stance_at = [on_the_spot = clip.stance_at, velocity](float time) {
    return on_the_spot(time).Carried(velocity * time);
  };
  return clip;
}

Performance Fall() {
  constexpr float kLength = 0.9f;
  return {"Fall", kLength, [](float time) {
            Stance stance = Stance::Standing();
            stance.pelvis.x = 6;
            stance.trunk = {6, 5 * Wave(time / kLength), 0};
            stance.gaze.x = 22;
            for (const Side side : kBothSides) {
              // Half a cycle between the sides makes the legs pedal in turn. A foot's height runs
              // from 0.05 to 0.19 m and its depth follows a quarter of a wave behind, which closes
              // the path into an ellipse.
              const float phase = time / kLength + int{side} * 0.5f;
              stance.legs[side] = {{Outwards(side) * 0.16f, 0.12f + 0.07f * Wave(phase), 0.14f * Wave(phase - 0.25f)},
                                   Outwards(side) * 10,
                                   25};
              stance.arms[side] = {
                  .wrist = {0.32f, 0.06f + 0.12f * Wave(phase + 0.4f), 0.14f + 0.12f * Wave(phase + 0.65f)},
                  .elbow = {0, -0.7f, -1},
                  .twist = 50,
                  .fist = 0};
            }
            return stance;
          }};
}

/// `from` is 1 for a blow from the front and -1 from behind; `push` is 1 when it drives the body to its right.
Performance Hit(int from, int push, int high, int hard) {
  const float force = hard ? 1.25f : 0.55f;
  // The whole way the blow moves the body. A hard one from the front with a push of 1 gives 0.1 m
  // to the right and 0.22 m back; a soft one gives a fifth of that.
  const Vec3 stagger = Vec3{push * 0.1f, 0, from * -0.22f} * (hard ? 1 : 0.2f);
  const Side first = push < 0 ? kLeft : kRight;  // To step, so that the legs do not cross.
  Timeline line(Stance::Standing());

  Stance& struck = line.Key(0.1f);
  struck.root = stagger * 0.35f;
  struck.hips += stagger * 0.35f + Vec3{0, -0.04f, high ? 0 : from * -0.1f} * force;
  // Positive bends forwards. From the front, a blow to the body folds it by 30 and a high one
  // throws it back by 16. From behind the signs turn round, and the arch from a low blow is halved
  // to 15.
  const float fold = from * (high ? -16 : 30) * (from < 0 && !high ? 0.5f : 1);
  struck.pelvis = Vec3{fold * 0.4f, push * 8.f, push * -4.f} * force;
  struck.trunk = Vec3{fold * 0.8f, push * 16.f, push * -9.f} * force;
  struck.gaze = Vec3{high ? from * -32.f : fold, push * 35.f, push * -14.f} * force;
  struck.legs[first].spot += stagger * 0.5f + Vec3::kUp * (hard * 0.06f);
  // A blow to the face leaves the arms behind, loose, and the hands open; one to the body folds them over it.
  for (Arm& arm : struck.arms) {
    arm = high ? Arm::Swung(-28, 15, 0.17f) : Arm::Swung(-15, 95, -0.15f);
    if (high) arm.fist = 0.05f;
  }

  Stance& reeling = line.Key(0.26f);
  reeling.root = stagger * 0.85f;
  // The copied hips already hold 0.35 of the stagger, so this brings them to the root's 0.85. If
  // the two disagreed, the body would drift off its root.
  reeling.hips += stagger * 0.5f;
  reeling.trunk *= 0.7f;
  reeling.gaze *= 0.5f;
  // Set afresh, as the copied spot still holds the lift and half of the stagger. The foot is now
  // down where it will stay.
  reeling.legs[first].spot = Stance::Standing().legs[first].spot + stagger;
  for (Arm& arm : reeling.arms) arm = high ? Arm::Swung(-16, 30, 0.14f) : Arm::Swung(-10, 95, -0.12f);

  Stance& steadied = line.Key(0.38f, Stance::Standing().Carried(stagger));
  steadied.hips.y -= 0.02f;
  // `reeling` is read after another key has been added, so Timeline must keep earlier references
  // valid.
  steadied.trunk = reeling.trunk * 0.4f;
  // The second foot is caught in mid-step, half the stagger short of its place, and raised only
  // after a hard blow.
  steadied.legs[Other(first)].spot += stagger * -0.5f + Vec3::kUp * (hard * 0.05f);
  for (Arm& arm : steadied.arms) arm = high ? Arm::Swung(-4, 30, 0.07f) : Arm::Swung(-4, 60, -0.02f);
  line.Key(0.5f, Stance::Standing().Carried(stagger));
  return line.Perform(clips::Variant("Hit", from, push, high, hard));
}

constexpr float kLyingHipsY = 0.12f;
constexpr float kPalmY = 0.04f;

// The height of `point` gives way to the palm's. The arm is replaced before it is pinned, or the
// new one would wipe out the pin.
void PlantHand(Stance& stance, Side side, Vec3 point, Vec3 elbow) {
  stance.arms[side] = {.elbow = elbow, .twist = 80, .flex = -65, .fist = 0};
  stance.Pin(side, point.WithY(kPalmY));
}

/// From a crouch over the feet of `end` to standing there.
void Rise(Timeline& line, float time, const Stance& end) {
  Stance& rising = line.Key(time, end);
  rising.hips += {0, -0.2f, -0.12f};
  rising.pelvis.x = 28;
  rising.trunk.x = 14;
  rising.gaze.x = 18;
  for (Arm& arm : rising.arms) arm = Arm::Swung(25, 40, 0.08f);
  // Both keys share the root of `end`, so the travel is over by `time` and only the body still
  // comes up.
  line.Key(time + 0.35f, end);
}

Performance StandUpFromBack() {
  // The body ends 0.36 m ahead of where it lay. The root gets there by way of 0.08 and 0.24 m, in
  // keys whose hips are still given in the clip's space, not from the root.
  const Stance end = Stance::Standing().Carried({0, 0, 0.36f});
  Stance lying{.hips = {0, kLyingHipsY, 0}, .pelvis = {-88, 0, 0}, .gaze = {-85, 0, 0}};
  for (const Side side : kBothSides) {
    lying.legs[side] = {{Outwards(side) * 0.16f, 0, 0.94f}, Outwards(side) * 12, -60};
    lying.arms[side] = {.wrist = {0.2f, -0.48f, -0.06f}, .elbow = {1, 0, -0.3f}, .twist = 60};
  }
  Timeline line(lying);
  line.Key(0.2f);

  Stance& sitting = line.Key(0.58f);
  sitting.pelvis = {-42, 8, 0};
  sitting.trunk = {32, 10, -6};
  sitting.gaze = {8, 5, 0};
  sitting.legs[kLeft] = {{-0.13f, 0, 0.52f}, -9, -10};
  sitting.legs[kRight] = {{0.13f, 0, 0.66f}, 20, -25};
  sitting.arms[kLeft] = Arm::Swung(40, 40);
  PlantHand(sitting, kRight, {0.33f, 0, -0.14f}, {0.3f, 0, -1});

  Stance& propped = line.Key(0.85f);
  propped.root.z = 0.08f;
  propped.hips = {0.05f, 0.22f, 0.04f};
  propped.pelvis = {-12, 12, -14};
  propped.trunk = {36, 14, -14};
  propped.gaze = {20, 8, 0};
  // The feet take their final places here, so that they need not slide while the hips come over
  // them.
  propped.legs[kLeft] = end.legs[kLeft];
  propped.legs[kRight] = end.legs[kRight];
  propped.arms[kLeft] = Arm::Swung(80, 25);
  // The copy already holds this pin. Pinning again works out the wrist for the changed trunk,
  // which counts as soon as the arm blends away from the pin.
  propped.Pin(kRight, sitting.arms[kRight].pin);

  Stance& crouching = line.Key(1.12f, end);
  crouching.root.z = 0.24f;
  crouching.hips = {0.02f, 0.44f, 0.12f};
  crouching.pelvis = {30, 5, -3};
  crouching.trunk = {26, 4, -3};
  crouching.gaze.x = 28;
  crouching.arms[kLeft] = Arm::Swung(80, 30);
  crouching.arms[kRight] = Arm::Swung(35, 25, 0.16f);
  Rise(line, 1.4f, end);
  return line.Perform("StandUpFromBack");
}

Performance StandUpFromFront() {
  const Stance end = Stance::Standing().Carried({0, 0, -0.12f});
  Stance lying{.hips = {0, kLyingHipsY, 0}, .pelvis = {88, 0, 0}, .gaze = {72, 0, 0}};
  for (const Side side : kBothSides) {
    lying.legs[side] = {{}, 0, 140};
    lying.legs[side].PlaceAnkle({Outwards(side) * 0.12f, 0.1f, -0.9f});
    PlantHand(lying, side, {Outwards(side) * 0.29f, 0, 0.32f}, {0.6f, -0.5f, -1});
  }
  Timeline line(lying);
  line.Key(0.2f);

  // The hands keep the pins of the lying stance in this key and the next, so the palms stay on the
  // ground while the hips rise from 0.12 to 0.5 m.
  Stance& pressing = line.Key(0.48f);
  pressing.hips = {0, 0.26f, -0.06f};
  pressing.pelvis.x = 68;
  pressing.trunk.x = -6;
  pressing.gaze.x = 50;

  Stance& kneeling = line.Key(0.76f);
  kneeling.hips = {0, 0.5f, -0.26f};
  kneeling.pelvis.x = 76;
  kneeling.trunk.x = 14;
  for (const Side side : kBothSides) kneeling.legs[side] = {{Outwards(side) * 0.12f, 0, -0.92f}, 0, 80};

  Stance& lunging = line.Key(1.05f);
  lunging.root.z = -0.06f;
  lunging.hips = {0, 0.53f, -0.36f};
  lunging.pelvis.x = 42;
  lunging.trunk.x = 22;
  lunging.gaze.x = 30;
  lunging.legs[kLeft] = end.legs[kLeft];
  lunging.arms[kRight] = Arm::Swung(55, 20);
  lunging.arms[kLeft] = {.elbow = {1, 0, -0.5f}, .twist = 70, .flex = -20};
  lunging.Reach(kLeft, {-0.16f, 0.6f, 0});

  Stance& stepping = line.Key(1.25f);
  stepping.hips = {-0.03f, 0.7f, -0.28f};
  stepping.pelvis.x = 36;
  stepping.legs[kRight] = {{0.12f, 0.05f, -0.62f}, 6, 55};
  stepping.arms[kRight] = Arm::Swung(35, 35);
  // Reaches anew once hips, pelvis and legs have changed; the copied offset counts from the chest
  // and would carry the hand off with it.
  stepping.Reach(kLeft, {-0.16f, 0.68f, 0});
  Rise(line, 1.44f, end);
  return line.Perform("StandUpFromFront");
}

void AddJumps(Performances& clips) {
  const Timeline standing = StandingJump();
  clips.push_back(standing.Perform("Jump"));
  for (const float pace : {2.f, 4.f}) {
    clips.push_back(
        Travelling(RunningJump().Perform(clips::Variant("Leap", pace)), {0, 0, pace * clips::kSpeedPerUnit}));
  }
  // One standing jump serves every direction and only the travel differs: 90 goes 2.5 m/s * 0.6 s
  // = 1.5 m to the right.
  for (const float direction : clips::kStrafeDirections) {
    clips.push_back(Travelling(standing.Perform(clips::Variant("Hop", direction)),
                               Quat::FromEuler(0, direction, 0) * Vec3{0, 0, clips::kStrafeSpeed}));
  }
}

}  // namespace

void AddFootClips(Performances& clips) {
  for (const int type : clips::kIdleTypes) clips.push_back(Idle(type));
  clips.insert(clips.end(), {Guard(), Fall(), StandUpFromBack(), StandUpFromFront()});
  AddJumps(clips);
  // The four bits are, from the highest, `from`, `push`, `high` and `hard`, which covers each
  // combination once. 13 is 1101 in binary: a hard, low blow from the front that pushes to the
  // right, "Hit 1 1 0 1".
  for (int variant = 0; variant < 16; ++variant) {
    clips.push_back(Hit(variant & 8 ? 1 : -1, variant & 4 ? 1 : -1, variant >> 1 & 1, variant & 1));
  }
}

}  // namespace kestro::bake
