#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/math/Color.h"
#include "game/core/debug/OnReleaseGameCheck.h"

namespace kestro {

class Canvas;
class InputControl;
class Localize;
class UiImage;

/// What the seat wheel and the weapon wheel share: a marker that the mouse flicks, or the right stick holds, away from
/// the centre. The object is active only while the wheel is open.
class Wheel : public OnReleaseGameCheck {
 public:
  static constexpr Color kLit{105 / 255.f, 1, 224 / 255.f};

  Ref<UiRect> tempCursor;  ///< The marker.
  Ref<Localize> txt;       ///< Names the choice that is lit.
  Ref<Canvas> canvas;
  Ref<InputControl> inputOpen;  ///< Who opened it.

  void WhenStarted() override;

 protected:
  /// Colours a sector, and shows its child "Glow" while it is the lit one.
  static void Paint(UiImage& sector, Color color, bool lit);
  /// The flick that made the choice must not swing the camera.
  static void ReleaseCamera();

  /// Ends the creation, with the wheel closed.
  void StartClosed();
  void CenterCursor();
  /// Takes in the pointer's motion (0.1 for a pixel), and gives the marker's place.
  Vec2 GetOffset(Vec2 motion);
  void PlaceCursor(Vec2 offset);

 private:
  static float SmoothingClockMs();

  Vec2 blendedMouseVector;  ///< The pointer's motion, smoothed.
  float lastTimeUp = 0;     ///< When it was last smoothed (ms of the logic frames' unscaled clock).
};

}  // namespace kestro
