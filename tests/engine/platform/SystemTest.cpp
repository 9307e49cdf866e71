/*
 * Exercises the engine's platform layer against the real system: files on disk, settings, opened
 * addresses, memory mappings, sockets and displays. Much of what is tested is state of the whole
 * process, reached through free functions, so the tests put folders and hooks of their own in
 * place first, and take off again the hooks that refer to their locals. The display tests leave
 * that tidying to a fixture. The socket tests stay on the local machine and choose their waits so
 * that a timeout cannot pass for success.
 */
#include <epoxy/gl.h>
#include <gmock/gmock.h>
#include <stb_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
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
  // The data folder lies one level down, so that "secret" is a real file just outside it and a
  // refusal cannot be put down to a missing file.
  files::SetDataFolder(outer.Path() / "data");
  files::Write(outer.Path() / "secret", AsBytes("no"));
  files::Write(outer.Path() / "data/Map/file", AsBytes("yes"));
  EXPECT_EQ(files::ReadDataText("Map/../Map/file"), "yes");
  // In turn: a step up, one step more up than down, an absolute path to a file that exists, a
  // folder, an empty path and a file that is not there.
  const std::string kRefused[] = {"../secret", "Map/../../secret", outer.Path() / "secret", "Map", "", "missing"};
  for (const std::string& path : kRefused) EXPECT_FALSE(files::ReadData(path)) << path;
}

TEST(RemoteSettings, TheProfileOverridesTheShippedFile) {
  const DataFolderOverride data;
  files::SetProfileFolder(data.Path() / "profile");
  // Holds a comment, a value with an equals sign of its own, a backslash and n that must become a
  // line break, and a line that ends in CR LF.
  files::Write(data.Path() / "RemoteSettings.txt", AsBytes("# off = 1\nlimit = 3\nlist = a=1\\nb\r\nflag=true\n"));
  files::Write(data.Path() / "profile/RemoteSettings.txt", AsBytes("limit = 40"));
  int limit_at_event = 0;
  // Reading inside the handler shows that the new values are in place before the event is raised.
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
  // Three of the four addresses below are refused: another scheme, something shaped like a
  // command-line option, and one with a space.
  ExpectError("no web address", 3);
  for (const char* address : {"file:///bin/sh", "--help", "http://a b", "https://localhost/?a=1&b"}) {
    process::OpenAddress(address);
  }
  process::SetAddressOpener({});
  EXPECT_THAT(opened, testing::ElementsAre("https://localhost/?a=1&b"));
}

/// The resident kilobytes of the mapping that starts at `start`, as the system counts them.
size_t ResidentKb(const void* start) {
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    unsigned long from = 0, to = 0;
    char permissions[5] = "";
    // Only the line that heads a mapping yields all three fields; the lines after it, Rss among
    // them, belong to that mapping until the next heading.
    if (std::sscanf(line.c_str(), "%lx-%lx %4s", &from, &to, permissions) == 3) {
      inside = from == reinterpret_cast<uintptr_t>(start);
    } else if (size_t kb = 0; inside && std::sscanf(line.c_str(), "Rss: %zu kB", &kb) == 1) {
      return kb;
    }
  }
  // Also the answer when no mapping starts there, so a zero means something only after a figure
  // above zero was seen for the same address.
  return 0;
}

TEST(Process, LibraryCodeIsHandedBackButNothingThatWasWritten) {
  constexpr size_t kPage = 4096, kLarge = 256 * kPage, kSmall = 64 * kPage;
  const int file = memfd_create("code", 0);
  ASSERT_GE(file, 0);
  for (size_t page = 0; page < kLarge / kPage; ++page) {
    const std::vector<uint32_t> words(kPage / 4, static_cast<uint32_t>(page));
    ASSERT_EQ(pwrite(file, words.data(), kPage, static_cast<off_t>(page * kPage)), static_cast<ssize_t>(kPage));
  }
  // In a private mapping a write gives the page a copy that the file does not have, so dropping
  // that page would lose what was written.
  const auto map = [&](size_t bytes, int protection) {
    return static_cast<uint32_t*>(mmap(nullptr, bytes, protection, MAP_PRIVATE, file, 0));
  };
  uint32_t* const code = map(kLarge, PROT_READ | PROT_EXEC);
  uint32_t* const small = map(kSmall, PROT_READ | PROT_EXEC);
  uint32_t* const written = map(kLarge, PROT_READ | PROT_WRITE);
  ASSERT_NE(code, MAP_FAILED);
  ASSERT_NE(small, MAP_FAILED);
  ASSERT_NE(written, MAP_FAILED);
  written[kPage / 4] = 12345;  // As a relocation does, before the pages are made code.
  ASSERT_EQ(mprotect(written, kLarge, PROT_READ | PROT_EXEC), 0);
  uint64_t sum = 0;
  // One read a page brings it into memory; without this there would be nothing resident to hand
  // back.
  for (size_t word = 0; word < kLarge / 4; word += kPage / 4) sum += code[word] + written[word];
  for (size_t word = 0; word < kSmall / 4; word += kPage / 4) sum += small[word];
  ASSERT_GT(sum, 0u);
  ASSERT_EQ(ResidentKb(code), kLarge / 1024);

  // The call is given a size but no mapping, so the process's own libraries may add to the result.
  // The small mapping, 256 kB against 1024 kB, stays below that size.
  EXPECT_GE(process::HandBackLibraryCode(kLarge), kLarge);
  EXPECT_EQ(ResidentKb(code), 0u);
  EXPECT_EQ(ResidentKb(small), kSmall / 1024);
  EXPECT_EQ(ResidentKb(written), kLarge / 1024);
  // What comes back is what the file holds, and what was written stays written.
  for (size_t page = 0; page < kLarge / kPage; ++page) ASSERT_EQ(code[page * kPage / 4], page);
  EXPECT_EQ(written[kPage / 4], 12345u);
  EXPECT_EQ(written[2 * kPage / 4], 2u);
  munmap(code, kLarge);
  munmap(small, kSmall);
  munmap(written, kLarge);
  close(file);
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
  // The receive may wait 20 s, so being ready within 10 s shows that ShutDown ended it. The future
  // is declared after the socket and so destroyed before it, waiting for the thread that still
  // uses it.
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

// Puts the display, store and device back after each test, even one that an ASSERT ended early, so
// that no saved mode or made-up display reaches the next.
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
  // There is no display 5 among the two: the last is taken, as its 1024 by 768 shows.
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
  // OpenGL counts rows from the bottom, so row 1 of two is the upper one. The file starts with the
  // top row, hence red and then blue; a picture saved upside down would start with blue.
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
