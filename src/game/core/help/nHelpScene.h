#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/core/math/nNode.h"

/// Components and transforms of scene objects. The conversions between frames ignore scale.
namespace kestro::nHelp {

template <class T>
T& GetOrAddComponent(SceneObject& go) {
  return go.GetOrAdd<T>();
}
/// Looks at the first direct child of exactly this name.
template <class T>
Ref<T> GetChildByName(const SceneObject& obj, std::string_view name) {
  for (const SceneObject* child : obj.Children()) {
    if (child->Name() == name) return child->Get<T>();
  }
  return {};
}
/// Adds a copy of a component that is exactly a `T`; of any other it adds a plain `T` and gives nothing.
template <class T>
Ref<T> AddComponent(SceneObject& go, const T& toAdd) {
  if (typeid(toAdd) == typeid(T)) return go.Add<T>(toAdd);
  go.Add<T>();
  return {};
}
/// Destroys, at the end of the frame, every child but `ignore`.
void RemoveChildsIgnoreIt(const SceneObject& tr, const SceneObject* ignore);

/// The world pose, with the local scale.
nNode::mTr GetGlobalTr(const SceneObject& tr);
void SetGlobalTr(SceneObject& tr, const nNode::mTr& mTr);
inline void SetGlobalTr(SceneObject& tr, const SceneObject& of) { SetGlobalTr(tr, GetGlobalTr(of)); }
inline void SetPosRotFrom(SceneObject& tr, const SceneObject& of) { tr.SetPose(of.Position(), of.Rotation()); }
inline void SetGlobalTr_PosRot(SceneObject& tr, const SceneObject& of) { SetPosRotFrom(tr, of); }
void SetLocalTr(SceneObject& tr, const SceneObject& of);
inline void SetPosRotScaleFromLocal(SceneObject& tr, const SceneObject& of) { SetLocalTr(tr, of); }
void SetParentResetLocal(SceneObject& tr, SceneObject* setParent);
void ResetLocal(SceneObject& tr);
inline void ResetGlobal(SceneObject& tr) { SetGlobalTr(tr, nNode::mTr{}); }

inline Vec3 worldPositionToLocal(const SceneObject& tr, Vec3 p) { return tr.DirectionToLocal(p - tr.Position()); }
inline Quat worldRotationToLocal(const SceneObject& tr, Quat q) { return tr.Rotation().Inverse() * q; }
/// Where `tr` is, seen from `Main`.
inline Vec3 localPositionByTransform(const SceneObject& tr, const SceneObject& Main) {
  return worldPositionToLocal(Main, tr.Position());
}
inline Quat localRotationByTransform(const SceneObject& tr, const SceneObject& Main) {
  return worldRotationToLocal(Main, tr.Rotation());
}
inline nNode::mTr LocalByTransform(const SceneObject& tr, const SceneObject& Main) {
  return {.rot = localRotationByTransform(tr, Main), .pos = localPositionByTransform(tr, Main)};
}

}  // namespace kestro::nHelp
