#include "game/character/ragdoll/RagDoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Timing.h"
#include "game/character/PlayerControl.h"
#include "game/character/ragdoll/PlayerRagDoll.h"
#include "game/character/ragdoll/RagDoll_Bone.h"
#include "game/core/time/nTime.h"
#include "game/net/NetControl.h"
#include "game/net/NetManager.h"
#include "game/net/NetRagDollSync.h"
#include "game/world/environment/WaterSettings.h"

namespace kestro {

void RagDoll::Init(PlayerControl& player) {
  time_when_ragdolled = nTime::GameThisFrame;
  // One template serves everyone: it is sized to this body before its pieces come to life.
  Object().SetLocalScale(player.tr_view->LocalScale());
  rootBodyParts->Init2animator(player, true);
  Object().SetActive(true);
  rootBodyParts->SetBodyesVelocity(player.ragdoll->velocity_when_ragdolled);
  // Or he would fly with his limbs as he held them, and every fall would look alike.
  constexpr float kLeastSpin = 3, kMostSpin = 14, kSpinPerSpeed = 2;
  rootBodyParts->Flail(Clamp(player.ragdoll->velocity_when_ragdolled.Length() * kSpinPerSpeed, kLeastSpin, kMostSpin));
  if (!NetManager::isServer() || !player.net_control) return;
  netSync = NetManager::me->netRagDollSync->Clone()->Get<NetRagDollSync>();
  netSync->Init(*player.net_control);
  netSync->SpawnOnNetwork();
}

Ref<RigidBody> RagDoll::RootBody() const { return rootBodyParts->body; }

void RagDoll::PhysicsStep() {
  // A limb that is wedged against its joint's limit would tremble for ever.
  constexpr float kCreeping = 0.3f;  // m/s.
  constexpr int kStepsBeforeSleep = 45;
  // The sea holds a body back: it sinks at half a metre a second, limp, rather than plunge out of sight. At that pace
  // what it loses in a step is what gravity gives it in one.
  constexpr float kSinking = 0.5f, kGravityStep = -physics::kGravity.y * timing::kPhysicsStep;
  constexpr float kKeptInWater = 1 - kGravityStep / kSinking;
  rootBodyParts->Wade(WaterSettings::y, kKeptInWater);
  slow_steps_ = rootBodyParts->GetMaxBodyVelocity() < kCreeping ? slow_steps_ + 1 : 0;
  if (slow_steps_ < kStepsBeforeSleep) return;
  slow_steps_ = 0;
  rootBodyParts->PutToSleep();
}

void RagDoll::FrameStep() {
  if (!rootBodyParts->player) return Object().Destroy();
  rootBodyParts->UpdateBonePos(true);
  LetGoWithTheHands(*rootBodyParts->player);
}

/// The hands have no bodies of their own: the forearms' take them in as they hang at rest. A grip or a bent wrist kept
/// from the living pose would reach out of them and lie in the ground.
void RagDoll::LetGoWithTheHands(PlayerControl& player) {
  using enum HumanBone;
  constexpr float kLettingGo = 360;  // Degrees a second.
  const float turn = kLettingGo * timing::FrameTime();
  for (const HumanBone bone : {kLeftHand, kRightHand, kLeftFingers, kRightFingers}) {
    if (const Ref<SceneObject> hand = player.animator->Bone(bone))
      hand->SetLocalRotation(RotateTowards(hand->LocalRotation(), Quat::kIdentity, turn));
  }
}

void RagDoll::WhenDestroyed() {
  if (netSync && NetManager::isServer()) netSync->DestroyOnNetwork();
}

}  // namespace kestro
