/*
 * Keeps a tree of transforms that stores local values and caches world ones. A change of a local
 * transform or of a parent marks the node and its descendants as out of date, and the next read
 * works its way up to the nearest valid ancestor and recomputes from there. The setters of world
 * values convert their input through the parent's world transform, then go through the local
 * setters.
 */
#include "game/core/math/nNode.h"

#include <stdexcept>

namespace kestro {
nNode::mTr nNode::mTr::Blend(float alpha, const mTr& to) const {
  return {LerpUnclamped(scale, to.scale, alpha), Slerp(rot, to.rot, alpha), LerpUnclamped(pos, to.pos, alpha)};
}

nNode::~nNode() {
  SetParentNode(nullptr);
  while (!childs.empty()) childs.back()->SetParentNode(nullptr);
}

void nNode::SetParentNode(nNode* _parent) {
  if (_parent == this || _parent == parent) return;
  if (parent) std::erase(parent->childs, this);
  parent = _parent;
  if (parent) parent->childs.push_back(this);
  WasTransformed();
}

// Each child takes itself out of `childs` as its first step, which is what ends the loop. Nothing
// is deleted.
void nNode::DestoroyIt() {
  SetParentNode(nullptr);
  while (!childs.empty()) childs.front()->DestoroyIt();
}

void nNode::WasTransformed() {
  // Stopping here relies on a dirty node having no clean descendant. That holds because reading a
  // child first brings its ancestors up to date, and a newly attached child is marked.
  if (is_dirty_tr) return;
  is_dirty_tr = true;
  for (nNode* child : childs) child->WasTransformed();
}

void nNode::SetLocalTransform(const mTr& ts) {
  local = ts;
  WasTransformed();
}

const nNode::mTr& nNode::GetGlobalTransform() const {
  // Even this const read writes the cache, so two threads must not read a dirty node at once.
  if (is_dirty_tr) {
    is_dirty_tr = false;
    global = parent ? local.ToGlobal(parent->GetGlobalTransform()) : local;
  }
  return global;
}

void nNode::SetPosW(Vec3 p) {
  const mTr above = ParentTransform();
  // `ToLocal` leaves the parent's scale in. Under a parent at x = 10 with scale 2 and no rotation,
  // world x = 14 becomes 4 and then 2.
  SetPos(Unscale(above.ToLocal(p), above.scale));
}

void nNode::SetRotW(Quat r) { SetRot(ParentTransform().rot.Inverse() * r); }

void nNode::SetScaleW(Vec3 s) { SetScale(Unscale(s, ParentTransform().scale)); }

// `ts` is a copy, because a reference to this node's own local transform would change after the
// first setter.
void nNode::SetGlobalTransform(mTr ts) {
  SetPosW(ts.pos);
  SetRotW(ts.rot);
  SetScaleW(ts.scale);
}

void nNode::Rotate(Quat q, TransformSpace relativeTo) {
  // Normalising the product keeps a node that is turned in every frame from drifting off unit length.
  switch (relativeTo) {
    // On the right, `q` acts first and so about the node's own axes; on the left it acts last,
    // about the parent's.
    case TS_LOCAL:
      return SetRot(Norm(local.rot * q));
    case TS_PARENT:
      return SetRot(Norm(q * local.rot));
    case TS_WORLD:
      return SetRotW(Norm(q * GetRotW()));
  }
}

void nNode::Rotate(Vec3 axis, float angle, TransformSpace relativeTo) {
  Rotate(FromAngleAxis(angle, axis), relativeTo);
}

void nNode::SetDirection(Vec3 vec, TransformSpace relativeTo, Vec3 localDirectionVector) {
  constexpr float kOppositeTolerance = 5e-5f;
  constexpr Quat kHalfTurnAboutUp{0, 1, 0, 0};
  // Written as a negation, the test turns away a NaN length as well as a zero one.
  if (!(vec.Length() > kFloatEpsilon)) return;

  const Quat rotation = GetRotW();
  Vec3 target = vec.Normalized();
  if (relativeTo == TS_LOCAL) target = rotation * target;
  if (relativeTo == TS_PARENT) target = ParentTransform().rot * target;

  const Vec3 current = rotation * localDirectionVector;
  // Opposite unit vectors add up to zero and leave the axis of the shortest turn open, so the node
  // turns about its own up axis.
  const bool opposite = (current + target).Length() < kOppositeTolerance;
  SetRotW(opposite ? rotation * kHalfTurnAboutUp : getRotationTo(current, target) * rotation);
}

void nNode::SetLookAt(Vec3 targetPoint, TransformSpace relativeTo, Vec3 localDirectionVector) {
  // `targetPoint` is given in the chosen space, so the node's own place has to be taken in that
  // space too.
  const Vec3 origin = relativeTo == TS_LOCAL ? Vec3::kZero : relativeTo == TS_PARENT ? GetPos() : GetPosW();
  SetDirection(targetPoint - origin, relativeTo, localDirectionVector);
}

void nNode::SetLookAtPointByZ(Vec3) { throw std::logic_error("Imp it"); }

}  // namespace kestro
