/*
 * Opens the hidden features to debug builds and the editor.
 */
#include "game/core/Consts.h"

#include "engine/platform/Device.h"

namespace kestro::Consts {

bool accesToHidden() { return device::Get().debug_build || device::Get().editor; }

}  // namespace kestro::Consts
