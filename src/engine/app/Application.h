#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/app/Options.h"
#include "engine/input/SystemEvents.h"
#include "engine/platform/Log.h"
#include "engine/scene/Frame.h"

namespace kestro {

/// The running engine: starts its systems, drives them frame by frame, and ends them in order. One at a time.
class Application {
 public:
  /// How often the game hands back what it no longer uses: the models and textures that nothing holds since a street
  /// was put away, and the free pages that a burst of loading left scattered through the heap, which the allocator
  /// keeps unless asked. Left to themselves both stay with the game, and a busy machine, whose loads pile up, keeps
  /// more.
  static constexpr int64_t kFramesBetweenHandBacks = 600;

  /// Set the device's description first. Throws `StartupError`.
  explicit Application(Options options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Tells every component of the end, destroys the scene and saves the store.
  ~Application();

  /// Loads the scene that the options name, or else `usual_scene`. Throws `StartupError` when there is no such scene.
  void LoadFirstScene(std::string_view usual_scene);
  /// Runs frames in real time until the game, the window or a signal asks to quit.
  void Run();

  /// One logic frame of 1/60 s, which only keeps up with time.
  void Step();
  /// Logic frames that end in one picture, which is also saved as a PNG if a file is given.
  void StepAndDraw(const std::filesystem::path& picture_file = {}, int logic_frames = 1);

 private:
  void OpenFolders();
  void OpenLogFile();
  void Step(const FrameSystems& systems, int frames_to_picture = 1);

  Options options_;
  std::optional<LogListener> log_writer_;
  std::optional<SystemEvents> events_;
  FrameSystems logic_systems_;
  FrameSystems all_systems_;
};

}  // namespace kestro
