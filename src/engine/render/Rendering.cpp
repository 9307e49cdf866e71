#include "engine/render/Rendering.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/platform/Process.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Driver.h"
#include "engine/render/passes/CameraPass.h"
#include "engine/render/passes/CommandRunner.h"

namespace kestro::render {
namespace {

/// What exists only while there is an OpenGL context.
struct Graphics {
  gl::Drawer drawer;
  CameraPass camera_pass{drawer};
  std::shared_ptr<RenderTexture> screen;
  std::vector<Ref<Camera>> cameras;
  bool inside_camera = false;
};

std::unique_ptr<Graphics> graphics;
RenderCounters last_counters;
int64_t compiled_programs = 0;
int new_programs_a_picture = -1;
int most_programs = gl::Drawer::kMostPrograms;
bool pictures_apart = false;
int screen_width = 1280, screen_height = 720;

/// A software rasteriser keeps what it holds of programs, textures and meshes in the heap, and what they free when they
/// go stays with the process, scattered between blocks still in use, until the heap is asked to hand it back: through
/// an hour's play at Good some 1-3 MB lay idle so at a time. It is asked at most this often, and only after something
/// has gone.
constexpr std::chrono::seconds kBetweenHandBacks{2};
bool freed_since_hand_back = false;
std::chrono::steady_clock::time_point last_hand_back;

void HandBackFreedMemory(bool freed) {
  freed_since_hand_back |= freed;
  const auto now = std::chrono::steady_clock::now();
  if (!freed_since_hand_back || now - last_hand_back < kBetweenHandBacks) return;
  malloc_trim(0);
  freed_since_hand_back = false;
  last_hand_back = now;
}

/// A software rasteriser compiles programs with a library whose code stays resident once it has run, some 50 MB of a
/// 100 MB mapping, though nothing runs it between one burst of compiling and the next. After this long without a new
/// program it is handed back, and again as often while none comes; what the next compile needs comes back from the
/// system's file cache. Handing it back takes a millisecond or so. Over the drawn hour at Good, where some thirty
/// programs a minute are compiled again from the driver's cache, 5 s kept some 10 MB less than 20 s at many minutes.
constexpr std::chrono::seconds kQuietBeforeCompilerGoes{5};
/// No other library's code is mapped half as large: the driver's own, run with every picture, takes some 16 MB.
constexpr size_t kCompilerSize = 32 << 20;
std::chrono::steady_clock::time_point last_compile_or_hand_back;

void HandBackIdleCompiler(int compiled) {
  const auto now = std::chrono::steady_clock::now();
  if (compiled > 0) last_compile_or_hand_back = now;
  if (now - last_compile_or_hand_back < kQuietBeforeCompilerGoes || !gl::DrawsOnProcessor()) return;
  process::HandBackLibraryCode(kCompilerSize);
  last_compile_or_hand_back = now;
}

const std::shared_ptr<RenderTexture>& Screen() {
  const RenderTextureLayout layout{ScreenWidth(), ScreenHeight()};
  if (!graphics->screen || graphics->screen->Layout() != layout)
    graphics->screen = RenderTexture::Create(layout, "Screen");
  return graphics->screen;
}

void DrawRunningCameras() {
  std::vector<Ref<Camera>>& cameras = graphics->cameras;
  cameras.assign(Camera::Running().begin(), Camera::Running().end());
  std::ranges::sort(cameras, {},
                    [](const Ref<Camera>& camera) { return std::pair(camera->order, camera.GetHandle().slot); });
  if (std::ranges::all_of(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; })) {
    graphics->drawer.framebuffers.Bind({{Screen().get()}});
    graphics->drawer.Clear(Color::kBlack, false);
  }
  for (Camera* camera : cameras) {
    if (camera && camera->IsActiveAndEnabled()) DrawCamera(*camera);
  }
}

}  // namespace

Environment& GetEnvironment() {
  static Environment environment;
  return environment;
}

RenderQuality& Quality() {
  static RenderQuality quality;
  return quality;
}

Properties& Globals() {
  static Properties globals;
  return globals;
}

