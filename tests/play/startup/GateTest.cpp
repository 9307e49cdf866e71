/*
 * Plays the master server for the start gate: the fixture holds the master's port, reads the
 * gate's queries and replies when a test wants it to. Until a reply comes the game's time stands
 * still, and a reply counts for a limited while before the gate asks again. The version limits
 * come from remote settings that each test can raise after the start. The last tests take the
 * version document, the texture check and the host lookup by themselves.
 */
#include <thread>

#include "StartupTest.h"
#include "engine/canvas/UiRect.h"
#include "engine/platform/Display.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/UdpSocket.h"
#include "game/startup/Validate.h"
#include "game/startup/gate/AlwaysOnline.h"
#include "game/startup/gate/BuildVersion.h"
#include "game/startup/gate/GetHostEntryAsync.h"

namespace kestro {
namespace {

class Gate : public StartupTest {
 protected:
  /// With the master's port taken by the test, on the loopback address of this process.
  void StartGate(DeviceDescription device = {}) {
    master.emplace(IpVersion::kV4, BuildVersion::kGatePort, OwnLoopbackAddress());
    Boot({.scene = "Gate", .device = std::move(device), .prepare = [&] {
            scene::Register("Gate", [](SceneObject& scene) {
              AddStartupManagers(scene);
              AddStartGate(scene).SetActive(true);
            });
          }});
    // With both limits at 0 no build is too old. A test that wants a higher minimum has to set it
    // after StartGate, which would overwrite it.
    remote_settings::Set("version_min", "0");
    remote_settings::Set("version_actual", "0");
    RunFrames();
    gate = AlwaysOnline::me;
  }
  /// Answers travel in real time, so frames are slowed to it.
  bool AnswerArrives() {
    return RunUntil([&] { return std::this_thread::sleep_for(1ms), gate->isRecive(); }, 30s);
  }
  // A failed ASSERT in here leaves this method alone; the calling test goes on to its next line.
  void Answer() {
    // Takes queries off the socket until 20 ms pass without one, so that the reply goes to the
    // sender of the latest and not to one left over from earlier.
    std::optional<UdpSocket::Datagram> last;
    while (auto query = master->Receive(20ms)) last = query;
    ASSERT_TRUE(last);
    EXPECT_EQ(last->bytes, "Steam");
    master->Send("anything", last->from);
    ASSERT_TRUE(AnswerArrives());
  }

