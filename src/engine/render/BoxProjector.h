#pragma once

#include "engine/render/Roster.h"

namespace kestro {

class Material;

/// Casts its material along its object's +z onto every opaque surface inside a box: the soft shadow under a car.
class BoxProjector : public Rostered<BoxProjector> {
 public:
  std::shared_ptr<Material> material;  ///< Of the shader "BlobShadow".
  float half_height = 1;               ///< Along y (m).
  float aspect = 1;                    ///< Width over height.
  float near_plane = 0;                ///< (m)
  float far_plane = 1;                 ///< (m)
};

}  // namespace kestro
