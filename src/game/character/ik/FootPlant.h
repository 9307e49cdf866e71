#pragma once

#include <array>

#include "engine/animation/Ik.h"

namespace kestro {

class PlayerControl;

/// Keeps the user's own character's feet where they stand. A foot that is down holds its place on the ground while
/// the body goes on over it, turns or stops, until the clip lifts it or it is left too far behind; then it is carried
/// back to the clip, and lifted over in a small step if the clip would leave it on the ground. A foot that the clip
/// would put into a kerb, a step or a rising slope is lifted onto it. The body stands on the ground under its middle,
/// which the leading foot reaches first. Only this character, on foot, looks for the ground under its feet: four
/// rays a step.
class FootPlant : public IkSolver {
 public:
  void Init(PlayerControl& character);

 protected:
  void Solve() override;

 private:
  /// The place that one foot holds on the ground.
  struct Hold {
    bool held = false;
    bool on_ball = false;    ///< It stands on its ball, the heel raised, rather than on its heel.
    Vec3 spot;               ///< Of the heel or ball that it stands on (world).
    Vec3 shift;              ///< From where the clip puts the foot to where it is drawn (m, level).
    float yaw = 0;           ///< Of the foot where it stands (degrees).
    float twist = 0;         ///< From the clip's turn of the foot to the drawn one (degrees about up).
    Vec3 shift_let_go;       ///< The shift when it let go, which fades out...
    float twist_let_go = 0;  ///< ...and the twist.
    float letting_go = 0;    ///< What is left of that fade (s).
    bool steps = false;      ///< It is lifted over to where the clip wants it.
  };

  /// Moves the foot from where the clip puts it to where it is drawn this frame, and decides whether it holds on.
  void Place(Hold& hold, SceneObject& thigh, SceneObject& shin, SceneObject& foot, bool settle, bool on_foot);

  Ref<PlayerControl> player;
  std::array<Hold, 2> holds_;
  float standing_for_ = 0;  ///< How long he has stood still with his feet down (s).
};

}  // namespace kestro
