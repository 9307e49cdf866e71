/*
 * Builds a tiling noise texture once, and draws the sky both as background and into a small
 * reflection picture. Both draws use the environment's sky material, or the default one if none is
 * set. The reflection is kept until the sun or sky colours change, it grows too old, or it is
 * forgotten.
 */
#include "engine/render/passes/SkyPass.h"

#include "engine/math/Random.h"
#include "engine/render/passes/SceneCuller.h"

namespace kestro {
namespace {

constexpr int kReflectionSize = 256;
/// Often enough for the drift of the clouds.
constexpr int kReflectionLifePictures = 30;
constexpr int kNoiseSize = 256;

/// Adds one tiling layer of gradient noise with `cells` features to a side.
void AddOctave(std::vector<float>& heights, int cells, float amplitude, Random& random) {
  // One random unit slope for each lattice point.
  std::vector<Vec2> slopes(cells * cells);
  for (Vec2& slope : slopes) slope = random.InCircle().Normalized();
  for (int i = 0; i < kNoiseSize * kNoiseSize; ++i) {
    // Pixel centres in units of cells: with 4 cells, column 64 lies at 64.5 * 4 / 256, about
    // 1.008, just inside cell 1.
    const Vec2 point = Vec2{i % kNoiseSize + 0.5f, i / kNoiseSize + 0.5f} * cells / kNoiseSize;
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    const auto corner = [&](int cx, int cy) {
      // The remainder makes the last cell share its far corners with the first, so the layer tiles
      // without a seam.
      return Dot(slopes[cy % cells * cells + cx % cells], {point.x - cx, point.y - cy});
    };
    const float across = SmoothStep(point.x - x);
    heights[i] += amplitude * Lerp(Lerp(corner(x, y), corner(x + 1, y), across),
                                   Lerp(corner(x, y + 1), corner(x + 1, y + 1), across), SmoothStep(point.y - y));
  }
}

// Each layer doubles the cells and weakens by `falloff`: from 4 to 64 at 0.52 that is five layers,
// with amplitudes 0.7, 0.364 and so on.
std::vector<float> Billows(int coarsest, int finest, float falloff, Random& random) {
  std::vector<float> heights(kNoiseSize * kNoiseSize);
  float amplitude = 0.7f;
  for (int cells = coarsest; cells <= finest; cells *= 2, amplitude *= falloff)
    AddOctave(heights, cells, amplitude, random);
  return heights;
}

/// Clouds in red and alpha; the slopes of waves in green and blue.
std::shared_ptr<Texture> MakeNoise() {
  // The fixed seed gives the same noise on each run, provided the layers are drawn in the same
  // order.
  Random random(11);
  const std::vector<float> clouds = Billows(4, 64, 0.52f, random), wisps = Billows(8, 64, 0.55f, random);
  const std::vector<float> waves = Billows(8, 32, 0.4f, random);
  constexpr float kSlopeGain = 7;
  Bitmap bitmap{kNoiseSize, kNoiseSize};
  for (int i = 0; i < std::ssize(waves); ++i) {
    // Neighbours wrap round the edges too: column 255 takes its eastern one from column 0 of the
    // same row.
    const float east = waves[i - i % kNoiseSize + (i + 1) % kNoiseSize], north = waves[(i + kNoiseSize) % waves.size()];
    bitmap.pixels.push_back(Color8::From({0.5f + clouds[i], 0.5f + (east - waves[i]) * kSlopeGain,
                                          0.5f + (north - waves[i]) * kSlopeGain, 0.5f + wisps[i]}));
  }
  return Texture::Create(std::move(bitmap), {}, "Noise");
}

}  // namespace

SkyPass::SkyPass()
    : default_sky_(Shader::Find("Sky")), reflection_(RenderTexture::Create({kReflectionSize, kReflectionSize}, "Sky")) {
  render::Globals().SetTexture("_Noise", MakeNoise());
  render::Globals().SetTexture("_SkyReflection", reflection_);
}

void SkyPass::UpdateReflection(gl::Drawer& drawer, const View& view) {
  const gl::ViewUniforms& now = view.uniforms;
  const std::array looks = {now.sun_direction, now.sun_light, now.sky_zenith, now.fog_color};
  const bool recent = drawn_in_picture_ && SceneCuller::picture - *drawn_in_picture_ < kReflectionLifePictures;
  // Only these four vectors are compared; any other change of the sky shows once the picture is 30
  // pictures old, or after `ForgetReflection`.
  if (recent && looks == drawn_with_) return;
  drawn_in_picture_ = SceneCuller::picture;
  drawn_with_ = looks;
  drawer.framebuffers.Bind({{reflection_.get()}});
  drawer.SetView(now);
  drawer.Fill(Sky(), "REFLECTION");
}

void SkyPass::Draw(gl::Drawer& drawer, const View& view) const {
  drawer.Fill(Sky(), "BACKGROUND", {.detail = view.conditions.detail});
}

const Material& SkyPass::Sky() const {
  const std::shared_ptr<Material>& chosen = render::GetEnvironment().sky;
  return chosen ? *chosen : default_sky_;
}

}  // namespace kestro
