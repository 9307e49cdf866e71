#pragma once

namespace kestro {

class SceneObject;

/// Adds the frame-rate counter, which shows in the top left corner when it is switched on.
void AddFrameRateCounter(SceneObject& holder);

}  // namespace kestro