const RenderCounters& Counters() { return last_counters; }

int64_t Pictures() { return SceneCuller::picture; }

int64_t CompiledPrograms() { return compiled_programs; }

void LimitNewPrograms(int most) {
  new_programs_a_picture = most;
  if (graphics) graphics->drawer.new_programs_left = most;
}

void KeepAtMostPrograms(int most) {
  most_programs = most;
  if (graphics) graphics->drawer.most_programs = most;
}

void TimeDraws(bool on) {
  if (graphics) graphics->drawer.TimeDraws(on);
}

std::vector<DrawTime> TakeDrawTimes() { return graphics ? graphics->drawer.TakeDrawTimes() : std::vector<DrawTime>{}; }

void Execute(const CommandBuffer& buffer, std::shared_ptr<RenderTexture> target) {
  if (!graphics) return;
  const View view({}, {}, target ? target->Width() : ScreenWidth(), target ? target->Height() : ScreenHeight());
  graphics->drawer.Begin();
  graphics->camera_pass.sky.UpdateReflection(graphics->drawer, view);
  CommandRunner(graphics->drawer, view).Run(buffer, {{target.get()}, target ? target->DepthBuffer() : nullptr});
}

void DrawCamera(Camera& camera) {
  if (!graphics) return;
  if (std::exchange(graphics->inside_camera, true)) return LogError("A camera cannot draw while another one does");
  Guarded("Drawing a camera", [&] { graphics->camera_pass.Draw(camera, Screen()); });
  graphics->inside_camera = false;
}

void RefreshSkyReflection() {
  if (graphics) graphics->camera_pass.sky.ForgetReflection();
}

const std::shared_ptr<RenderTexture>& BlurredBackground() {
  static const std::shared_ptr<RenderTexture> none;
  return graphics ? graphics->camera_pass.blurred_background : none;
}

void Start() {
  if (graphics) return;
  graphics = std::make_unique<Graphics>();
  graphics->drawer.SetApart(pictures_apart);
}

void Stop() {
  if (!graphics) return;
  graphics.reset();
  gl::GpuObject::CollectGarbage();
  gl::GpuObject::AbandonAll();
}

bool IsStarted() { return graphics != nullptr; }

void ReviewPrograms() {
  if (graphics) graphics->drawer.ReviewPrograms();
}

void SetPicturesApart(bool apart) {
  pictures_apart = apart;
  if (graphics) graphics->drawer.SetApart(apart);
}

std::vector<std::string> DescribePrograms() {
  return graphics ? graphics->drawer.DescribePrograms() : std::vector<std::string>{};
}

void SetScreenSize(int width, int height) {
  screen_width = std::max(width, 1);
  screen_height = std::max(height, 1);
}

int ScreenWidth() { return screen_width; }
int ScreenHeight() { return screen_height; }

void DrawPicture(const std::function<void()>& overlay) {
  if (!graphics) return;
  gl::Drawer& drawer = graphics->drawer;
  ++SceneCuller::picture;
  drawer.framebuffers.Age();
  drawer.DropOutdatedPrograms();
  HandBackFreedMemory(gl::GpuObject::CollectGarbage() > 0);
  drawer.Begin();
  DrawRunningCameras();
  drawer.new_programs_left = new_programs_a_picture;
  drawer.most_programs = most_programs;
  last_counters = std::exchange(drawer.counters, {});
  last_counters.programs = drawer.ProgramCount();
  compiled_programs += last_counters.compiled;
  HandBackIdleCompiler(last_counters.compiled);

  drawer.framebuffers.Bind({{Screen().get()}});
  drawer.End();
  if (overlay) overlay();
}

void Present(int window_width, int window_height) {
  if (graphics) graphics->drawer.framebuffers.CopyToWindow(*Screen(), window_width, window_height);
}

Bitmap ReadPicture() {
  if (!graphics) return {};
  Bitmap picture = Screen()->Read();
  for (Color8& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace kestro::render

void kestro::BackgroundBlur::WhenDisabled() {
  if (render::graphics) render::graphics->camera_pass.blurred_background = nullptr;
}
