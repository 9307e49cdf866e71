#pragma once

// The helper library, by topic. Include it through this file: the saving helpers are named after the types that they
// save, and so have to come last.

#include "game/core/help/nHelpGeometry.h"
#include "game/core/help/nHelpLists.h"
#include "game/core/help/nHelpPhysics.h"
#include "game/core/help/nHelpRects.h"
#include "game/core/help/nHelpScene.h"
#include "game/core/help/nHelpText.h"
#include "game/core/help/nHelpXml.h"
