#pragma once

#include "content/bake/people/People.h"

namespace kestro::bake {

class Painter;

/// The panels of head, hair, hat and hands.
void PaintFace(Painter& atlas, const Look& look);
/// All the others.
void PaintClothes(Painter& atlas, const Look& look, const Outfit& outfit);

}  // namespace kestro::bake
