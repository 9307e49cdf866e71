/*
 * Looks up a pooled object's components once, so that later code can use the stored references;
 * InitData() needs `go` to be set, while Unload() accepts an empty one.
 */
#include "game/world/map/MapObject.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/world/distance/Distance.h"
#include "game/world/map/MapProData.h"
#include "game/world/map/MapProObjInfo.h"

namespace kestro {

void MapObject::InitData() {
  distance = go->GetBelow<Distance>();
  data = MapProObjInfo::GetData(*go);
  rb = go->Get<RigidBody>();
  if (rb && rb->IsKinematic()) rb = nullptr;
}

void MapObject::Unload() {
  if (go) go->Destroy();
  *this = {};
}

}  // namespace kestro
