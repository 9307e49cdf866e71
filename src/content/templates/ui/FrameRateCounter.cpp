#include "content/templates/ui/FrameRateCounter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiText.h"
#include "game/core/time/hFPS.h"

namespace kestro {

void AddFrameRateCounter(SceneObject& holder) {
  constexpr int kOverEverything = 1000;
  SceneObject& object = holder.AddChild("FPS");
  auto& counter = object.Add<hFPS>();
  counter.canvas = Canvas::AddTo(object.AddChild("Canvas"), {1280, 720}, kOverEverything);
  // In the gap that the menu's top bar leaves beside its exit button.
  UiRect& label = UiRect::AddTo(counter.canvas->Object(), "Count").Place(anchor::kTopRight, {-150, -20}, {80, 24});
  counter.fps = UiText::AddTo(label, "", {.size = 18}, anchor::kRight);
  counter.fps->shadow = Color::kBlack;
}

}  // namespace kestro
