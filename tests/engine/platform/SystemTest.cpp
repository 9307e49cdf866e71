#include <epoxy/gl.h>
#include <gmock/gmock.h>
#include <stb_image.h>

#include <future>

#include "engine/platform/Display.h"
#include "engine/platform/Process.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Store.h"
#include "engine/platform/UdpSocket.h"
#include "support/DataFolderOverride.h"
#include "support/ErrorWatch.h"

namespace kestro {
namespace {

using namespace std::chrono_literals;

TEST(Files, APathNeverLeavesTheDataFolder) {
  const DataFolderOverride outer;
  files::SetDataFolder(outer.Path() / "data");
  files::Write(outer.Path() / "secret", AsBytes("no"));
  files::Write(outer.Path() / "data/Map/file", AsBytes("yes"));
  EXPECT_EQ(files::ReadDataText("Map/../Map/file"), "yes");
  const std::string kRefused[] = {"../secret", "Map/../../secret", outer.Path() / "secret", "Map", "", "missing"};
  for (const std::string& path : kRefused) EXPECT_FALSE(files::ReadData(path)) << path;
}

TEST(RemoteSettings, TheProfileOverridesTheShippedFile) {
  const DataFolderOverride data;
  files::SetProfileFolder(data.Path() / "profile");
  files::Write(data.Path() / "RemoteSettings.txt", AsBytes("# off = 1\nlimit = 3\nlist = a=1\\nb\r\nflag=true\n"));
  files::Write(data.Path() / "profile/RemoteSettings.txt", AsBytes("limit = 40"));
  int limit_at_event = 0;
  remote_settings::UpdatedEvent().Add([&] { limit_at_event = remote_settings::GetInt("limit"); });
  remote_settings::Fetch();
  remote_settings::UpdatedEvent().Clear();
  EXPECT_EQ(limit_at_event, 40);
  EXPECT_EQ(remote_settings::GetString("list"), "a=1\nb");
  EXPECT_EQ(remote_settings::GetInt("list", -1), -1);
  EXPECT_TRUE(remote_settings::GetBool("flag"));
  EXPECT_FALSE(remote_settings::Has("# off"));
}

TEST(Process, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  process::SetAddressOpener([&](std::string_view address) { opened.emplace_back(address); });
  ExpectError("no web address", 3);
  for (const char* address : {"file:///bin/sh", "--help", "http://a b", "https://localhost/?a=1&b"}) {
    process::OpenAddress(address);
  }
  process::SetAddressOpener({});
  EXPECT_THAT(opened, testing::ElementsAre("https://localhost/?a=1&b"));
}

TEST(Udp, AnAnswerReachesTheSender) {
  const UdpSocket server(IpVersion::kV4, 0), client(IpVersion::kV4, 0);
  EXPECT_THROW(UdpSocket(IpVersion::kV4, server.Port()), std::system_error);
  EXPECT_THROW(client.Send("ask", {"localhost", server.Port()}), std::system_error);
  EXPECT_FALSE(server.Receive(1ms));

  client.Send("ask", {"127.0.0.1", server.Port()});
  const auto question = server.Receive(5s);
  ASSERT_TRUE(question);
  EXPECT_EQ(question->bytes, "ask");
  server.Send("answer", question->from);
  EXPECT_EQ(client.Receive(5s).value().bytes, "answer");
}

TEST(Udp, ShuttingDownWakesTheReceiver) {
  const UdpSocket socket(IpVersion::kV4, 0);
  auto receiving = std::async(std::launch::async, [&] { return socket.Receive(20s); });
  receiving.wait_for(20ms);
  socket.ShutDown();
  ASSERT_EQ(receiving.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(receiving.get());
}

TEST(Udp, NamesAreLookedUpButAreNotAddresses) {
  EXPECT_EQ(IpVersionOf("::1"), IpVersion::kV6);
  EXPECT_FALSE(IpVersionOf("localhost"));
  EXPECT_THAT(LookUpHost("localhost").value_or(""), testing::AnyOf("127.0.0.1", "::1"));
}

class Display : public testing::Test {
 protected:
  void TearDown() override {
    display::Close();
    store::Close();
    device::Set({});
  }
};

TEST_F(Display, OpensAsItWasLeftOnADisplayThatExists) {
  device::Set({.displays = {{1920, 1080}, {1024, 768}}});
  store::SetInt(display::kSelectedDisplayKey, 5);
  display::Open(display::Kind::kHeadless);
  EXPECT_TRUE(display::IsFullScreen());
  EXPECT_EQ(display::Size(), Vec2(1024, 768));
  display::SetMode(800, 600, false);
  display::Open(display::Kind::kHeadless);
  EXPECT_FALSE(display::IsFullScreen());
  EXPECT_EQ(display::Size(), Vec2(800, 600));
}

TEST_F(Display, AResizedOffScreenPictureIsSavedUpright) {
  device::Set({.displays = {{64, 32}}});
  display::Open(display::Kind::kOffScreen);
  display::SetMode(3, 2, false);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 1, 1, 1);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  const TemporaryFolder folder;
  display::SavePicture(folder.Path() / "screen.png");
  PixelSize size;
  const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> pixels(
      stbi_load((folder.Path() / "screen.png").c_str(), &size.width, &size.height, nullptr, 3), stbi_image_free);
  ASSERT_EQ(size, PixelSize(3, 2));
  EXPECT_THAT(Bytes(pixels.get(), pixels.get() + 6), testing::ElementsAre(255, 0, 0, 0, 0, 255));
}

}  // namespace
}  // namespace kestro
