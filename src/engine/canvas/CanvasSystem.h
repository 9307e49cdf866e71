#pragma once

namespace kestro {

struct DrawList;

/// The canvases' part in the main loop.
namespace canvas {

/// Once a logic frame, after the after-frame steps, headless too: lays out the canvases and runs the `GuiPass`.
void Update();
/// What `Draw` would draw now. It needs no OpenGL, and is valid until the next call.
const DrawList& Collect();
/// Draws every canvas over the bound framebuffer, which is as large as the screen: the overlay of
/// `render::DrawPicture`.
void Draw();

}  // namespace canvas
}  // namespace kestro
