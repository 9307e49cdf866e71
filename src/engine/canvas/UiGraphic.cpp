/*
 * Multiplies a graphic's colour by its material's main colour, if the material has one.
 */
#include "engine/canvas/UiGraphic.h"

#include "engine/render/Material.h"

namespace kestro {

Color UiGraphic::Tint() const {
  static const PropertyId kMainColor("_Color");
  return material && material->Find(kMainColor) ? color * material->GetColor(kMainColor) : color;
}

}  // namespace kestro
