/*
 * Turns an object about a pivot, always starting from the pose that Init stored, so repeated calls
 * do not add up.
 */
#include "game/vehicles/damage/RotateOverPivot.h"

#include "engine/scene/SceneObject.h"

namespace kestro {

void RotateOverPivot::Init(SceneObject& setTr, SceneObject& setParent, Vec3 setPos) {
  tr = setTr;
  trParent = setParent;
  pos = setPos;
  initRot = setTr.LocalRotation();
  initPos = setTr.LocalPosition();
}

void RotateOverPivot::Reset() { tr = trParent = nullptr; }

void RotateOverPivot::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  tr->SetRotation(trParent->Rotation() * rotation);
  // Reads the local rotation that the line above produced. An identity rotation gives initPos
  // back.
  tr->SetLocalPose(initPos + pos - rotation * pos, tr->LocalRotation() * initRot);
}

}  // namespace kestro
