#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace kestro {

class Canvas;
class GetHostEntryAsync;
class SimpleUDP;

/// The start-up gate. It holds the main product until one of the game's servers answers, asks again every five
/// minutes, and compares the build with the versions in the remote settings.
class AlwaysOnline : public Component {
 public:
  struct Versions {
    int build = 0;
    int online = 0;  ///< Of the network protocol.
  };

  static inline Ref<AlwaysOnline> me;
  static inline int buildVersion = 0, onlineVersion = 0;
  static inline int minVersion = 0, actualVersion = 0;  ///< The oldest allowed build, and the recommended one.
  static inline std::string platfromString = "Steam";

  std::string buildVersionAsset;  ///< The build-version document's path in the data folder.
  Ref<SceneObject> root;          ///< Holds both panels.
  Ref<SceneObject> panel_connect;
  Ref<SceneObject> panel_old;  ///< Says that the build is too old.
  Ref<SceneObject> waitInfo;   ///< The spinner.
  Ref<SceneObject> reTry;

  /// Also sets `platfromString`. What is missing or cannot be read is 0.
  static Versions GetBuildVersionFromXML(std::string_view xmlTxt, bool isServerManager);
  /// The gate is showing, which stops a single player's game.
  static bool isTimeScaleZero();

  void Init();
  void StartConnect(bool needShowGui);
  bool isOldVersion() const { return !isWait && buildVersion < minVersion; }
  bool isRecive() const { return !isWait; }
  void Press_ReTry() { StartConnect(true); }
  /// Opens the store page and quits.
  void Press_2Update();

  void WhenCreated() override;
  void WhenStarted() override;
  void FrameStep() override;
  void WhenDestroyed() override { Clean(); }

 private:
  using Endpoint = Transient<std::shared_ptr<SimpleUDP>>;

  void UpReciveAnsver(SimpleUDP* endpoint, int port);
  void FailRecive();
  void CheckMinActualVersion();
  void SetVisibleIt(bool visible);
  void ShowPanel(bool outdated);
  /// Ends the attempt.
  void Clean();
  bool IsFirstAttempt() const { return countConnectTimes == 1; }

  Ref<Canvas> canvas;
  Endpoint waitAnsver, waitAnsver_v6;
  Transient<std::shared_ptr<GetHostEntryAsync>> getHost;
  int countConnectTimes = 0;
  float time_start_wait = 0;       ///< When the attempt began (ms).
  float lastTimeCheckVersion = 0;  ///< Of the last look at the remote versions (ms); 0 when none is owed.
  bool isWait = false;
  bool AskAboutUpdate = false;  ///< The update question has been asked.
  bool wasInited = false;
};

}  // namespace kestro
