#include "engine/app/Application.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/app/FramePacer.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/platform/Process.h"
#include "engine/platform/RemoteSettings.h"
#include "engine/platform/Store.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

using Seconds = std::chrono::duration<double>;

double SteadyTime() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// Both signals quit in order. A second Ctrl+C, for a game that hangs, ends it at once.
void QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { process::RequestQuit(); };
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  action.sa_flags |= SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
}

/// A block this large goes back to the system when it is freed. Left to itself the allocator raises that bound to the
/// largest block freed so far, so that the decoded pictures and buffers of a load stay with the game as free memory.
/// And the heap is shared out in two arenas: a software rasteriser draws on a thread for each core, and with an
/// arena for each thread the free room scattered through them held some 8 MB more after a few minutes' drive.
void KeepTheHeapTight() {
  constexpr int kLargeBlock = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  constexpr int kArenas = 2;
  mallopt(M_ARENA_MAX, kArenas);
}

void AfterSteps() {
  animation::SolveIk();
  canvas::Update();
  audio::Update(timing::UnscaledFrameTime());
}

void Draw() {
  if (!display::HasGraphics()) return;
  render::DrawPicture(canvas::Draw);
  render::Present(display::Width(), display::Height());
}

}  // namespace

Application::Application(Options options)
    : options_(std::move(options)),
      logic_systems_{.simulate = physics::Simulate, .animate = animation::Animate, .after_steps = AfterSteps},
      all_systems_(logic_systems_) {
  KeepTheHeapTight();
  all_systems_.draw = Draw;
  if (!options_.repeatable) QuitOnSignals();
  OpenLogFile();
  OpenFolders();
  display::Open(options_.display, options_.window_size);
  render::SetScreenSize(display::Width(), display::Height());
  if (display::HasGraphics()) render::Start();
  Animator::headless = !display::HasGraphics();

  const bool windowed = options_.display == display::Kind::kWindow;
  if (windowed && options_.sound) audio::Open();
  if (windowed || options_.repeatable) {
    events_.emplace(options_.repeatable ? SystemEvents::Pads::kVirtualOnly : SystemEvents::Pads::kAll);
  }
  remote_settings::Fetch();
}

Application::~Application() {
  scene::AnnounceQuit();
  scene::DestroyEverything();
  timing::SetTimeScale(1);
  assets::Clear();
  audio::Close();
  events_.reset();
  input::feed::Reset();
  if (display::HasGraphics()) {
    render::Stop();
  }
  display::Close();
  store::Close();
  process::CancelQuit();
}

void Application::OpenLogFile() {
  if (options_.log_file.empty()) return;
  const auto file = std::make_shared<std::ofstream>(options_.log_file);
  if (!*file) throw StartupError(Format("Cannot write the log {}. Name another file.", options_.log_file.string()));
  log_writer_.emplace([file](LogLevel, std::string_view message) { *file << message << std::endl; });
}

void Application::OpenFolders() {
  if (!options_.data_folder.empty()) files::SetDataFolder(options_.data_folder);
  if (!options_.profile_folder.empty()) files::SetProfileFolder(options_.profile_folder);
  if (std::error_code error; !is_directory(files::DataFolder(), error) || is_empty(files::DataFolder(), error)) {
    throw StartupError(Format("No game data in {}. Run ./play to make it, or name its folder with --data.",
                              files::DataFolder().string()));
  }
  store::Open(files::ProfileFolder() / (options_.store_name + ".store"));
}

void Application::LoadFirstScene(std::string_view usual_scene) {
  const std::string_view name = options_.scene.empty() ? usual_scene : options_.scene;
  if (!scene::IsRegistered(name)) throw StartupError(Format("There is no scene \"{}\". Check --scene.", name));
  scene::LoadNow(name);
}

void Application::Run() {
  FramePacer pacer(SteadyTime());
  int64_t frames_left = options_.frame_limit > 0 ? options_.frame_limit : INT64_MAX;
  while (frames_left > 0 && !process::IsQuitRequested()) {
    std::this_thread::sleep_for(Seconds(pacer.TimeToWait(SteadyTime(), display::TargetFrameRate())));
    const int64_t frames = std::min<int64_t>(pacer.TakeFrames(SteadyTime()), frames_left);
    frames_left -= frames;
    StepAndDraw(frames_left == 0 ? options_.screenshot : std::filesystem::path(), static_cast<int>(frames));
  }
}

void Application::Step() { Step(logic_systems_); }

void Application::StepAndDraw(const std::filesystem::path& picture_file, int logic_frames) {
  for (int left = logic_frames; left > 1; --left) Step(logic_systems_, left);
  Step(all_systems_);
  if (!picture_file.empty()) display::SavePicture(picture_file);
  display::Present();
}

void Application::Step(const FrameSystems& systems, int frames_to_picture) {
  constexpr double kUnhurried = 3600;
  if (events_) events_->Poll();
  input::feed::BeginFrame(frames_to_picture);
  render::SetScreenSize(display::Width(), display::Height());
  Guarded("Loading", [&] { options_.repeatable ? assets::ServeRequests(kUnhurried) : assets::ServeRequests(); });
  RunFrame(timing::kPhysicsStep, systems);
  if (timing::FrameCount() % kFramesBetweenHandBacks == 0) assets::ReleaseUnused();
}

}  // namespace kestro
