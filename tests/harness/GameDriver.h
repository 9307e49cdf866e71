#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "engine/platform/Device.h"
#include "support/TemporaryFolder.h"

namespace kestro {

class Application;
class SceneObject;
class UiRect;

using namespace std::chrono_literals;

/// How a driven game starts.
struct BootOptions {
  bool graphics = false;       ///< Off-screen OpenGL; otherwise headless.
  int frames_per_picture = 0;  ///< With graphics, every so many frames are drawn unasked; 0 for none.
  std::string scene;           ///< Empty for the program's own first scene.
  uint64_t seed = 1;
  DeviceDescription device;  ///< Its first display is the screen.
  std::vector<std::string> arguments;
  /// Runs once the store is open and the content registered, before the first scene loads: the place to store
  /// settings or to register a scene of one's own.
  std::function<void()> prepare;
};

/// Plays the whole game, with its real content, on a virtual clock and in a private profile. The game's state is
/// static, so a process boots it once.
class GameDriver {
 public:
  using Duration = std::chrono::duration<double>;

  GameDriver();
  ~GameDriver();

  /// Of this process alone, for the master server that the start-up gate asks: the game's stand-in answers on it.
  static std::string OwnLoopbackAddress();

  /// Loads the first scene. No frame has run yet.
  void Boot(const BootOptions& options = {});
  /// After `Boot`: runs until the main menu takes input. Throws if it never does.
  void WaitForMenu();
  /// After `Boot`: starts play from the main menu and sits through the loading screen, until the player stands in the
  /// running street. Throws if that never comes.
  void EnterStreet();
  /// Ends the game as closing its window does.
  void Quit();
  const std::filesystem::path& Profile() const { return profile_.Path(); }
  /// What the game has asked a browser to show.
  const std::vector<std::string>& OpenedAddresses() const { return opened_addresses_; }

  // ---- Time. A frame is 1/60 s on every clock, and draws nothing unless asked to.

  void RunFrames(int count = 1);
  void Run(Duration time);
  /// Tests `condition` before each frame. Returns whether it came true within `limit`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 30s);
  /// Runs one frame with a picture. Whatever depends on having been seen needs a few.
  void DrawFrame();
  /// Runs the frames of one picture on a machine that draws slowly.
  void RunSlowPicture(int logic_frames);
  /// Like `DrawFrame`, and writes the picture as a PNG.
  void SavePicture(const std::filesystem::path& file);

  // ---- Keyboard and mouse; for a pad see `VirtualPad`. These take effect in the next frame.

  void Press(Key key);
  void Release(Key key);
  void Type(std::string_view text);
  /// Pixels from the bottom left.
  void MoveMouseTo(Vec2 position);
  /// Pixels, up positive: the way to look around while the cursor is locked.
  void MoveMouseBy(Vec2 motion);
  void TurnWheel(float notches);

  // ---- Whole gestures, which run frames up to and including the one that sees the release.

  void Tap(Key key);
  void Hold(Key key, Duration time);
  /// Hovers for a frame first, as a hand does.
  void Click(Vec2 position, Key button = Key::Mouse0);

  // ---- Where the interface is on the screen, in pixels from the bottom left.

  static Rect OnScreen(const UiRect& rect);
  /// A point of the rectangle, in shares of its size.
  static Vec2 PointOf(const UiRect& rect, Vec2 share = {0.5f, 0.5f});
  /// Of the object's rectangle.
  static Vec2 PointOf(const SceneObject& object, Vec2 share = {0.5f, 0.5f});

 private:
  TemporaryFolder profile_;
  std::unique_ptr<Application> application_;
  std::vector<std::string> opened_addresses_;
  Vec2 mouse_;
  int frames_per_picture_ = 0;
  int frames_run_ = 0;
};

}  // namespace kestro
