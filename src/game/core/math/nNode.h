#pragma once

#include <vector>

#include "game/core/math/nQuat.h"

namespace kestro {

/// A node of a small transform tree outside the scene, of which the camera rigs are built. Its world transform is
/// computed when it is read. Nodes do not own each other, and a destroyed one leaves its tree.
class nNode {
 public:
  enum class TransformSpace { TS_LOCAL, TS_PARENT, TS_WORLD };
  using enum TransformSpace;

  /// A transform as a value.
  struct mTr {
    Vec3 scale = Vec3::kOne;
    Quat rot;
    Vec3 pos;

    /// This transform as a child of `t`.
    mTr ToGlobal(const mTr& t) const {
      return {Scale(t.scale, scale), t.rot * rot, t.pos + t.rot * Scale(t.scale, pos)};
    }
    mTr TransformIt(const mTr& child) const { return child.ToGlobal(*this); }
    /// Ignores the scale.
    Vec3 ToLocal(Vec3 curGPos) const { return rot.Inverse() * (curGPos - pos); }
    /// Only the rotation clamps `alpha`.
    mTr Blend(float alpha, const mTr& to) const;
    void Reset() { *this = {}; }
  };

  nNode() = default;
  /// A copy has the original's local transform and belongs to no tree.
  nNode(const nNode& original) : is_dirty_tr(true), local(original.local) {}
  nNode& operator=(const nNode&) = delete;
  ~nNode();

  nNode* Parent() const { return parent; }
  /// Keeps the local transform. `_parent` must not be a descendant.
  void SetParentNode(nNode* _parent);
  /// Takes this node out of its tree, and its own subtree apart.
  void DestoroyIt();
  void WasTransformed();

  Vec3 GetPos() const { return local.pos; }
  Quat GetRot() const { return local.rot; }
  Vec3 GetScale() const { return local.scale; }
  const mTr& GetLocalTransform() const { return local; }
  void SetPos(Vec3 _pos) { SetLocalTransform({local.scale, local.rot, _pos}); }
  void SetRot(Quat _rot) { SetLocalTransform({local.scale, _rot, local.pos}); }
  void SetScale(Vec3 _scale) { SetLocalTransform({_scale, local.rot, local.pos}); }
  void SetLocalTransform(const mTr& ts);
  /// Along the parent's axes.
  void Translate(Vec3 _move) { SetPos(local.pos + _move); }

  const mTr& GetGlobalTransform() const;
  Vec3 GetPosW() const { return GetGlobalTransform().pos; }
  Quat GetRotW() const { return GetGlobalTransform().rot; }
  Vec3 GetScaleW() const { return GetGlobalTransform().scale; }
  void SetPosW(Vec3 p);
  void SetRotW(Quat r);
  void SetScaleW(Vec3 s);
  void SetGlobalTransform(mTr ts);

  // These turn the node by radians...
  void Rotate(Quat q, TransformSpace relativeTo = TS_LOCAL);
  void Rotate(Vec3 axis, float angle, TransformSpace relativeTo = TS_LOCAL);
  void Pitch(float angle, TransformSpace relativeTo = TS_LOCAL) { Rotate(Vec3::kRight, angle, relativeTo); }
  void Yaw(float angle, TransformSpace relativeTo = TS_LOCAL) { Rotate(Vec3::kUp, angle, relativeTo); }
  void Roll(float angle, TransformSpace relativeTo = TS_LOCAL) { Rotate(Vec3::kForward, angle, relativeTo); }
  // ...and these, despite their names, turn it by degrees.
  void SetPitch(float ange, TransformSpace _ts = TS_LOCAL) { Pitch(ange * kDegToRad, _ts); }
  void SetYaw(float ange, TransformSpace _ts = TS_LOCAL) { Yaw(ange * kDegToRad, _ts); }
  void SetRoll(float ange, TransformSpace _ts = TS_LOCAL) { Roll(ange * kDegToRad, _ts); }

  /// Takes the shortest turn that points the node's `localDirectionVector` along `vec`, or at `targetPoint`.
  void SetDirection(Vec3 vec, TransformSpace relativeTo, Vec3 localDirectionVector = Vec3::kForward);
  void SetLookAt(Vec3 targetPoint, TransformSpace relativeTo, Vec3 localDirectionVector = Vec3::kForward);

  /// Not provided: it throws.
  [[noreturn]] void SetLookAtPointByZ(Vec3 to_point);

  static Quat FromAngleAxis(float rfAngle, Vec3 rkAxis) { return nQuat::FromAngleAxis(rfAngle, rkAxis); }
  static Quat Norm(Quat q) { return nQuat::Norm(q); }
  static Quat UnitInverse(Quat q) { return nQuat::UnitInverse(q); }
  static Quat getRotationTo(Vec3 a, Vec3 b) { return nQuat::getRotationTo(a, b); }

 private:
  mTr ParentTransform() const { return parent ? parent->GetGlobalTransform() : mTr{}; }

  mutable bool is_dirty_tr = false;  ///< `global` is out of date, here and in every descendant.
  nNode* parent = nullptr;
  mTr local;
  mutable mTr global;
  std::vector<nNode*> childs;
};

}  // namespace kestro
