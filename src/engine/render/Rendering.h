#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Properties.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

namespace kestro {

class Camera;
class CommandBuffer;
class Light;
class Material;

enum class FogMode { kLinear, kExponential, kExponentialSquared };

/// The light and air of the whole scene. The defaults are a clear afternoon.
struct Environment {
  Ref<Light> sun;                 ///< When it is empty or off, the brightest running sun is used.
  std::shared_ptr<Material> sky;  ///< Of the shader "Sky"; null is that shader's defaults.

  Color ambient_sky = Color::Hex(0x97abcd);      ///< On what faces up.
  Color ambient_equator = Color::Hex(0xa3a9ba);  ///< On walls.
  Color ambient_ground = Color::Hex(0x857c74);   ///< On what faces down.
  float ambient_intensity = 1;
  float reflection_intensity = 1;

  bool fog = true;
  FogMode fog_mode = FogMode::kExponential;
  Color fog_color = Color::Hex(0xc9dbea);  ///< The sky's horizon too.
  float fog_density = 0.0009f;             ///< (1/m)
  float fog_start = 60;                    ///< Of linear fog (m).
  float fog_end = 1500;                    ///< Of linear fog (m).

  float flare_strength = 1;
  float halo_strength = 1;  ///< The glow of the air around the sun.
};

enum class ShadowResolution { kLow, kMedium, kHigh };
enum class Anisotropy { kOff, kPerTexture, kForced };

/// Switches that trade looks for speed. Each takes effect with the next picture.
struct RenderQuality {
  bool shadows = true;
  ShadowResolution shadow_resolution = ShadowResolution::kMedium;
  int shadow_cascades = 2;      ///< 0 and 1 both mean one map; at most 4.
  float shadow_distance = 100;  ///< (m)
  Anisotropy anisotropy = Anisotropy::kOff;
  int mip_limit = 0;              ///< The finest mip levels that textures leave out.
  float lod_bias = 1;             ///< Higher keeps fine levels of detail farther out.
  int shader_detail_limit = 400;  ///< 100 lights by vertex, 200 adds gloss, 300 clouds in reflections, 400 is all.
  int bones_per_vertex = 4;       ///< 1 or 4.
  bool soft_particles = false;
  /// Whether lamps reaching a draw in the shadows' reach, and skinning by one bone a vertex, are branches inside one
  /// program instead of a program each way. Each program holds a megabyte or two on a software rasteriser, and the
  /// lamps alone nearly double the count at night; a branch costs every pixel or vertex of the program a little.
  bool branch_within_programs = false;
};

/// What the last picture cost.
struct RenderCounters {
  int draws = 0;      ///< Of every pass.
  int triangles = 0;  ///< Of every pass.
  int shadow_draws = 0;
  int shadow_triangles = 0;
  int visible_renderers = 0;
  int lights = 0;    ///< Point and spot lights.
  int programs = 0;  ///< Compiled shader programs that are kept for drawing.
  int compiled = 0;  ///< Programs compiled for it: each stalls a software rasteriser for a tenth of a second or more.
  int left_out = 0;  ///< Draws left out for want of a program beyond `LimitNewPrograms`.
};

/// What the draws of one shader pass with one material took, while they were timed.
struct DrawTime {
  std::string what;  ///< "shader/pass/material".
  double ms = 0;     ///< From the draw call until the device had drawn it.
  int64_t draws = 0;
  int64_t triangles = 0;
  int64_t pixels = 0;  ///< That passed the depth test.
};

/// Drawing as a whole. Until `Start` everything here still works, and draws nothing.
namespace render {

Environment& GetEnvironment();
RenderQuality& Quality();
/// Values and keywords for every shader. "_Night" (0..1) lights the windows and lamps.
Properties& Globals();
/// Of the last picture.
const RenderCounters& Counters();
/// Says that the ways of drawing changed beyond `Quality`: another render path, other effects. The compiled programs
/// that the next pictures leave unused then go, as each holds over a megabyte on a software rasteriser.
void ReviewPrograms();
/// Whether the pictures from now on are of a stage shown apart from the game, such as a menu's, which has a clock of
/// its own that runs only while it is drawn. A compiled program goes once the last `gl::Drawer::kUnusedSeconds` of the
/// clock that it was last drawn on did not draw it, so that neither the game nor the stage drops what the other needs
/// while it waits.
void SetPicturesApart(bool apart);
/// One line for each compiled program that is kept: its shader, pass, features and conditions, in order.
std::vector<std::string> DescribePrograms();
/// How many pictures have been drawn.
int64_t Pictures();
/// How many programs have been compiled since the start, those compiled again after going among them.
int64_t CompiledPrograms();
/// From now on, each picture compiles at most `most` programs, with what is drawn before it, and leaves out the draws
/// that would need more; below 0 for no bound. For pictures that nobody sees, so that the stalls of compiling are
/// spread over them.
void LimitNewPrograms(int most);

/// Beyond `most` kept programs, those that the last `gl::Drawer::kRecentSeconds` of their clock did not draw go, the
/// longest unused first, before their while is out. For tests; the default suits the game.
void KeepAtMostPrograms(int most);

/// While on, each draw waits for the device to draw what came before it and then itself, and is timed: far slower,
/// for finding where a picture's time goes. With the device's drawing threads set to none, each time is all its own.
void TimeDraws(bool on);
/// What was timed since the last call, the dearest first.
std::vector<DrawTime> TakeDrawTimes();

/// Runs a buffer at once, with `target` as its target until it sets another.
void Execute(const CommandBuffer& buffer, std::shared_ptr<RenderTexture> target = nullptr);
/// Draws a camera, enabled or not, into its target at once.
void DrawCamera(Camera& camera);
/// Brings the sky that glossy surfaces mirror up to date with the next picture, instead of within a second.
void RefreshSkyReflection();
/// Null unless a `BackgroundBlur` is running. It covers the whole screen.
const std::shared_ptr<RenderTexture>& BlurredBackground();

// ---- For the main loop

/// Call with an OpenGL 3.3 context current, and `Stop` before that context goes.
void Start();
void Stop();
bool IsStarted();
/// The size of the picture in pixels. Cameras need it headless too.
void SetScreenSize(int width, int height);
int ScreenWidth();
int ScreenHeight();
/// Draws every running camera into an off-screen picture, then calls `overlay` to draw the canvas. That finds the
/// picture bound as the framebuffer, its viewport set, and depth test, culling, scissor and blending off. It may change
/// any OpenGL state.
void DrawPicture(const std::function<void()>& overlay = {});
/// Stretches the picture over the window's framebuffer.
void Present(int window_width, int window_height);
/// The last picture, opaque.
Bitmap ReadPicture();

}  // namespace render
}  // namespace kestro
