/*
 * Moves its own object, which the effector follows, to the target added last, and fades the
 * effector's weights in or out. The targets work as a stack: when the last is removed, the one
 * before it takes over. Init and SetSolver must run first, since the effector is reached through
 * the player and a member pointer.
 */
#include "game/character/ik/PlyaerHoldIK.h"

#include "game/character/PlayerControl.h"
#include "game/character/ik/TargetIK.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/startup/settings/SettingsQuality.h"

namespace kestro {

void PlyaerHoldIK::Init() { player = Object().GetAbove<PlayerControl>(); }

void PlyaerHoldIK::SetSolver(IkEffector BodyIk::*setEffector) {
  effector = setEffector;
  Effector().target = Object();
}

IkEffector& PlyaerHoldIK::Effector() const { return *player->ik.*effector; }

TargetIK* PlyaerHoldIK::FollowedTarget() const { return targets.empty() ? nullptr : targets.back().Get(); }

void PlyaerHoldIK::AddTarget(TargetIK* target) {
  if (!target || NetManager::isServer()) return;
  // A target added again moves to the end instead of appearing twice, and dead references are
  // dropped on the way.
  std::erase_if(targets, [&](const Ref<TargetIK>& other) { return !other || other == target; });
  targets.emplace_back(target);
  const bool only_one = targets.size() == 1;
  // A lone target is taken at full blend, so the object jumps to it while the weights still fade
  // in. A later one starts at 0 and is approached from where the object is.
  target->curAlpha = only_one ? 1 : 0;
  UpHandPoserTarget();
  if (only_one) FixedUpAfterControls(player->distToCam);
}

void PlyaerHoldIK::RemoveTarget(TargetIK* target) {
  if (std::erase(targets, target) == 0) return;
  if (TargetIK* followed = FollowedTarget()) followed->curAlpha = 0;
  UpHandPoserTarget();
}

void PlyaerHoldIK::UpHandPoserTarget() {
  if (!handPoser) return;
  const TargetIK* followed = FollowedTarget();
  handPoser->pose_root = followed ? followed->useHandPoser : nullptr;
  // Only switching off happens here; SetHandPoserAlpha switches the fingers on once the blend has
  // some weight.
  if (!handPoser->pose_root) handPoser->SetEnabled(false);
}

void PlyaerHoldIK::SetHandPoserAlpha(float alpha) {
  if (!handPoser || !handPoser->pose_root) return;
  handPoser->weight = alpha;
  handPoser->SetEnabled(alpha > 0.001f);
}

void PlyaerHoldIK::ResetIt() {
  targets.clear();
  if (effector) Effector().position_weight = Effector().rotation_weight = 0;
  SetHandPoserAlpha(0);
}

bool PlyaerHoldIK::IsNeedEnableIK(bool cur) const {
  return cur || Max(Effector().position_weight, Effector().rotation_weight) > 0.01f;
}

void PlyaerHoldIK::FixedUpAfterControls(float distToCam) {
  constexpr float kFadeIn = 0.1f, kFadeOut = 0.05f;  // In a 60 Hz frame.
  TargetIK* target = FollowedTarget();
  // A target out of range stays in the list but counts as absent, so the weights fade out. With
  // dist2cam 5 and a quality factor of 2, that happens beyond 10 m.
  if (target && target->dist2cam > 0.1f && target->dist2cam * SettingsQuality::type_1_to_2() < distToCam) {
    target = nullptr;
  }
  IkEffector& weights = Effector();
  const float change = (target ? kFadeIn : -kFadeOut) * nTime::deltaTimeAlpha;
  weights.position_weight = Clamp01(weights.position_weight + change);
  if (!target || target->useRotation) weights.rotation_weight = Clamp01(weights.rotation_weight + change);
  if (!target) return SetHandPoserAlpha(weights.position_weight);

  target->curAlpha = Min(target->curAlpha + change, 1);
  // Each step starts from the current position, so the approach speeds up: alphas of 0.1 and then
  // 0.2 leave 0.9 * 0.8 = 0.72 of the way to a target at rest.
  Object().SetPosition(Lerp(Object().Position(), target->GetPosToIK(), target->curAlpha));
  if (target->useRotation) Object().SetRotation(target->our_tr().Rotation());
  SetHandPoserAlpha(target->curAlpha);
}

}  // namespace kestro
