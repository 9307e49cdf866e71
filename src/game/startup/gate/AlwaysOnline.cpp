/*
 * Holds the player at a connection screen until a server answers, and at an update screen while
 * the build is too old. Init reads the build's own versions from a data file and, for the main
 * product, starts an attempt over both IPv4 and IPv6; other products go straight to the version
 * check. FrameStep then drives it all: it resends, takes the answer, times the attempt out, begins
 * the next one and repeats the version check until remote settings have arrived.
 */
#include "game/startup/gate/AlwaysOnline.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Files.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Xml.h"
#include "engine/scene/EnumNames.h"
#include "game/core/help/nHelpXml.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManagerTools.h"
#include "game/online/SimpleUDP.h"
#include "game/startup/Configuration.h"
#include "game/startup/GameType.h"
#include "game/startup/Platform.h"
#include "game/startup/gate/BuildVersion.h"
#include "game/startup/gate/GetHostEntryAsync.h"
#include "game/startup/gate/LoopbackMaster.h"
#include "game/startup/services/Analitics.h"
#include "game/ui/menus/AskBoxUI.h"

namespace kestro {
namespace {

/// How an attempt is paced (ms).
struct Pace {
  float resend, timeout;
};
constexpr Pace kFirstAttempt{500, 60'000}, kLaterAttempts{3000, 40'000};
// Counted from the start of the previous attempt, not from its end.
constexpr float kAttemptIntervalMs = 300'000;
constexpr float kVersionRetryMs = 2000;
constexpr float kSpinnerDegreesPerMs = 0.6f;

bool IsMainProduct() { return GameType::curType() == GameType::Type::Kestro2_Tolv; }

}  // namespace

// Also sets the platform's name that is later sent to the server, so it must run before
// StartConnect. On a phone that name replaces the one chosen by the argument.
AlwaysOnline::Versions AlwaysOnline::GetBuildVersionFromXML(std::string_view xmlTxt, bool isServerManager) {
  platfromString = isServerManager ? "ServerManager" : "Steam";
  if (Platform::isOS()) platfromString = "iOS";
  if (Platform::isAndroid()) platfromString = "Android";

  Versions versions;
  try {
    XmlDocument document = XmlDocument::Parse(xmlTxt);
    XmlElement& product = nHelp::Get(nHelp::Get(document, "root"), EnumName(GameType::curType()));
    const XmlElement& platform = nHelp::Get(product, platfromString);
    versions.build = nHelp::GetInt(platform, "version");
    versions.online = nHelp::GetInt(platform, "online");
  } catch (const XmlError& error) {
    // Numbers not read before the error keep their defaults.
    LogError("BuildVersion load fail: {}", error.what());
  }
  return versions;
}

bool AlwaysOnline::isTimeScaleZero() { return me && me->IsActiveAndEnabled() && me->canvas->IsEnabled(); }

void AlwaysOnline::WhenCreated() { canvas = Object().Get<Canvas>(); }

void AlwaysOnline::WhenStarted() {
  me = this;
  // A debug build, or one started with the server argument, skips the gate: its object is switched
  // off, so isTimeScaleZero stays false.
  if (!Platform::isDebugBuild() && !NetManagerTools::isCommandLineArgHaveServerStr()) return Init();
  if (Platform::isDebugBuild()) LogInfo("Check build version ignore, because debug build or serverArg");
  Object().SetActive(false);
}

void AlwaysOnline::Init() {
  if (wasInited) return;
  // Set before the work, because StartConnect below calls FrameStep, which calls Init again.
  wasInited = true;
  if (Platform::isWebGL()) {
    SetEnabled(false);
    return SetVisibleIt(false);
  }

  const Versions versions = GetBuildVersionFromXML(files::ReadDataText(buildVersionAsset).value_or(""), false);
  buildVersion = versions.build;
  onlineVersion = versions.online;
  LogInfo("buildVersion {} online {}", buildVersion, onlineVersion);
  Analitics::SendEvent("Version ", "Version", Format("v{}", buildVersion));

  ShowPanel(false);
  if (IsMainProduct()) return StartConnect(true);
  SetVisibleIt(false);
  CheckMinActualVersion();
}

void AlwaysOnline::StartConnect(bool needShowGui) {
  LogInfo("Start Connect");
  // Must come before the lines below, since it clears isWait and hides the spinner that they turn
  // on.
  Clean();
  waitAnsver = std::make_shared<SimpleUDP>(0, false);
  waitAnsver_v6 = std::make_shared<SimpleUDP>(0, true);
  isWait = true;
  time_start_wait = nTime::Ms();
  reTry->SetActive(false);
  waitInfo->SetActive(true);
  SetVisibleIt(needShowGui);

  // The attempt is counted first: a server on this machine may answer within the step below.
  ++countConnectTimes;
  getHost = std::make_shared<GetHostEntryAsync>(Configuration::Get().game_server);
  // Sends the first message in this same step instead of a frame later.
  FrameStep();
}

void AlwaysOnline::FrameStep() {
  Init();
  if (!IsEnabled()) return;
  // Zero means that no further check is due.
  if (lastTimeCheckVersion > 0 && nTime::Ms() - lastTimeCheckVersion > kVersionRetryMs) CheckMinActualVersion();
  if (canvas->IsEnabled()) {
    nTime::UpTimeScale();
    // At 0.6 degrees per ms, a full turn takes 600 ms.
    waitInfo->SetLocalRotation(Quat::FromEuler(0, 0, nTime::Ms() * kSpinnerDegreesPerMs));
  }
  if (!IsMainProduct()) return;

  UpReciveAnsver(waitAnsver.get(), BuildVersion::kGatePort);
  UpReciveAnsver(waitAnsver_v6.get(), BuildVersion::kGatePort);
  const float waited = nTime::Ms() - time_start_wait;
  // The first attempt is given up after 60 s, a later one after 40 s.
  if (isWait && waited > (IsFirstAttempt() ? kFirstAttempt : kLaterAttempts).timeout) FailRecive();
  // Runs after success and failure alike, 300 s after the last start. A hidden screen stays
  // hidden, so play is not interrupted by the attempt itself.
  if (!isWait && waited > kAttemptIntervalMs) StartConnect(canvas->IsEnabled());
}

void AlwaysOnline::UpReciveAnsver(SimpleUDP* endpoint, int port) {
  // Once one endpoint has its answer, Clean has ended the wait and the other call returns here.
  if (!endpoint || !isWait) return;
  const float resend = (IsFirstAttempt() ? kFirstAttempt : kLaterAttempts).resend;
  // Zero marks an endpoint that has sent nothing yet, so its first message goes without delay.
  if (endpoint->lastSendMsgAsk == 0 || nTime::Ms() - endpoint->lastSendMsgAsk > resend) {
    endpoint->lastSendMsgAsk = nTime::Ms();
    endpoint->SendString2Server(platfromString, port, getHost ? getHost->getResutIpAddress() : "");
    // The stand-in in this copy answers at once: waited for, its answer comes in this step however busy the machine,
    // and the game holds for as long on every run.
    constexpr std::chrono::milliseconds kStandInPatience{1000};
    if (!endpoint->useIpV6 && LoopbackMaster::AnswersHere()) endpoint->WaitForMessage(kStandInPatience);
  }
  if (endpoint->GetNewMessages().empty()) return;

  LogInfo("Recived ok");
  // This destroys the endpoint, which must not be used from here on.
  Clean();
  if (IsFirstAttempt()) CheckMinActualVersion();
  // The remote versions may have arrived during a silent attempt, when they could not take effect.
  ShowPanel(isOldVersion());
  SetVisibleIt(isOldVersion());
}

void AlwaysOnline::FailRecive() {
  Clean();
  SetVisibleIt(true);
  // Clean has cleared isWait, so this stays up until the next StartConnect hides it.
  reTry->SetActive(true);
  ShowPanel(false);
}

void AlwaysOnline::CheckMinActualVersion() {
  // At least 1, because 0 stands for "no check due". If the settings have not arrived or both
  // versions are 0, this time remains and FrameStep checks again after 2 s.
  lastTimeCheckVersion = Max(nTime::Ms(), 1);
  if (!remote_settings::Has("version_min")) return;
  minVersion = remote_settings::GetInt("version_min");
  actualVersion = remote_settings::GetInt("version_actual");
  LogInfo("M {} act {}", minVersion, actualVersion);
  if (minVersion == 0 && actualVersion == 0) return;
  lastTimeCheckVersion = 0;

  if (isOldVersion()) {
    LogInfo("Recived old");
    ShowPanel(true);
    return SetVisibleIt(true);
  }
  // Build 12 with an actual version of 15 is asked about once, and the screen is still hidden
  // below. The flag keeps a later check from asking again.
  if (buildVersion < actualVersion && !AskAboutUpdate) {
    AskAboutUpdate = true;
    LogInfo("Have new ver");
    AskBoxUI::Show("upMsg", [](AskBoxUI& box) {
      if (box.isYes) GameType::openApplicationWebSite();
    });
  }
  SetVisibleIt(false);
}

void AlwaysOnline::SetVisibleIt(bool visible) {
  // The canvas is switched first, as isTimeScaleZero reads it and the time scale is updated last.
  canvas->SetEnabled(visible);
  root->SetActive(visible);
  nTime::UpTimeScale();
}

void AlwaysOnline::ShowPanel(bool outdated) {
  panel_connect->SetActive(!outdated);
  panel_old->SetActive(outdated);
}

// Ends an attempt, answered or not; calling it with nothing open does no harm.
void AlwaysOnline::Clean() {
  isWait = false;
  if (waitInfo) waitInfo->SetActive(false);
  waitAnsver.reset();
  waitAnsver_v6.reset();
  getHost.reset();
}

void AlwaysOnline::Press_2Update() {
  GameType::openApplicationWebSite();
  std::this_thread::sleep_for(std::chrono::seconds(1));  // Lets the browser come up before the window goes.
  process::RequestQuit();
}

}  // namespace kestro
