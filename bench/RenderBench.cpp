/*
 * Draws a made-up street off screen and times it by the forward and the deferred path, by day and
 * by night, with and without shadows and effects. A static initialiser registers the cases, each
 * being one drawing function with other arguments. A run opens the display, starts the renderer,
 * builds the street, warms up, measures, and then takes everything down again, because scene,
 * environment and renderer are global and the next case would inherit them. The street comes from
 * a fixed random seed, so that cases and builds draw the same one.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "DrawTimes.h"
#include "engine/math/Random.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

namespace kestro {
namespace {

constexpr int kDraws = 300;
constexpr int kRendererCountOutOfView = 5000;

/// Four walls of 25 panels each, textured in bays of 3 m: 200 triangles.
std::shared_ptr<Mesh> Block(Vec3 size) {
  constexpr int kPanels = 5;
  MeshData data{.submeshes = {{}}};
  for (int panel = 0; panel < 4 * kPanels * kPanels; ++panel) {
    // The panel's number gives wall, column and row: panel 60 is on wall 60 / 25 = 2, turned by
    // 180 degrees, in column 60 % 5 = 0 and row 60 / 5 % 5 = 2.
    const Quat side = Quat::FromEuler(0, 90 * (panel / (kPanels * kPanels)), 0);
    // The indices go in before the panel's own vertices, while `positions.size()` is still the
    // number of its first one.
    for (uint32_t corner : Mesh::Quad()->Data().submeshes[0])
      data.submeshes[0].push_back(data.positions.size() + corner);
    for (Vec2 corner : Mesh::Quad()->Data().uvs) {
      const Vec2 place = (corner + Vec2{1.f * (panel % kPanels), 1.f * (panel / kPanels % kPanels)}) / kPanels;
      // Centred in x and z but rising from y = 0, so a block stands on its object's position. The
      // wall is turned before it is scaled, so `size` applies to the block's own axes.
      data.positions.push_back(Scale(side * Vec3{place.x - 0.5f, place.y, -0.5f}, size));
      data.normals.push_back(side * Vec3::kBack);
      data.uvs.push_back(Scale(place, size.XY()) / 3);
    }
  }
  return Mesh::Create(std::move(data));
}

std::shared_ptr<Texture> WindowTexture() {
  constexpr int kSize = 128;
  Bitmap bitmap{kSize, kSize};
  for (int i = 0; i < kSize * kSize; ++i) {
    // A pane of 59 by 71 texels in the middle, with alpha 0 against the wall's 255.
    const bool pane = std::abs(i % kSize - 64) < 30 && std::abs(i / kSize - 64) < 36;
    bitmap.pixels.push_back(pane ? Color8{70, 100, 130, 0} : Color8{240, 235, 225, 255});
  }
  return Texture::Create(std::move(bitmap));
}

/// A street of 300 different meshes and 60,000 triangles, with a town's worth of renderers behind the camera. At night
/// the sun is the moon, and lamps stand every 25 m on both sides as the town's do, the camera among them; on the
/// forward path they are stand-ins, as the town's are there.
Camera& BuildStreet(RenderPath path, bool night) {
  // Every random choice below draws from this one sequence, so one more or one fewer changes all
  // that follow it.
  Random random(1);
  const auto windows = WindowTexture();
  Materials walls, paints;
  for (int i = 0; i < 12; ++i) {
    walls.push_back(Material::Create("Lit", Color::FromHsv(random.Range(0, 0.15f), 0.25f, 0.9f), windows));
    walls.back()->SetFloat("_GlossMask", 1);
    walls.back()->SetFloat("_Gloss", i % 3 == 0 ? 0.9f : 0);
    paints.push_back(Material::Create("Vehicle", Color::FromHsv(random.Value(), 0.8f, 0.8f)));
    paints.back()->SetFloat("_Gloss", 0.85f);
  }
  SceneObject& street = SceneObject::Create("Street");
  for (int i = 0; i < kDraws; ++i) {
    const float side = i % 2 ? 1 : -1;
    const bool car = i % 10 < 2;
    // Two in ten are cars near the middle, the others buildings in two rows on either side. Number
    // 11 is a car at (3.5, 0, 22.2); number 7 is a building at x = 17 + 20 = 37, z = 40 + 25.2 =
    // 65.2.
    const Vec3 place = car ? Vec3{side * 3.5f, 0, 9 + i * 1.2f} : Vec3{side * (17 + i / 2 % 2 * 20), 0, 40 + i * 3.6f};
    // Buildings are 15 m wide and a multiple of 3 m high, so their walls end on a whole bay.
    const Vec3 size = car ? Vec3{1.8f, 1.4f, 4.4f} : Vec3{15, 3.f * random.RangeInt(3, 10), 15};
    street.AddChild("Block", place).Add<MeshRenderer>(Block(size), random.Pick(car ? paints : walls));
  }
  for (int i = 0; i < kRendererCountOutOfView; ++i) {
    street.AddChild("Prop", {random.Range(-500, 500), 0, random.Range(-900, -5)})
        .Add<MeshRenderer>(Mesh::Cube(), walls[1]);
  }
  SceneObject& ground = street.AddChild("Ground", {}, Quat::FromEuler(90, 0, 0));
  ground.SetLocalScale({4000, 4000, 1});
  const auto paving = Material::Create("Lit", Color::Hex(0x808080), windows);
  // 4,000 m over 1,000 repeats makes paving of 4 m.
  paving->SetTextureTiling("_Main", {1000, 1000});
  ground.Add<MeshRenderer>(Mesh::Quad(), paving).shadows = ShadowCasting::kOff;

  Light& sun = street.AddChild("Sun", {}, Quat::FromEuler(42, -35, 0)).Add<Light>(LightType::kSun);
  sun.color = Color::Hex(0xfff0d8);
  if (night) {
    constexpr float kLampHeight = 7.6f, kLampsApart = 25;  // (m)
    // This is global and not part of the scene, so `DrawStreet` resets it after the run.
    render::GetEnvironment().ambient_intensity = 0.15f;
    sun.intensity = 0.1f;
    for (float along = -kLampsApart; along < 300; along += kLampsApart) {
      for (const float side : {-7.f, 7.f}) {
        // Adding `side` to z staggers each pair: at `along` = 0 the lamps stand at z = -7 and z =
        // 7. From -25 to 275 that makes 13 pairs.
        Light& lamp = street.AddChild("Lamp", {side, kLampHeight, along + side}, Quat::FromEuler(90, 0, 0))
                          .Add<Light>(LightType::kSpot);
        lamp.color = Color::Hex(0xffd9a0);
        lamp.intensity = 2.5f;
        lamp.spot_angle = 150;
        lamp.range = 17.2f;
        lamp.stand_in = path == RenderPath::kForward;
      }
    }
  }
  Camera& camera = street.AddChild("Camera", {0, 2.5f, 0}).Add<Camera>();
  camera.far_plane = 5000;
  return camera;
}

/// Times whole pictures of 1280 x 720, each finished before the next begins. The street stands still, so that what its
/// draws take, printed with KESTRO_DRAW_TIMES set, is the same from one build to the next (the last table printed is
/// that of the longest run).
void DrawStreet(benchmark::State& state, RenderPath path, RenderQuality quality, std::optional<PostProfile> effects,
                bool night) {
  // The renderer needs the display's GL context, so the display opens first and closes last.
  display::Open(display::Kind::kOffScreen, PixelSize{1280, 720});
  render::Start();
  render::SetScreenSize(1280, 720);
  render::Quality() = quality;
  Camera& camera = BuildStreet(path, night);
  camera.path = path;
  if (effects) camera.Object().Add<PostEffects>().profile = std::make_shared<PostProfile>(*effects);

  auto draw = [&, step = 0]() mutable {
    // The camera steps between z = 0.3 and z = 0, so that each picture differs from the one before
    // while only two views ever occur.
    camera.Object().SetLocalPosition({0, 2.5f, ++step % 2 * 0.3f});
    render::DrawPicture();
    glFinish();
  };
  // The first pictures carry one-time work. Draw timing starts after them, so that the printed
  // table, divided by `pictures`, covers the measured ones alone.
  for (int warm_up = 0; warm_up < 3; ++warm_up) draw();
  render::TimeDraws(DrawTimesAsked());
  double pictures = 0;
  for (auto _ : state) {
    draw();
    ++pictures;
  }
  if (DrawTimesAsked()) PrintDrawTimes(pictures);
  render::TimeDraws(false);
  // Read before the renderer stops, and not divided by `pictures`, unlike the draw times.
  state.counters["draws"] = render::Counters().draws;
  state.counters["triangles"] = render::Counters().triangles;

  scene::DestroyEverything();
  render::GetEnvironment() = {};
  render::Stop();
  display::Close();
}

constexpr RenderQuality kPlain{.shadows = false, .shader_detail_limit = 300};
constexpr PostProfile kEveryEffect{.ambient_occlusion = true,
                                   .screen_reflections = true,
                                   .motion_blur = true,
                                   .eye_adaptation = true,
                                   .bloom = true,
                                   .color_grading = true,
                                   .vignette = true,
                                   .grain = true,
                                   .chromatic_aberration = true,
                                   .edge_smoothing = PostProfile::EdgeSmoothing::kQuality};

void Register(const char* name, RenderPath path, RenderQuality quality, std::optional<PostProfile> effects = {},
              bool night = false) {
  // Processor time is summed over all the process's threads, as drawing may use several, while
  // real time decides how many pictures a run takes.
  benchmark::RegisterBenchmark(name, DrawStreet, path, quality, effects, night)
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime()
      ->UseRealTime();
}

// The value itself doesn't matter: initialising it registers the cases before `main` runs them. An
// empty `effects` adds no `PostEffects` to the camera at all, and an empty quality means the
// defaults of `RenderQuality`.
const bool registered = [] {
  Register("Render/Forward", RenderPath::kForward, kPlain);
  Register("Render/ForwardWithShadows", RenderPath::kForward, {});
  Register("Render/Deferred", RenderPath::kDeferred, {});
  Register("Render/DeferredWithEffects", RenderPath::kDeferred, {}, kEveryEffect);
  Register("Render/ForwardAtNight", RenderPath::kForward, kPlain, {}, true);
  Register("Render/DeferredAtNight", RenderPath::kDeferred, {}, {}, true);
  return true;
}();

}  // namespace
}  // namespace kestro
