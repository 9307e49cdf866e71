/*
 * Turns the object a little further each frame; the step is multiplied on the right, which makes
 * it turn about the object's own axes.
 */
#include "game/core/components/Rotate.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"
#include "game/core/time/nTime.h"

namespace kestro {

void Rotate::FrameStep() {
  float seconds = timing::FrameTime();
  if (ignorePause) seconds = (nTime::Ms_thisFrame - std::exchange(lastTimeMs, nTime::Ms_thisFrame)) / 1000;
  Object().SetLocalRotation(Object().LocalRotation() * Quat::FromEuler(speed * seconds));
}

}  // namespace kestro
