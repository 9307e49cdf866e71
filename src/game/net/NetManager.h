#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Knows the role of this process, which decides who has authority over the world.
// TODO(online): the transport, the server's loop, joining, and the player slots.
class NetManager : public Component {
 public:
  enum class CurState { Unknown, Server, OnlineClient, SingleMode };
  enum class mLogType { All, Info, Warning, Error, None };

  static inline Ref<NetManager> me;
  static inline mLogType curLogType = mLogType::Info;
  // The role at the start of the frame, for hot paths.
  static inline bool lastWasOnlineClient = false;
  static inline bool lastWasServer = false;

  mLogType mLogLevel = mLogType::Info;
  Ref<SceneObject> player_prefab;  ///< A controller with its network side.
  Ref<SceneObject> netRagDollSync;
  bool auto_start_single_mode = false;  ///< For development scenes.

  static CurState curState() { return state_; }
  static void SetCurState(CurState state);
  static bool isServer() { return state_ == CurState::Server; }
  static bool isOnlineClient() { return state_ == CurState::OnlineClient; }
  static bool isSingleMode() { return state_ == CurState::SingleMode; }
  /// This process decides health, seating, ragdolls and shots.
  static bool isServerOrSingleMode() { return isServer() || isSingleMode(); }
  static bool isLogType(mLogType type) { return type >= curLogType; }
  /// Removes every controller and returns every actor to its pool.
  static void RemoveSingleData();

  void StartSingleMode();
  void StopHostIfNeed() {}

  void WhenEnabled() override { me = this; }
  void WhenStarted() override;
  void FrameStep() override;

 private:
  void NowStoped();
  void OnlineOfflineWasChanget();

  static inline CurState state_ = CurState::Unknown;
  bool stateWasChanget = false;
};

}  // namespace kestro
