#pragma once

#include "content/bake/people/People.h"
#include "content/bake/people/Tube.h"

namespace kestro::bake {

/// The heights at which a person's clothes end (m), for the mesh and for its paint.
struct Cut {
  float sleeve;
  float hem;      ///< Of the top.
  float trouser;  ///< Of trouser legs or skirt.
  float bulk;     ///< How far the top stands off the skin.

  static Cut Of(const Look& look);
};

/// How much closer to the body than the skeleton's a person's arms hang (m).
float ShoulderNarrowing(const Look& look);

/// From the collar down, dressed and skinned.
MeshBuilder MakeBody(const Look& look, Detail detail);

}  // namespace kestro::bake
