/*
 * Makes one clip for every entry in the game's table of attacks. `Attack` picks a style by the
 * words in the attack's name, and the style's function returns two stances thrown on the spot,
 * wound up and struck. What the striking joint then lacks to the entry's distance becomes a step,
 * and `Combination` puts one or two blows, the step and the return to the guard on a timeline.
 * `Throw` has to come before `Finish`, which builds on the last blow.
 */
#include <algorithm>

#include "content/bake/people/clips/Clips.h"
#include "engine/scene/EnumNames.h"
#include "game/weapons/melee/Fight_AnimInfo.h"

namespace kestro::bake {
namespace {

using enum HumanBone;

/// The striking joint stops this short of the victim's axis, where the fist or the shoe meets the skin (m).
constexpr float kStandOff = 0.17f;

/// One blow as it is asked for.
struct Aim {
  Side side;
  float height;  ///< m.
  float depth;   ///< How far ahead the joint should come, if it can without a step; negative is behind (m).

  float Out() const { return Outwards(side); }
  Vec3 Within(float longest) const { return {0, height, Min(depth, longest)}; }
};

/// The key stances of one blow, thrown from the guard on the spot.
struct Blow {
  Stance wound;
  Stance struck;
  float spin = 0;  ///< A whole turn on the way into the blow, if any.
};

/// The guard with the shoulder of `aim.side` brought forwards by `turn` degrees.
Stance Twisted(const Aim& aim, float turn, float lean = 0) {
  Stance stance = Stance::Guard();
  // A blow at 1.15 m lowers the hips by 0.075 m and tips the trunk 4.5 degrees further; from 1.4 m
  // upwards there is no crouch.
  const float crouch = Clamp((1.4f - aim.height) * 0.3f, 0, 0.1f);
  stance.hips += {0, -crouch, lean * 0.006f};
  // The 14 degrees of hips and trunk cancel out, and `turn` is split 55 to 45 between them, so the
  // shoulders come round by just `turn`.
  stance.pelvis = {4 + lean * 0.4f, 14 - aim.Out() * turn * 0.55f, 0};
  stance.trunk = {9 + lean * 0.6f + crouch * 60, -14 - aim.Out() * turn * 0.45f, 0};
  // The rear heel comes up as its hip comes through.
  if (aim.side == kRight && turn > 0) stance.legs[kRight] = {stance.legs[kRight].spot, 15, 35};
  stance.arms[Other(aim.side)] = Stance::Guard().arms[kRight];
  return stance;
}

Blow Straight(const Aim& aim) {
  Blow blow{Twisted(aim, aim.side == kLeft ? 5 : -30),
            Twisted(aim, 42, Lerp(-4, 10, InverseLerp(0.4f, 0.8f, aim.depth)))};
  blow.wound.arms[aim.side].wrist = {-0.02f, -0.02f, 0.18f};
  blow.struck.arms[aim.side] = {.elbow = {0.7f, -1, -0.3f}, .twist = 70, .fist = 1};
  // `Reach` follows the assignment of the whole arm, which would otherwise wipe out its result. A
  // target beyond 0.82 m is cut to that, and the step makes up the rest.
  blow.struck.Reach(aim.side, aim.Within(0.82f));
  return blow;
}

Blow Hook(const Aim& aim) {
  Blow blow{Twisted(aim, -35), Twisted(aim, 50, Lerp(-2, 8, InverseLerp(0.4f, 0.7f, aim.depth)))};
  blow.wound.arms[aim.side] = {.wrist = {0.24f, -0.06f, 0.22f}, .elbow = {0.6f, -0.6f, -1}, .twist = 30, .fist = 1};
  blow.struck.arms[aim.side] = {.elbow = {1, -0.1f, -0.3f}, .twist = 20, .fist = 1};
  blow.struck.Reach(aim.side, aim.Within(0.66f));
  return blow;
}

Blow Uppercut(const Aim& aim) {
  Blow blow{Twisted(aim, -25, 12), Twisted(aim, 42, -2)};
  blow.wound.hips.y -= 0.08f;
  blow.wound.arms[aim.side] = {.wrist = {0.02f, -0.32f, 0.18f}, .elbow = {0.2f, -0.4f, -1}, .twist = -50, .fist = 1};
  blow.struck.hips += {0, 0.03f, 0.06f};
  blow.struck.arms[aim.side] = {.elbow = {0.2f, -1, 0.2f}, .twist = -65, .fist = 1};
  blow.struck.Reach(aim.side, aim.Within(0.55f));
  return blow;
}

// The folded arm has fixed positions instead of a reach: the aim's height counts only through the
// crouch and its depth not at all, so the distance is left to the step.
Blow Elbow(const Aim& aim) {
  Blow blow{Twisted(aim, -35), Twisted(aim, 65, 8)};
  blow.wound.arms[aim.side] = {.wrist = {0, 0, 0.16f}, .elbow = {1, -0.3f, -0.3f}, .twist = 30, .fist = 1};
  blow.struck.arms[aim.side] = {.wrist = {-0.1f, 0.02f, 0.16f}, .elbow = {1, 0.1f, 0.7f}, .twist = 20, .fist = 1};
  return blow;
}

Blow SpinningElbow(const Aim& aim) {
  Blow blow = Elbow(aim);
  blow.spin = -aim.Out() * 360;
  return blow;
}

Blow SpinningBackfist(const Aim& aim) {
  Blow blow{Twisted(aim, 20), Twisted(aim, 75, 4), aim.Out() * 360};
  blow.wound.arms[aim.side] = {.wrist = {-0.1f, 0, 0.2f}, .elbow = {1, -0.3f, 0.4f}, .fist = 1};
  blow.struck.arms[aim.side] = {.elbow = {0, -0.3f, -1}, .twist = 10, .fist = 1};
  blow.struck.Reach(aim.side, aim.Within(0.76f));
  return blow;
}

Blow Backwards(const Aim& aim) {
  Blow blow{Twisted(aim, 25), Twisted(aim, -85, -14)};
  blow.struck.gaze.y = aim.Out() * 150;
  blow.struck.arms[aim.side] = {.elbow = {0, -1, -0.4f}, .twist = 40, .fist = 1};
  blow.struck.Reach(aim.side, {0, aim.height, -0.7f});
  return blow;
}

Blow BackElbow(const Aim& aim) {
  Blow blow = Backwards(aim);
  blow.struck.arms[aim.side] = {.wrist = {0.08f, -0.02f, 0.16f}, .elbow = {1, -0.1f, -0.4f}, .twist = 20, .fist = 1};
  return blow;
}

/// On the other leg, with the kicking hip brought forwards by `turn` degrees and the trunk thrown back by `lean`.
Stance OnOneLeg(const Aim& aim, float turn, float lean) {
  Stance stance = Stance::Guard();
  const float out = aim.Out();
  // Leaning away from the victim is a pitch while the hips face him and a roll once they are side
  // on: at a turn of 80 degrees, eight ninths of the lean is roll. The clamp makes the negative
  // turn in `Knee` count as facing him.
  const float sideways = Clamp01(turn / 90);
  stance.hips = {-out * 0.05f, 0.97f, 0.1f};
  stance.pelvis = {-lean * (1 - sideways), -out * turn, out * lean * sideways};
  stance.trunk = {10 + lean * 0.3f * (1 - sideways), out * turn * 0.35f, -out * lean * 0.25f * sideways};
  stance.legs[Other(aim.side)] = {{-out * 0.1f, 0, 0.08f}, -out * (15 + turn), 6};
  stance.arms[aim.side] = Arm::Swung(-25, 50, 0.18f);
  stance.arms[aim.side].fist = 1;
  stance.arms[Other(aim.side)] = Stance::Guard().arms[kRight];
  return stance;
}

void Kick(Stance& stance, const Aim& aim, Vec3 ankle, float pitch, float turned_over) {
  stance.legs[aim.side] = {{}, 0, pitch, aim.Out() * turned_over};
  stance.legs[aim.side].PlaceAnkle(ankle);
}

/// The ankle at the aim's height, as far ahead as a straight leg brings it.
Vec3 KickPoint(const Aim& aim) { return aim.Within(0.16f + std::sqrt(Square(0.84f) - Square(aim.height - 0.95f))); }

Blow FrontKick(const Aim& aim) {
  Blow blow{OnOneLeg(aim, 0, 4), OnOneLeg(aim, 15, aim.height * 22)};
  Kick(blow.wound, aim, {aim.Out() * 0.1f, aim.height * 0.3f + 0.3f, 0.3f}, 25, 0);
  // Close to the victim the hips draw back, to leave the leg room.
  const float cramped = InverseLerp(0.95f, 0.45f, aim.depth);
  // At a depth of 0.7 m `cramped` is 0.5: the hips draw back 0.13 m and the ankle aims 0.075 m
  // lower.
  blow.struck.hips.z -= cramped * 0.26f;
  Kick(blow.struck, aim, KickPoint(aim) + Vec3::kDown * (cramped * 0.15f), -aim.height * 50 - 15, 0);
  return blow;
}

Blow RoundKick(const Aim& aim) {
  Blow blow{OnOneLeg(aim, 30, 14), OnOneLeg(aim, 80, aim.height * 34)};
  Kick(blow.wound, aim, {aim.Out() * 0.48f, aim.height * 0.35f + 0.35f, 0.15f}, 65, 55);
  Kick(blow.struck, aim, KickPoint(aim), -30, 75);
  return blow;
}

Blow SpinningKick(const Aim& aim) {
  Blow blow = RoundKick(aim);
  blow.spin = -aim.Out() * 360;
  return blow;
}

Blow SideKick(const Aim& aim) {
  Blow blow{OnOneLeg(aim, 60, 16), OnOneLeg(aim, 90, 42)};
  Kick(blow.wound, aim, {aim.Out() * 0.05f, 0.7f, 0.32f}, -20, 45);
  Kick(blow.struck, aim, KickPoint(aim), -85, 90);
  return blow;
}

Blow BackKick(const Aim& aim) {
  Blow blow = SideKick(aim);
  blow.spin = aim.Out() * 360;
  return blow;
}

// Only the side of the aim matters here: the ankle goes to a fixed place, whatever the height and
// depth. Both hands reach up and then pull down as the knee rises.
Blow Knee(const Aim& aim) {
  Blow blow{OnOneLeg(aim, -10, -8), OnOneLeg(aim, 18, 16)};
  Kick(blow.wound, aim, {aim.Out() * 0.12f, 0.25f, -0.2f}, 60, 0);
  Kick(blow.struck, aim, {aim.Out() * 0.04f, 0.74f, 0.36f}, 55, 0);
  blow.struck.hips += {0, 0.04f, 0.06f};
  blow.struck.legs[Other(aim.side)].pitch = 28;
  for (const Side side : kBothSides) {
    blow.wound.arms[side] = {.wrist = {-0.04f, 0.1f, 0.45f}, .elbow = {0.4f, -1, 0}, .twist = 40, .fist = 0.5f};
    blow.struck.arms[side] = {.wrist = {0, -0.24f, 0.32f}, .elbow = {0.6f, -0.6f, -1}, .twist = 60, .fist = 1};
  }
  return blow;
}

/// An attack's name says how it is thrown: the first of these words that it contains decides.
struct Style {
  std::string_view word;
  Blow (*make)(const Aim&);
};
// `ElbowRound` has to stand before `Elbow`, which it contains, or it would lose its spin. The
// match minds capitals, so `Backelbow` does not count as `Elbow`.
constexpr Style kPunchStyles[] = {
    {"Backelbow", BackElbow}, {"Backswing", Backwards}, {"Backfist", SpinningBackfist}, {"ElbowRound", SpinningElbow},
    {"Elbow", Elbow},         {"Hook", Hook},           {"Uppercut", Uppercut},         {"", Straight}};
constexpr Style kKickStyles[] = {{"Knee", Knee},       {"BackKick", BackKick},      {"SideKick", SideKick},
                                 {"Rabbit", SideKick}, {"KickRound", SpinningKick}, {"Straight", FrontKick},
                                 {"Front", FrontKick}, {"Uppercut", FrontKick},     {"", RoundKick}};

bool Says(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// Rests on the order of `HumanBone`: the leg bones must come no later than `kRightFoot`, and the
// arm bones after it.
bool IsKick(HumanBone bone) { return bone <= kRightFoot; }

Side SideOf(HumanBone bone) { return kHumanBones[bone].name.starts_with("Left") ? kLeft : kRight; }

// Kick heights must stay within 0.84 m of 0.95 m, or `KickPoint` takes the root of a negative
// number. The highest here, 1.42 m, is 0.47 m away and still lets the ankle come 0.86 m ahead.
float HeightOf(std::string_view name, bool kick) {
  if (!kick) return Says(name, "Mid") ? 1.15f : 1.48f;
  if (Says(name, "Low")) return 0.72f;
  return Says(name, "High") || Says(name, "Uppercut") || Says(name, "Roundhouse") ? 1.42f : 1.05f;
}

Blow BlowFor(std::string_view name, HumanBone bone, float reach) {
  const auto styles = IsKick(bone) ? std::span<const Style>(kKickStyles) : std::span<const Style>(kPunchStyles);
  const auto style = std::ranges::find_if(styles, [&](const Style& candidate) { return Says(name, candidate.word); });
  return style->make({SideOf(bone), HeightOf(name, IsKick(bone)), reach - Sign(reach) * kStandOff});
}

/// Strings blows together, after a step that brings the first one to its reach.
class Combination {
 public:
  // The guard has the right foot at the rear, so that foot leads when the step goes backwards.
  Combination(float step, bool kick) : step_{0, 0, step}, leading_(step < 0 ? kRight : kLeft), kick_(kick) {}

  void Throw(const Blow& blow) {
    const bool first = time_ == 0;
    // The first blow takes longer for a step, a spin or a kick, and later ones are quicker. A
    // punch with a step of 0.4 m is wound up at 0.16 s and lands at 0.29; after the hold until
    // 0.34, a second one lands at 0.525.
    const float effort = first ? std::abs(step_.z) * 0.1f + (blow.spin != 0 ? 0.1f : 0) + (kick_ ? 0.05f : 0) : -0.03f;
    Stance& wound = line_.Key(time_ += 0.12f + effort, blow.wound.Carried(first ? step_ * 0.5f : step_));
    // Just over half of the turn is done by the wound-up key and the rest by the strike. `Step`
    // reads this spin, so it has to be set first.
    wound.spin = spin_ + blow.spin * 0.55f;
    spin_ += blow.spin;
    Stance& struck = line_.Key(time_ += 0.11f + effort * 0.5f, blow.struck.Carried(step_));
    struck.spin = spin_;
    // `wound` is used here after another key was added, so `Timeline` must keep its references
    // valid as it grows. The hold below repeats the struck stance, and therefore has to follow
    // this change to the feet.
    if (first) Step(wound, struck);
    line_.Key(time_ += 0.05f);
    last_ = blow;
  }

  Performance Finish(std::string name) {
    if (kick_) {
      // The leg folds before it comes down.
      line_.Key(time_ += 0.14f, last_.wound.Carried(step_)).spin = spin_;
    }
    // Keeps the accumulated spin, since going back to 0 would unwind a whole turn. The guard stays
    // at the end of the step, so the clip finishes there and not where it began.
    line_.Key(time_ + (kick_ ? 0.2f : 0.28f), Stance::Guard().Carried(step_)).spin = spin_;
    return line_.Perform(std::move(name));
  }

 private:
  /// The leading foot strides out while the other pushes, and is drawn after it.
  void Step(Stance& wound, Stance& struck) const {
    const float lift = Min(std::abs(step_.z) * 0.2f, 0.07f);
    if (kick_ || wound.spin != 0) {
      wound = wound.Moved({0, lift, 0});
      return;
    }
    wound.legs[leading_].spot += step_ * 0.1f + Vec3::kUp * lift;
    // The stance has already been carried half a step, so this leaves the pushing foot where it
    // stood, for steps up to 0.6 m. With a step of 0.3 m it is still 0.12 m behind its place when
    // the blow lands.
    wound.legs[Other(leading_)].spot -= ClampLength(step_ * 0.5f, 0.3f);
    wound.legs[Other(leading_)].pitch += lift * 300;
    struck.legs[Other(leading_)].spot -= ClampLength(step_ * 0.4f, 0.18f);
  }

  Timeline line_{Stance::Guard()};
  Vec3 step_;
  Side leading_;
  bool kick_;
  float time_ = 0;
  float spin_ = 0;
  Blow last_;
};

Performance Attack(const Fight_AnimInfo& info) {
  const std::string name(EnumName(info.animType));
  const Blow blow = BlowFor(name, info.bone, info.Dist);
  const float way = Sign(info.Dist);
  // Measured on the placed skeleton, so whatever the pose fails to reach is included. With a
  // distance of 1.2 m and the joint at 0.8, 0.23 m are missing and become the step; a negative
  // result means no step, not a retreat. `way` makes the same sum work for blows to the rear.
  const float shortfall = std::abs(info.Dist) - kStandOff - way * blow.struck.Place()[info.bone].position.z;

  Combination combination(way * Max(shortfall, 0), IsKick(info.bone));
  combination.Throw(blow);
  // `kHips` stands for no second blow. The second is thrown from where the step ended, so its
  // reach is shorter by that step: 0.97 m in the example above. It gets no step of its own.
  if (info.secondBone != kHips) combination.Throw(BlowFor(name, info.secondBone, info.Dist - way * Max(shortfall, 0)));
  return combination.Finish(name);
}

}  // namespace

void AddAttacks(Performances& clips) {
  for (const Fight_AnimInfo& info : Fight_AnimInfo::infos()) clips.push_back(Attack(info));
}

}  // namespace kestro::bake
