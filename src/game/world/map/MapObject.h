#pragma once

#include "engine/scene/Ref.h"

namespace kestro {

class Distance;
class MapProData;
class RigidBody;
class SceneObject;

/// One pooled object of a map type, with the components that placing it needs.
struct MapObject {
  Ref<SceneObject> go;  ///< Nothing for a type without a template, and once the object was destroyed in play.
  Ref<Distance> distance;
  Ref<MapProData> data;
  Ref<RigidBody> rb;  ///< Unless it is kinematic.

  /// Finds the components of `go`.
  void InitData();
  /// Destroys the object.
  void Unload();
};

}  // namespace kestro
