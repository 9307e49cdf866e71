#pragma once

namespace kestro::gl {

/// Whether the OpenGL driver draws with the processor. This is the driver itself, not the device that a test may pose
/// as: it is about the cost of pixels and the driver's own memory. Needs a current context.
bool DrawsOnProcessor();

}  // namespace kestro::gl