  std::optional<UdpSocket> master;
  Ref<AlwaysOnline> gate;
};

TEST_F(Gate, HoldsTheGameUntilAServerAnswersAndAsksAgainSilently) {
  StartGate();
  Run(2s);
  EXPECT_TRUE(AlwaysOnline::isTimeScaleZero());
  Answer();
  EXPECT_FALSE(AlwaysOnline::isTimeScaleZero());
  EXPECT_EQ(AlwaysOnline::buildVersion, 1);

  ASSERT_TRUE(RunUntil([&] { return !gate->isRecive(); }, 301s));
  // The first answer has lapsed and the new query is left unanswered. The game keeps running 39
  // seconds into that silence and is held by 41, so a short outage goes unnoticed.
  Run(39s);
  EXPECT_FALSE(AlwaysOnline::isTimeScaleZero());
  Run(2s);
  EXPECT_TRUE(AlwaysOnline::isTimeScaleZero());
}

TEST_F(Gate, OffersARetryAfterAMinuteOfSilence) {
  StartGate();
  Run(59s);
  EXPECT_FALSE(gate->reTry->IsActiveInScene());
  Run(2s);
  EXPECT_TRUE(gate->reTry->IsActiveInScene());
  gate->Press_ReTry();
  Answer();
  EXPECT_FALSE(AlwaysOnline::isTimeScaleZero());
}

TEST_F(Gate, TheStandInTakesOverWhenThePortsHolderQuits) {
  StartGate();
  Run(3s);
  // Shows that nothing has answered so far, so the answer below is owed to the port being freed.
  ASSERT_FALSE(gate->isRecive());
  master.reset();
  ASSERT_TRUE(AnswerArrives());
  EXPECT_FALSE(AlwaysOnline::isTimeScaleZero());
}

TEST_F(Gate, StaysShutForABuildBelowTheMinimum) {
  StartGate();
  remote_settings::Set("version_min", "2");
  Answer();
  EXPECT_TRUE(gate->panel_old->IsActiveInScene());
  // Once the first answer lapses the gate asks again, and a second reply must not let the old
  // build through.
  ASSERT_TRUE(RunUntil([&] { return !gate->isRecive(); }, 301s));
  Answer();
  EXPECT_TRUE(gate->panel_old->IsActiveInScene());
}

// Its panel stands in the middle, so a tall narrow window shrinks it only as far as it has to.
TEST_F(Gate, InATallNarrowWindowThePanelKeepsMostOfItsSize) {
  DeviceDescription device;
  device.displays = {{480, 720}};
  StartGate(device);
  display::SetMode(480, 720, false);
  RunFrames(2);
  const UiRect& panel = *gate->panel_connect->Get<UiRect>();
  const Rect shown = OnScreen(panel);
  // Compares the height on screen with the panel's own: one 400 high has to appear at least 260
  // high, while both its sides stay within the 480 of the window.
  EXPECT_GE(shown.height, panel.Size().y * 0.65f);
  EXPECT_GE(shown.x, 0);
  EXPECT_LE(shown.High().x, 480);
}

TEST_F(Gate, TheSisterProductAsksNoServerButStillChecksItsVersion) {
  StartGate({.application_id = "kestro.yardsprint"});
  Run(1s);
  EXPECT_FALSE(AlwaysOnline::isTimeScaleZero());
  // An empty result means that no query reached the port during the whole second.
  EXPECT_FALSE(master->Receive(20ms));
  remote_settings::Set("version_min", "2");
  Run(3s);
  EXPECT_TRUE(gate->panel_old->IsActiveInScene());
}

TEST_F(Gate, ABrokenVersionDocumentIsLoggedAndKeepsWhatWasRead) {
  Start();
  // One error is for the root element that is never closed, the other for the online value that is
  // no number.
  ExpectError("BuildVersion load fail: ", 2);
  EXPECT_EQ(AlwaysOnline::GetBuildVersionFromXML("<root>", false).build, 0);
  // The flag picks the ServerManager entry, hence 7 and not Steam's 3. The unreadable online value
  // stays 0 without costing the build number already read.
  const auto versions = AlwaysOnline::GetBuildVersionFromXML(
      R"(<root><Kestro2_Tolv><Steam version="3"/><ServerManager version="7" online="x"/></Kestro2_Tolv></root>)", true);
  EXPECT_EQ(versions.build, 7);
  EXPECT_EQ(versions.online, 0);
}

TEST_F(Gate, TheTextureArraySelfTestPassesOnASoundDevice) {
  Boot({.graphics = true, .scene = "Empty", .prepare = [] { scene::Register("Empty", [](SceneObject&) {}); }});
  EXPECT_TRUE(Validate::DoValidateArrayTexture());
}

TEST(HostLookup, IgnoresSchemeAndPathAndMayBeAbandonedAtOnce) {
  // Each lookup is destroyed at the end of its own pass, quite possibly before it has finished.
  for (int i = 0; i < 20; ++i) GetHostEntryAsync abandoned("localhost");
  const GetHostEntryAsync lookup("https://127.0.0.1/status");
  // Polls for about ten seconds at most, so a lookup that never finishes fails the check below
  // instead of hanging the test.
  for (int waited = 0; waited < 10'000 && !lookup.isReady(); ++waited) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(lookup.getResutIpAddress(), "127.0.0.1");
}

}  // namespace
}  // namespace kestro
