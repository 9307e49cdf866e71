#pragma once

#include "engine/animation/Pose.h"

namespace kestro::bake {

enum Side { kLeft, kRight };
inline constexpr Side kBothSides[] = {kLeft, kRight};
constexpr Side Other(Side side) { return side == kLeft ? kRight : kLeft; }
/// The sign of x on that side.
constexpr float Outwards(Side side) { return side == kLeft ? -1.f : 1.f; }

/// A foot in the clip's frame; the knee follows it. Angles are degrees.
struct Leg {
  Vec3 spot;        ///< The point of the flat sole under the ankle.
  float yaw = 0;    ///< Of foot and knee.
  float pitch = 0;  ///< Positive lifts the heel over the toes, negative the toes over the heel.
  float roll = 0;   ///< Turns the whole leg over, about the direction in which the flat foot points.

  Quat Rotation() const;
  Vec3 Ankle() const;
  /// Moves the foot, as it is turned, so that the ankle is at `point`.
  void PlaceAnkle(Vec3 point) { spot += point - Ankle(); }
};

/// An arm in the chest's frame, with x pointing away from the body, so that one description serves both sides.
struct Arm {
  Vec3 wrist;                  ///< From the shoulder joint.
  Vec3 elbow = {0.3f, 0, -1};  ///< The direction in which it points.
  float twist = 0;             ///< Turns the palm from facing inwards to facing back, or down when the arm is raised.
  float flex = 0;              ///< Bends the hand towards its palm.
  float fist = 0.2f;           ///< 0 open, 1 clenched.
  float shoulder_pitch = 0;    ///< Turns the collar bone about itself, which moves nothing else.
  Vec3 grip;                   ///< Euler angles of something held in the fist,
  float gripping = 0;          ///< and how much they count against `twist` and `flex`.
  Vec3 pin;                    ///< A point in the clip's frame,
  float pinned = 0;            ///< and how much it counts against `wrist`.

  /// Raised forwards from hanging by `swing`, with the elbow bent by `bend`, and the wrist `spread` metres out.
  static Arm Swung(float swing, float bend, float spread = 0.05f);
};

/// A bone's pose in the clip's frame.
struct Placement {
  Vec3 position;
  Quat rotation;
};

/// A body's attitude as an animator would set it up. It is nothing but floats, each interpolated by itself.
struct Stance {
  Vec3 root;       ///< How far root motion has carried the body.
  float spin = 0;  ///< Turns everything about the root.
  Vec3 hips;
  Vec3 pelvis;  ///< Euler angles: a positive x leans forwards, y turns right, z leans left.
  Vec3 trunk;   ///< The chest's angles against the pelvis.
  Vec3 gaze;    ///< The head's angles in the clip's frame.
  Leg legs[2];
  Arm arms[2];

  /// Upright and at ease on the origin.
  static Stance Standing();
  /// Fists up, left foot forward.
  static Stance Guard();

  Stance Moved(Vec3 offset) const;
  /// Moved with its root.
  Stance Carried(Vec3 offset) const;
  /// Brings a wrist to a point of the clip's frame, for the trunk as it is now.
  void Reach(Side side, Vec3 point);
  /// The same, and keeps it there on the way to any neighbouring key that is pinned too.
  void Pin(Side side, Vec3 point);

  /// Every bone, with the hips sunk as far as the legs need, and before the spin.
  PerBone<Placement> Place() const;
  /// Against the root.
  Pose ToPose() const;
};

/// The bone on `side` of the pair that begins with `left`.
constexpr HumanBone OnSide(HumanBone left, Side side) { return static_cast<HumanBone>(static_cast<int>(left) + side); }

}  // namespace kestro::bake
