/*
 * Offsets the object by a looping height curve from the local position taken at start.
 */
#include "game/world/environment/MoveUpDown.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {

void MoveUpDown::WhenStarted() { start_pos = Object().LocalPosition(); }

void MoveUpDown::FrameStep() {
  const float period = curve.Keys().empty() ? 0 : curve.Keys().back().time;
  // With a last key at 4 s, game time 10 reads the curve at 2; a zero period would make fmod give
  // NaN.
  const auto time = static_cast<float>(period > 0 ? std::fmod(timing::GameTime(), period) : 0);
  Object().SetLocalPosition(start_pos + Vec3::kUp * curve.Evaluate(time));
}

}  // namespace kestro
