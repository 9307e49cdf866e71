#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UiImage.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Display.h"
#include "support/SceneTest.h"

namespace kestro {

/// A 1280 x 720 screen with one canvas on it.
class CanvasTest : public SceneTest {
 protected:
  void SetUp() override {
    device::Set({.displays = {{3840, 2160}}});
    display::SetMode(1280, 720, false);
    input::feed::Reset();
    systems.after_steps = canvas::Update;
    screen = Canvas::AddTo(SceneObject::Create("Screen"));
  }
  void Step() {
    input::feed::BeginFrame();
    RunFrames();
  }
  /// Placed from the parent's bottom left; the parent is the screen unless one is given.
  UiRect& AddRect(Rect area, const Component* parent = nullptr) {
    return UiRect::AddTo((parent ? *parent : *screen).Object(), "Rect")
        .Place(anchor::kBottomLeft, area.Low(), area.Size());
  }
  UiImage& AddPanel(Rect area, Color color = Color::kWhite, const Component* parent = nullptr) {
    return UiImage::AddTo(AddRect(area, parent), color);
  }

  Ref<Canvas> screen;
};

}  // namespace kestro
