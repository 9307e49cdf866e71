/*
 * Runs the whole Application in a real window on a virtual desktop and acts on it from outside,
 * with xdotool or a signal. Input reaches the window with some delay, so After keeps stepping
 * frames until the expected state shows up.
 */
#include <epoxy/gl.h>

#include <csignal>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/Process.h"
#include "engine/platform/Store.h"
#include "support/ChildProcess.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualDesktop.h"

namespace kestro {
namespace {

class SavesWhenDestroyed : public Component {
  void WhenDestroyed() override { store::SetInt("destroyed", 1); }
};

/// A real window on an X server of its own.
class Window : public testing::Test {
 protected:
  void SetUp() override {
    // The size is stored before the application starts, which then opens its window with it. The
    // store is closed again so that the application can open it.
    store::Open(profile.Path() / "player.store");
    display::SetMode(400, 300, false);
    store::Close();
    application.emplace(Options{.sound = false, .profile_folder = profile.Path()});
  }

  /// Lets a hand do `action`; returns whether a frame then comes in which `condition` holds.
  bool After(std::vector<std::string> action, const std::function<bool()>& condition) {
    action.insert(action.begin(), "xdotool");
    EXPECT_EQ(ChildProcess(action).Wait(), 0);
    // The condition is tested after each single frame, because a key that went down is reported
    // for one frame.
    for (const double limit = timing::RealTime() + 20; timing::RealTime() < limit;) {
      application->StepAndDraw();
      if (condition()) return true;
    }
    return false;
  }

  // Declared first so that it is destroyed last, after the application has closed its window on
  // it.
  VirtualDesktop desktop;
  TemporaryFolder profile;
  std::optional<Application> application;
};

// The pointer at (230, 160) is 30 right of and 10 below the window's corner. With y counted
// upwards from the bottom row that is 300 - 1 - 10 = 289.
TEST_F(Window, TakesKeysAndTheMouseAndSurvivesAResize) {
  // The window is in the middle of the screen, with its top left corner at (200, 150).
  ASSERT_TRUE(After({"mousemove", "230", "160"}, [] { return input::MousePosition() == Vec2(30, 289); }));
  EXPECT_TRUE(After({"click", "3"}, [] { return input::WentDown(Key::Mouse1); }));
  EXPECT_TRUE(After({"click", "4"}, [] { return input::WheelNotches() == 1; }));
  EXPECT_TRUE(After({"key", "w"}, [] { return input::WentDown(Key::W) && input::TypedText() == "w"; }));

  display::SetCursorLocked(true);
  // The lock needs a frame to take hold before the mouse moves.
  application->StepAndDraw();
  EXPECT_TRUE(After({"mousemove_relative", "--", "20", "-10"}, [] { return input::MouseAxes() == Vec2(2, 1); }));
  EXPECT_EQ(input::MousePosition(), Vec2(200, 150));
  display::SetCursorLocked(false);

  EXPECT_TRUE(After({"search", "--name", "Kestro", "windowsize", "520", "240"},
                    [] { return display::Size() == Vec2(520, 240); }));
  application->StepAndDraw();
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Window, SigtermDestroysTheSceneAndThenSaves) {
  SceneObject::Create("Saver").Add<SavesWhenDestroyed>();
  application->StepAndDraw();
  std::raise(SIGTERM);
  application->Run();
  application.reset();

  // Opened anew, so the value is read from what was saved.
  store::Open(profile.Path() / "player.store");
  EXPECT_TRUE(store::Has("destroyed"));
  store::Close();
}

}  // namespace
}  // namespace kestro
