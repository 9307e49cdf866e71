#include "game/core/help/nHelpScene.h"

namespace kestro::nHelp {

void RemoveChildsIgnoreIt(const SceneObject& tr, const SceneObject* ignore) {
  const std::vector<Ref<SceneObject>> children(tr.Children().begin(), tr.Children().end());
  for (const Ref<SceneObject>& child : children) {
    if (child && child != ignore) child->Destroy();
  }
}

nNode::mTr GetGlobalTr(const SceneObject& tr) { return {tr.LocalScale(), tr.Rotation(), tr.Position()}; }

void SetGlobalTr(SceneObject& tr, const nNode::mTr& mTr) {
  tr.SetPose(mTr.pos, mTr.rot);
  tr.SetLocalScale(mTr.scale);
}

void SetLocalTr(SceneObject& tr, const SceneObject& of) {
  tr.SetLocalPose(of.LocalPosition(), of.LocalRotation());
  tr.SetLocalScale(of.LocalScale());
}

void SetParentResetLocal(SceneObject& tr, SceneObject* setParent) {
  tr.SetParent(setParent, Keep::kLocalPose);
  ResetLocal(tr);
}

void ResetLocal(SceneObject& tr) {
  tr.SetLocalPose({}, {});
  tr.SetLocalScale(Vec3::kOne);
}

}  // namespace kestro::nHelp
