#include "content/bake/people/clips/ClipCatalog.h"
#include "content/bake/people/clips/Clips.h"

namespace kestro::bake {
namespace {

/// The character's physics adds a twentieth to root motion, which the legs must cover too.
constexpr float kRootShare = 1 / 1.05f;

/// One way of walking or running. A cycle begins when the left foot lands.
struct Gait {
  float speed;          ///< m/s.
  float period;         ///< Of two steps (s).
  float contact;        ///< The share of the cycle for which a foot is down.
  float vigour;         ///< 0 standing still, 1 a full walk or more.
  float running;        ///< 0 a walk, 1 a jog or more.
  float sprinting;      ///< 0 up to a jog, 1 flat out.
  float direction = 0;  ///< Of travel, in degrees to the right of ahead.
  float heading = 0;    ///< Of the legs.
  bool aiming = false;  ///< The chest stays upright and square.

  /// A value from its sizes in a walk, a jog and a sprint.
  float Pick(float walk, float jog, float sprint) const {
    return Lerp(Lerp(walk * vigour, jog, running), sprint, sprinting);
  }
  bool IsBackwards() const { return std::abs(AngleDifference(heading, direction)) > 90; }
  Vec3 Way() const { return Quat::FromEuler(0, direction, 0) * Vec3::kForward; }
};

Gait ForwardGait(float pace) {
  const Curve period = Curve::Linear({{0.5f, 1.2f}, {1, 1.02f}, {1.5f, 0.8f}, {2, 0.73f}, {4, 0.64f}});
  const Curve contact = Curve::Linear({{0.5f, 0.63f}, {1, 0.59f}, {1.5f, 0.46f}, {2, 0.38f}, {3, 0.3f}, {4, 0.25f}});
  return {.speed = pace * clips::kSpeedPerUnit,
          .period = period.Evaluate(pace),
          .contact = contact.Evaluate(pace),
          .vigour = std::sqrt(Clamp01(pace)) * Lerp(0.7f, 1, pace),
          .running = SmoothStep(InverseLerp(1, 1.8f, pace)),
          .sprinting = InverseLerp(2, 4, pace)};
}

/// The legs turn as far towards the way as the waist allows, and run backwards for a way that leads back.
Gait StrafeGait(float direction) {
  const float turn = AngleDifference(0, direction);
  const float heading = std::abs(turn) > 100 ? AngleDifference(180, direction) : turn;
  return {clips::kStrafeSpeed, 0.66f, 0.42f, 1, 0.85f, 0, direction, Clamp(heading * 0.85f, -62, 62), true};
}

Leg StepAt(const Gait& gait, Side side, float phase) {
  const float contact = gait.contact;
  const float slide = gait.speed * gait.period;
  const float front = slide * contact * (gait.IsBackwards() ? 0.6f : Lerp(0.39f, 0.33f, gait.running));
  const float back = front - slide * contact;
  const auto swung = [&](float share) { return Lerp(contact, 1, share); };

  // In the air the foot starts and ends with some of the ground's speed, so that it neither jerks off nor stamps.
  const Curve along{{{0, front, 0, -slide},
                     {contact, back, -slide, -slide * Lerp(0.8f, 0.55f, gait.running)},
                     {1, front, -slide * Lerp(0.35f, 0.42f, gait.running), 0}}};
  const float high = gait.IsBackwards() ? 0.1f : gait.Pick(0.025f, 0.16f, 0.36f);
  const Curve lift = Curve::Smooth({{contact, 0},
                                    {swung(0.3f), high},
                                    {swung(0.68f), gait.Pick(0.022f, 0.1f, 0.2f)},
                                    {swung(0.88f), gait.Pick(0.012f, 0.04f, 0.07f)},
                                    {1, 0}});
  const float landing = gait.Pick(-17, -9, -2);
  const Curve pitch = gait.IsBackwards()
                          ? Curve::Smooth({{0, 32}, {contact * 0.6f, 4}, {contact, 0}, {swung(0.6f), 40}, {1, 32}})
                          : Curve::Smooth({{0, landing},
                                           {contact * 0.2f, 0},
                                           {contact * Lerp(0.55f, 0.4f, gait.running), 0},
                                           {contact, gait.Pick(48, 52, 60)},
                                           {swung(0.2f), gait.Pick(52, 72, 100)},
                                           {swung(0.6f), gait.Pick(8, 25, 38)},
                                           {swung(0.92f), landing},
                                           {1, landing}});

  // Sideways the feet land on one line and swing round each other.
  const float sideways = std::abs(gait.Way().x);
  const float track = (0.115f - gait.Pick(0.04f, 0.055f, 0.06f)) * (1 - Square(sideways));
  const float bulge = (gait.Pick(0.015f, 0.03f, 0.03f) + 0.09f * sideways) * Wave(InverseLerp(contact, 1, phase) / 2);
  const Vec3 across = Quat::FromEuler(0, gait.direction + (gait.IsBackwards() ? 180 : 0), 0) * Vec3::kRight;
  return {.spot = gait.Way() * along.Evaluate(phase) + across * (Outwards(side) * (track + bulge)) +
                  Vec3::kUp * lift.Evaluate(phase),
          .yaw = gait.heading + Outwards(side) * (9 - gait.Pick(3, 5, 7)),
          .pitch = pitch.Evaluate(phase)};
}

void MoveTrunk(Stance& stance, const Gait& gait, float phase) {
  const float left_ahead = Wave(phase + 0.25f) * (gait.IsBackwards() ? -1 : 1);
  const float on_left = Wave(phase + 0.25f - gait.contact / 2);
  // A walker is highest over the standing foot, a runner lowest.
  const float bounce = Wave(2 * phase + 0.25f - gait.contact + 0.06f * (1 - gait.running));
  const float height = stance.hips.y - gait.Pick(0.014f, 0.03f, 0.042f) + bounce * gait.Pick(0.016f, -0.03f, -0.036f);
  const Vec3 right = Quat::FromEuler(0, gait.heading, 0) * Vec3::kRight;
  stance.hips = right * (-on_left * gait.Pick(0.022f, 0.012f, 0.008f)) + Vec3::kUp * height;

  const float swivel = left_ahead * gait.Pick(6, 7, 10);
  const float drop = -on_left * gait.Pick(3.5f, 3.5f, 3);
  if (gait.aiming) {
    stance.pelvis = {3, gait.heading * 0.75f + swivel, drop};
    const Vec3 square = Quat::FromEuler(stance.pelvis).Inverse().Euler();
    for (int axis = 0; axis < 3; ++axis) stance.trunk[axis] = AngleDifference(0, square[axis]);
    return;
  }
  stance.pelvis = {gait.Pick(2, 6, 12), swivel, drop};
  stance.trunk = {gait.Pick(1, 3, 6) + bounce * gait.Pick(-0.5f, 1.5f, 2), -swivel - left_ahead * gait.Pick(5, 10, 14),
                  -drop * 1.25f};
  stance.gaze = {gait.Pick(2, 3, 5), -left_ahead * gait.Pick(1, 2, 2), 0};
}

Arm SwingAt(const Gait& gait, float leg_phase) {
  const float lead = gait.Pick(-0.02f, 0.07f, 0.1f);
  const float ahead = -Wave(leg_phase + 0.25f + lead) * (gait.IsBackwards() ? -1 : 1);
  const float forearm_ahead = -Wave(leg_phase + 0.18f + lead);
  Arm arm = Arm::Swung(-6 + gait.Pick(2, -8, -2) + ahead * gait.Pick(17, 28, 50),
                       22 + gait.Pick(2, 72, 70) + forearm_ahead * gait.Pick(10, 14, 20),
                       0.055f - gait.Pick(0, 0.04f, 0.04f) - ahead * gait.Pick(0.012f, 0.055f, 0.06f));
  arm.twist = 18;
  arm.fist = Lerp(0.2f, 0.8f, gait.running);
  return arm;
}

Performance Perform(std::string name, const Gait& gait) {
  return {std::move(name), gait.period, [gait](float time) {
            const float phase = time / gait.period;
            Stance stance = Stance::Standing();
            MoveTrunk(stance, gait, phase);
            for (const Side side : kBothSides) {
              const float leg_phase = Wrap(phase + (side == kLeft ? 0 : 0.5f), 1);
              stance.legs[side] = StepAt(gait, side, leg_phase);
              stance.arms[side] = SwingAt(gait, leg_phase);
              // Whoever moves sideways is aiming or fighting, and keeps the arms close.
              if (gait.aiming) stance.arms[side].wrist = Lerp(stance.arms[side].wrist, {-0.04f, -0.16f, 0.24f}, 0.65f);
            }
            return stance.Carried(gait.Way() * (gait.speed * kRootShare * time));
          }};
}

}  // namespace

void AddGaits(Performances& clips) {
  for (const float pace : clips::kPaces) clips.push_back(Perform(clips::Variant("Move", pace), ForwardGait(pace)));
  for (const float direction : clips::kStrafeDirections) {
    clips.push_back(Perform(clips::Variant("Strafe", direction), StrafeGait(direction)));
  }
  Gait on_the_spot = StrafeGait(0);
  on_the_spot.speed = on_the_spot.vigour = on_the_spot.running = 0;
  clips.push_back(Perform("Strafe", on_the_spot));
}

}  // namespace kestro::bake
