#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

/// The offset between stored and scene positions. Only an editor ever tries to move it: in the game it is zero.
class OffsetManager : public Component {
 public:
  static inline Vec3 curOffset;
  static inline Vec3 globalAdd;         ///< From scene to stored positions.
  static inline Vec3 globalToLocalAdd;  ///< From stored to scene positions.
  static inline Vec2 globalAdd2;        ///< The same two on the ground plan.
  static inline Vec2 globalToLocalAdd2;

  Vec2 curCamPos;
  int skipSount = 10;  ///< Frames until the next check.
  float upDist = 500;  ///< How far the camera may stray from the origin (m).
  bool useIt = true;

  /// Takes `set` as the new origin, then throws: the world cannot be moved.
  static void SetOffset(Vec3 set);

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDestroyed() override;
};

}  // namespace kestro
