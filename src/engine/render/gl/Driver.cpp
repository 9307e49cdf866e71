/*
 * Asks OpenGL for its renderer's name on the first call and keeps the answer.
 */
#include "engine/render/gl/Driver.h"

#include <epoxy/gl.h>

#include "engine/platform/Device.h"

namespace kestro::gl {

bool DrawsOnProcessor() {
  static const bool software = device::IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return software;
}

}  // namespace kestro::gl
