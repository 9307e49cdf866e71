/*
 * Runs the built game as a separate process and judges it from outside, by the lines it prints,
 * its exit code and the files it leaves. Start puts the command together and points the game at
 * the fixture's temporary profile, where the tests then look for pictures and saves.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/platform/Files.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualDesktop.h"

namespace kestro {
namespace {

using Words = std::vector<std::string>;

class Program : public testing::Test {
 protected:
  /// `environment` is what `env` takes.
  ChildProcess Start(Words environment, const Words& options) const {
    Words command = std::move(environment);
    // `env` reads its own words up to the first that is neither an option nor a setting, so the
    // environment must come before the program, and the game's options after it.
    command.insert(command.begin(), "env");
    command.insert(command.end(), {files::DataFolder().parent_path() / "kestro", "--profile", profile.Path()});
    command.insert(command.end(), options.begin(), options.end());
    return ChildProcess(command);
  }

  TemporaryFolder profile;
};

TEST_F(Program, WhatStopsItStartingIsToldInOneLine) {
  const struct {
    Words environment, options;
    std::string advice;
  } kCases[] = {
      {{}, {"--fly"}, "--help"},
      {{}, {"--data", "/nowhere"}, "./play"},
      {{}, {"--headless", "--scene", "Nowhere"}, "--scene"},
      {{"-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY="}, {}, "from a desktop"},
      {{"MESA_GL_VERSION_OVERRIDE=2.1", "LIBGL_ALWAYS_SOFTWARE=1"}, {"--off-screen", "--frames", "1"}, "OpenGL 3.3"},
  };
  for (const auto& [environment, options, advice] : kCases) {
    ChildProcess game = Start(environment, options);
    EXPECT_THAT(game.ReadLine(), testing::HasSubstr(advice));
    // An empty line here means that the output has ended: the advice was all there was.
    EXPECT_EQ(game.ReadLine(), "");
    EXPECT_EQ(game.Wait(), EXIT_FAILURE) << advice;
  }
}

TEST_F(Program, RunsInAWindowWithoutASoundDevice) {
  const std::string picture = profile.Path() / "last.png";
  const VirtualDesktop desktop;
  const Words environment = {"ALSOFT_DRIVERS=none"};
  EXPECT_EQ(Start(environment, {"--window", "320x200", "--frames", "5", "--screenshot", picture}).Wait(), 0);
  EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(Program, SigtermClosesTheWindowAndSaves) {
  const VirtualDesktop desktop;
  ChildProcess game = Start({"ALSOFT_DRIVERS=none"}, {"--window", "320x200"});
  // A game that dies early yields only empty lines, so without this bound the loop below would
  // never end.
  constexpr int kLinesUntilTheMenu = 200;
  int lines = 0;
  while (game.ReadLine().find("SetOnlineState") == std::string::npos) ASSERT_LT(++lines, kLinesUntilTheMenu);
  const std::filesystem::path store = profile.Path() / "player.store";
  // With the old file gone, the one found at the end must have been written after this point.
  std::filesystem::remove(store);

  game.Signal(SIGTERM);
  bool said_goodbye = false;
  for (std::string line = game.ReadLine(); !line.empty(); line = game.ReadLine())
    said_goodbye |= line.starts_with("--------------------------- Application ending");
  EXPECT_TRUE(said_goodbye);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_TRUE(std::filesystem::exists(store));
}

}  // namespace
}  // namespace kestro
