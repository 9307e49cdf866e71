#pragma once

#include "content/bake/toolkit/Painter.h"
#include "content/view/ViewOptions.h"

namespace kestro::view {

/// Draws the subjects in an empty, sunlit scene and lays the views out on one sheet. Drawing must have been started
/// and the templates registered. Only what they look like enters the scene, so no game code runs.
bake::Painter DrawSheet(const ViewOptions& options);

}  // namespace kestro::view
