#pragma once

#include "engine/animation/AnimatorKey.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class Animator;
class Control;
class PlayerControl;
class PlayerRagDoll_Item;
class RagDoll;
class RigidBody;

/// Drops a character as a ragdoll and stands it up again. Enabled unless the state is `no_used`.
/// Only the server or a single player changes the state: a client's requests are ignored.
class PlayerRagDoll : public Component {
 public:
  enum class State { no_used, ragdolled, stand_uping };

  static constexpr AnimatorKey ragDollUp_ID = "RagDoll_Up";
  static constexpr float kShortestFall = 1000;  ///< ms.

  // Set by the template.
  Ref<SceneObject> Hips, Head;
  Ref<PlayerRagDoll_Item> rootBodyParts;
  bool hipsLookAtForward = true;  ///< The hips' z axis points out of the belly; otherwise their y axis does.

  Ref<PlayerControl> player;
  Ref<RagDoll> usedRagDoll;  ///< Made for each fall.
  State state = State::no_used;
  float MinTimeBeforeCanStandUp = kShortestFall;  ///< ms.
  Vec3 velocity_when_ragdolled;                   ///< What the bones start with (m/s).
  bool is_faint = false;                          ///< It lies until its player moves.
  float time_when_ragdolled = 0;                  ///< Game time (ms).

  void Init(PlayerControl& character);

  bool isRagdolled() const { return state == State::ragdolled; }
  bool isUsed() const { return state != State::no_used; }
  bool isNotUsed() const { return state == State::no_used; }
  bool canPlayerMove() const { return !IsEnabled(); }
  bool isCanEnterRagdoll() const;
  /// Fainted, and for long enough to come round.
  bool CanWakeFromFaint() const;

  // Requests.
  void Ragdoled();
  void Faint();
  void Standup();
  void SetAnimStandUpEnd() { Try_ChangeState(State::no_used, false); }
  void Try_ChangeState(State setState, bool forceReset);

  /// Back on its feet at once.
  void ForceReset();
  void PlayerMoved2Cache() { real_ChangeState(State::no_used, true); }
  void ChangeState_FromRpc(State setState, bool forceReset) { real_ChangeState(setState, forceReset); }
  /// Changes the state whatever the process's role. Throws for an unknown one.
  void real_ChangeState(State setState, bool forceReset);

  void AnimStandUpStarted() { ResetAnimVariables(); }
  void ResetAnimVariables();
  /// In each of the character's steps. Returns `isUsed()`.
  bool FixedUpdatePreCam(const Control* parent);
  Ref<RigidBody> RootBody() const;
  /// Keeps only the bones that lead to the hands, the feet and the head.
  void RemoveUnusedBonesOnServer();

  void WhenStarted() override;
  void AfterFrameStep() override;

 private:
  void Fall();
  void BeginStandingUp();
  void EaseOutOfLyingPose();
  void ReturnToAnimation(bool forceReset);
  void StateWasChanged();
  void DestroyRagDoll();
  void RotateBodyToRightDirection();
  bool isLookUp() const;
  bool GetCanStanUp() const;
  void UpEnablePhyscisBodyesByDistance();

  Ref<Animator> anim;
  Vec3 storedHipsPosition;           ///< Where the hips lay.
  float AnimStandUpStartedTime = 0;  ///< Game time (ms).
};

}  // namespace kestro
