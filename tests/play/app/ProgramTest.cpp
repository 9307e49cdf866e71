#include <gmock/gmock.h>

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

}  // namespace
}  // namespace kestro
