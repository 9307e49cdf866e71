#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// On a decal type's template: what its decals look like.
// TODO(decals): the appearance.
class DecalData : public Component {};

}  // namespace kestro
