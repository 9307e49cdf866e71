/*
 * Prepares the interface in `Update` and turns it into one draw list in `Collect`, which `Draw`
 * hands to the renderer. Everything that painting needs lives in one shared system, and painting
 * overwrites its list in place. Recorded developer items are painted after the canvases, which
 * puts them on top.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/drawing/CanvasRenderer.h"
#include "engine/canvas/drawing/CanvasWalk.h"
#include "engine/canvas/drawing/GuiRecord.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"

namespace kestro::canvas {
namespace {

struct System {
  Atlas atlas;
  DrawList list;
  CanvasWalk walk;
  CanvasRenderer renderer;

  void Paint() {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    Painter painter(list, atlas);
    walk.PaintAll(painter);
    gui::PaintRecorded(painter);
  }
};

/// Made on first use: a server never paints.
System& TheSystem() {
  static System system;
  return system;
}

std::optional<Mat4> WorldToClip() {
  for (const Camera* camera : Camera::Running()) {
    if (!camera->orthographic) return camera->ProjectionMatrix() * camera->ViewMatrix();
  }
  return std::nullopt;
}

}  // namespace

void Update() {
  CanvasWalk::LayOutAll();
  gui::RecordPass();
}

const DrawList& Collect() {
  System& system = TheSystem();
  system.Paint();
  // The list is rebuilt along with the emptied atlas, since it was painted against the old
  // contents.
  if (system.atlas.IsFull()) {
    system.atlas.Clear();
    system.Paint();
  }
  return system.list;
}

void Draw() {
  System& system = TheSystem();
  // Has to come before `Collect`, whose painting then fills the emptied atlas.
  if (!system.renderer.HasAtlas()) system.atlas.Clear();
  system.renderer.Draw(Collect(), system.atlas, display::Size(), WorldToClip());
}

}  // namespace kestro::canvas
