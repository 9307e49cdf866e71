#include "content/bake/people/clips/ClipCatalog.h"
#include "content/bake/people/clips/Clips.h"
#include "game/character/cars/PlayerEnterTo.h"
#include "game/vehicles/CarData.h"

// Everything here happens in the frame of a left seat, whose origin is the sitter's hips: the door is towards -x.
namespace kestro::bake {
namespace {

constexpr float kGroundY = -PlayerEnterTo::kClipSeatHeight;
constexpr float kFloorY = -0.27f;
/// A foot is lifted this high to cross the sill.
constexpr float kOverSillY = -0.13f;
constexpr Vec3 kEntryPoint = {-0.82f, kGroundY, -0.68f};
/// Behind the sweep of the door, which he shuts from there.
constexpr Vec3 kExitPoint = {-0.92f, kGroundY, -0.62f};
constexpr float kSeatSpacing = 0.76f;
/// The time over which the game runs through `CarData::ExitLowering` (s).
constexpr float kExitLoweringTime = 2.5f;

enum ExitType { kCalmly, kDead, kJumping, kHurrying, kDragged, kKicked };

Stance Seated(bool low, bool driving = false) {
  Stance stance{.hips = {0, low ? -0.04f : 0, 0},
                .pelvis = {low ? -42.f : -28.f, 0, 0},
                .trunk = {low ? 18.f : 15.f, 0, 0},
                .gaze = {3, 0, 0}};
  for (const Side side : kBothSides) {
    const float out = Outwards(side);
    stance.legs[side] = {{out * 0.13f, kFloorY, 0.76f}, out * 7, -35};
    stance.arms[side] = {.elbow = {0.5f, -1, -0.5f}, .twist = driving ? 25.f : 75.f, .fist = driving ? 0.75f : 0.2f};
    stance.Reach(side, driving ? Vec3{out * 0.18f, 0.33f, 0.36f} : Vec3{out * 0.14f, 0.13f, 0.2f});
  }
  return stance;
}

Performance Sitting(bool low, bool driving) {
  constexpr float kLength = 6;
  const Curve look = Curve::Smooth({{0.3f, 0}, {0.4f, 1}, {0.55f, 0.9f}, {0.65f, 0}});
  return {clips::Variant("Seated", int{driving}, int{low}), kLength, [=](float time) {
            Stance stance = Seated(low, driving);
            stance.trunk.x += 0.7f * Wave(2 * time / kLength);
            stance.gaze.y = look.Evaluate(time / kLength) * (driving ? 4 : -30);
            return stance;
          }};
}

Stance Slumped(bool low) {
  Stance stance = Seated(low);
  stance.trunk += {24, 6, -10};
  stance.gaze = {55, 10, -18};
  for (Arm& arm : stance.arms) arm = Arm::Swung(12, 35, 0.02f);
  return stance;
}

/// On the seat's edge with the head under the roof, the left foot on the road and the right one inside.
Stance HalfOut(bool low) {
  Stance stance = Seated(low);
  stance.hips = {-0.2f, -0.02f, -0.05f};
  stance.pelvis = {-12, -24, 10};
  stance.trunk = {32, -4, 20};
  stance.gaze = {34, -24, 22};
  stance.legs[kLeft] = {{-0.76f, kGroundY, 0.08f}, -38};
  stance.legs[kRight] = {{-0.05f, kFloorY, 0.52f}, -8, -10};
  stance.arms[kLeft] = {.elbow = {1, -0.3f, -0.6f}, .twist = 70};
  stance.Reach(kLeft, {-0.58f, 0.08f, 0.14f});
  stance.arms[kRight] = Arm::Swung(30, 60, 0.12f);
  return stance;
}

/// Bent double in the doorway, on the left leg, with the right foot over the sill.
Stance InDoorway(bool low) {
  Stance stance = HalfOut(low);
  stance.hips = {-0.56f, 0.2f, -0.1f};
  stance.pelvis = {10, -14, 10};
  stance.trunk = {24, 6, 10};
  stance.gaze = {32, 0, 10};
  stance.legs[kRight] = {{-0.4f, kOverSillY, 0.3f}, 0, 10};
  stance.Reach(kLeft, {-0.8f, 0.18f, 0.12f});
  return stance;
}

/// Seated, with the left foot over the sill.
Stance FootOverSill(bool low) {
  Stance stance = Seated(low);
  stance.hips = {-0.05f, -0.05f, -0.02f};
  // Under a low roof, where sitting up would put his head through it, he already leans back as far as he will sit.
  stance.pelvis = {low ? -38.f : -20.f, -12, 0};
  stance.trunk = low ? Vec3{14, 0, 8} : Vec3{40, 0, 14};
  stance.gaze = low ? Vec3{20, -25, 10} : Vec3{42, -25, 16};
  stance.legs[kLeft] = {{-0.46f, kOverSillY, 0.44f}, -28, -5};
  stance.arms[kLeft] = Arm::Swung(20, 55, 0.12f);
  return stance;
}

Performance Enter(bool low) {
  Timeline line(Stance::Standing().Moved(kEntryPoint));
  Stance& setting_off = line.Key(0.16f);
  setting_off.hips += {0.01f, -0.01f, 0.14f};
  setting_off.pelvis.x = 5;
  setting_off.gaze = {12, 20, 0};
  setting_off.legs[kLeft] = {{-0.88f, kGroundY + 0.07f, -0.32f}, -15, 10};
  setting_off.legs[kRight].pitch = 10;

  Stance& stepped = line.Key(0.38f);
  stepped.hips = {-0.76f, 0.36f, -0.2f};
  stepped.pelvis = {12, 0, 2};
  stepped.trunk = {12, 14, 0};
  stepped.gaze = {24, 30, 0};
  stepped.legs[kLeft] = HalfOut(low).legs[kLeft];
  stepped.legs[kRight].pitch = 50;
  stepped.arms[kLeft] = Arm::Swung(0, 40, 0.06f);
  stepped.arms[kRight] = Arm::Swung(30, 60, 0.08f);

  Stance& lifting = line.Key(0.54f, InDoorway(low));
  lifting.hips = {-0.72f, 0.31f, -0.12f};
  lifting.trunk = {16, 10, 2};
  lifting.arms[kLeft] = Arm::Swung(5, 55, 0.06f);
  lifting.legs[kRight] = {{-0.62f, kOverSillY - 0.1f, 0}, 5, 35};

  line.Key(0.7f, InDoorway(low));
  line.Key(0.95f, HalfOut(low));
  line.Key(1.16f, FootOverSill(low));
  line.Key(1.4f, Seated(low));
  return line.Perform(clips::Variant("Enter", int{low}));
}

/// Steps up, takes hold of whoever sits there, heaves and steps back to where `Enter` begins.
Performance PullOut(int type) {
  const Stance start = Stance::Standing().Moved(kEntryPoint);
  Timeline line(start);
  Stance& stepping = line.Key(0.14f);
  stepping.hips.z += 0.08f;
  stepping.legs[kLeft] = {{-0.98f, kGroundY + 0.07f, -0.48f}, 20, 5};

  Stance& grabbing = line.Key(0.34f);
  grabbing.hips = {-0.84f, 0.36f, -0.46f};
  grabbing.pelvis = {18, 45, 0};
  grabbing.trunk = {24, 14, 0};
  grabbing.gaze = {22, 62, 0};
  grabbing.legs[kLeft] = {{-1, kGroundY, -0.3f}, 30};
  grabbing.legs[kRight].yaw = 35;
  const float hold_y = type == kDragged ? 0.32f : 0.45f;
  for (const Side side : kBothSides) {
    grabbing.arms[side] = {.elbow = {0.6f, -1, -0.3f}, .twist = 40, .fist = 0.9f};
    grabbing.Reach(side, {-0.26f, hold_y, side == kLeft ? 0.12f : -0.06f});
  }

  Stance& heaving = line.Key(0.66f);
  heaving.hips = {-0.94f, 0.37f, -0.6f};
  heaving.pelvis = {6, 8, 4};
  heaving.trunk = {12, -8, 0};
  heaving.gaze = {18, 5, 0};
  for (const Side side : kBothSides) heaving.Reach(side, {side == kLeft ? -0.98f : -0.76f, hold_y + 0.1f, -0.16f});

  Stance& throwing = line.Key(0.88f);
  throwing.pelvis = {8, -14, 0};
  throwing.trunk = {12, -26, 0};
  throwing.gaze = {20, -45, 0};
  throwing.legs[kRight].yaw = start.legs[kRight].yaw;
  for (const Side side : kBothSides) {
    throwing.arms[side].fist = 0.1f;
    throwing.Reach(side, {side == kLeft ? -1.5f : -1.3f, 0.55f, side == kLeft ? -0.4f : -0.2f});
  }
  if (type == kKicked) {
    throwing.hips = {-0.8f, 0.42f, -0.6f};
    throwing.pelvis.x = -12;
    throwing.legs[kLeft] = {{-1.2f, 0.1f, 0.1f}, -30, -60};
    for (Arm& arm : throwing.arms) arm = Arm::Swung(5, 80, 0.12f);
  }

  Stance& returning = line.Key(1.05f, start);
  returning.hips += {-0.03f, -0.02f, 0.06f};
  returning.gaze = {10, -20, 0};
  returning.legs[kLeft].spot += {0, 0.08f, 0.14f};
  line.Key(1.2f, start);
  return line.Perform(clips::Variant("PullOut", type));
}

Timeline CalmExit(bool low) {
  const Stance end = Stance::Standing().Moved(kExitPoint);
  Timeline line(Seated(low));
  Stance& pushing = line.Key(0.22f);
  pushing.trunk += {8, -12, 5};
  pushing.gaze = {8, -35, 0};
  pushing.Reach(kLeft, {-0.5f, 0.26f, 0.3f});
  line.Key(0.4f, FootOverSill(low));
  line.Key(0.58f, HalfOut(low));
  line.Key(0.82f, InDoorway(low));

  Stance& out = line.Key(1.04f, end);
  out.hips = {-0.77f, 0.38f, -0.1f};
  out.pelvis = {14, -8, 0};
  out.trunk.x = 10;
  out.gaze = {14, -10, 0};
  out.legs[kLeft] = HalfOut(low).legs[kLeft];
  out.legs[kRight] = {{-0.72f, kGroundY + 0.08f, -0.32f}, 6, 25};
  for (Arm& arm : out.arms) arm = Arm::Swung(18, 40, 0.06f);

  Stance& backing = line.Key(1.2f, end);
  backing.hips += {0.1f, -0.06f, 0.26f};
  backing.pelvis = {7, 6, 0};
  backing.gaze.x = 12;
  backing.legs[kLeft] = HalfOut(low).legs[kLeft];
  backing.legs[kLeft].pitch = -10;
  backing.legs[kRight].pitch = 14;

  Stance& closing = line.Key(1.38f, end);
  closing.hips += {0.05f, -0.02f, 0.07f};
  closing.legs[kLeft] = {{-0.95f, kGroundY + 0.06f, -0.32f}, -20, 12};
  line.Key(1.56f, end);
  return line;
}

/// In the air or on the ground beside the car, head outwards and face down, ready to go limp.
Stance Sprawled(Vec3 hips, float pitch) {
  Stance stance{.hips = hips, .pelvis = {pitch, -92, 0}, .trunk = {12, 0, 0}, .gaze = {pitch - 15, -92, 0}};
  for (const Side side : kBothSides) {
    const float trail = side == kLeft ? 0.42f : 0.6f;
    stance.legs[side] = {{hips.x + trail + 0.1f, kGroundY, hips.z + Outwards(side) * 0.13f}, -92, 55};
    stance.arms[side] = Arm::Swung(side == kLeft ? 95 : 75, 40, 0.12f);
  }
  return stance;
}

/// Every exit but the calm one tips the body out of the door head first; they differ in pace and in what the arms do.
Timeline RoughExit(ExitType type, bool low) {
  const float pace = type == kJumping ? 0.78f : type == kKicked ? 0.9f : 1;
  Timeline line(type == kDead ? Slumped(low) : Seated(low));
  Stance& startled = line.Key(0.34f * pace);
  startled.trunk += {6, -16, 8};
  startled.gaze.y = -55;

  Stance& tipping = line.Key(0.62f * pace, HalfOut(low));
  tipping.hips = {-0.3f, 0, 0};
  tipping.pelvis = {14, -62, 6};
  tipping.trunk = {32, -8, 8};
  tipping.gaze = {42, -80, 0};
  tipping.legs[kLeft] = {{-0.7f, kGroundY, -0.04f}, -80};
  tipping.legs[kRight] = {{-0.2f, kFloorY, 0.42f}, -40, 10};

  Stance& leaving = line.Key(0.92f * pace, Sprawled({-0.8f, 0.16f, 0}, 42));
  leaving.legs[kLeft] = tipping.legs[kLeft];
  leaving.legs[kLeft].pitch = 15;
  leaving.legs[kRight] = {{-0.42f, kOverSillY, 0.22f}, -80, 50};

  const bool flung = type == kJumping || type == kKicked;
  const float end_height = type == kDead ? -0.1f : type == kHurrying ? 0.22f : 0.05f;
  Stance& falling =
      line.Key(1.3f * pace, Sprawled({flung ? -1.85f : -1.6f, end_height, -0.06f}, type == kHurrying ? 38 : 66));
  if (flung) falling.legs[kRight].spot.y += 0.3f;

  for (Stance* stance : {&startled, &tipping, &leaving, &falling}) {
    for (Arm& arm : stance->arms) {
      if (type == kDead) arm = Arm::Swung(Max(stance->pelvis.x + stance->trunk.x, 12), 20);
      if (type == kHurrying || type == kKicked) arm = Arm::Swung(stance == &falling ? 80 : 55, 105, 0);
      if (type == kDragged && stance != &startled) arm = Arm::Swung(115, 25, -0.04f);
    }
    if (type == kDead) stance->gaze.x += 30;
  }
  return line;
}

/// Takes out again what the character's code adds while it lowers the view from the seat to the ground.
Performance Exit(ExitType type, bool low) {
  Performance clip =
      (type == kCalmly ? CalmExit(low) : RoughExit(type, low)).Perform(clips::Variant("Exit", int{type}, int{low}));
  clip.stance_at = [in_seat_frame = clip.stance_at, lowering = CarData::ExitLowering()](float time) {
    return in_seat_frame(time).Moved({0, -kGroundY * lowering.Evaluate(time / kExitLoweringTime), 0});
  };
  return clip;
}

/// From the seat on the left into this one.
Performance SeatChange(bool low) {
  const Stance end = Seated(low);
  Timeline line(end.Moved({-kSeatSpacing, 0, 0}));
  Stance& reaching = line.Key(0.22f);
  reaching.hips += {0.08f, -0.01f, 0};
  reaching.pelvis += {0, 14, -8};
  reaching.trunk += {10, 0, -16};
  reaching.gaze = {24, 30, -14};
  reaching.legs[kRight] = {{-0.3f, kOverSillY, 0.6f}, 20, -15};
  reaching.arms[kRight] = Arm::Swung(10, 30, 0.25f);

  Stance& crossing = line.Key(0.44f);
  crossing.hips = {-0.32f, end.hips.y + 0.01f, 0};  // No higher: the roof is just above his head.
  crossing.pelvis.y = 0;
  crossing.legs[kRight] = end.legs[kRight];
  crossing.legs[kLeft] = {{-0.72f, kFloorY, 0.58f}, -12, -5};
  crossing.arms[kLeft] = Arm::Swung(10, 25, 0.2f);

  Stance& landing = line.Key(0.62f, end);
  landing.hips.x = -0.05f;
  landing.trunk += {8, 0, 8};
  landing.legs[kLeft] = {{-0.4f, kOverSillY, 0.6f}, -16, -15};
  line.Key(0.8f, end);
  return line.Perform(clips::Variant("SeatChange", int{low}));
}

/// Head first through the windscreen, to end above the bonnet.
Performance ThroughWindow() {
  Timeline line(Seated(false, true));
  const auto key = [&](float time, Vec3 hips, float pitch, Vec3 feet) {
    Stance& stance = line.Key(time);
    stance.hips = hips;
    stance.pelvis.x = pitch;
    stance.trunk.x = 4;
    stance.gaze.x = pitch - 20;
    for (const Side side : kBothSides) {
      stance.legs[side].pitch = pitch + 30;
      stance.legs[side].PlaceAnkle(feet + Vec3{Outwards(side) * 0.13f, int{side} * 0.08f, 0});
      stance.arms[side] = Arm::Swung(70 + pitch, 45, 0.1f);
    }
  };
  // The wheel stands in the way of his knees. While he is still low he draws his feet back under the seat, so that his
  // thighs swing down beneath the rim and not up through it; then he rises towards the middle of the car, and his legs
  // trail over the wheel and the dials. They turn from under him to behind him, and over fewer frames his knees would
  // flip.
  key(0.07f, {0.1f, 0, -0.02f}, 24, {0.14f, -0.22f, 0.05f});
  key(0.16f, {0.16f, 0.34f, 0.22f}, 45, {0.26f, 0.12f, -0.02f});
  key(0.26f, {0.12f, 0.68f, 0.58f}, 64, {0.3f, 0.47f, -0.2f});
  key(0.45f, {0, 1.05f, 1.9f}, 76, {0, 0.85f, 1.08f});
  return line.Perform("Window");
}

}  // namespace

void AddCarClips(Performances& clips) {
  for (const bool low : {false, true}) {
    clips.insert(clips.end(), {Sitting(low, false), Sitting(low, true), Enter(low), SeatChange(low)});
    Timeline dead(Slumped(low));
    dead.Key(1);
    clips.push_back(dead.Perform(clips::Variant("SeatedDead", int{low})));
    for (const int type : clips::kExitTypes) clips.push_back(Exit(static_cast<ExitType>(type), low));
  }
  for (const int type : clips::kPullOutTypes) clips.push_back(PullOut(type));
  clips.push_back(ThroughWindow());
}

}  // namespace kestro::bake
