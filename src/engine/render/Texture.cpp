/*
 * Keeps textures in step with the device lazily. Creating or changing one only records pixels,
 * sampling and flags; `Bind` then makes the OpenGL object on first use, compares what was last
 * applied with the present quality settings, and sets the filtering or sends the pixels again only
 * where needed. `RenderTexture` goes the same way with an `Upload` and a `GlTarget` of its own,
 * which give it storage to draw into, flat or in slices. `Bind` and whatever calls it need a
 * current OpenGL context.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <utility>

#include "engine/render/Rendering.h"
#include "engine/render/gl/Driver.h"

namespace kestro {
namespace {

/// No shader reads this unit, so binding to it disturbs no draw.
constexpr int kSpareUnit = 15;
constexpr int kForcedAnisotropy = 8;
/// Stands in for anisotropic filtering where that is too slow (mip levels).
constexpr float kSharpeningBias = -0.7f;
/// Textures this small keep their finest level whatever the mip limit.
constexpr int kSmallestLimitedSize = 64;

struct GlFormat {
  GLenum internal, channels;
};

GlFormat ToGl(PixelFormat format) {
  static constexpr GlFormat kFormats[] = {{GL_RGBA8, GL_RGBA},
                                          {GL_RGBA4, GL_RGBA},
                                          {GL_RGB10_A2, GL_RGBA},
                                          {GL_R11F_G11F_B10F, GL_RGB},
                                          {GL_R32F, GL_RED},
                                          {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT},
                                          {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT},
                                          {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT}};
  return kFormats[static_cast<int>(format)];
}

/// Blending two mip levels doubles the cost of a texture on a software rasteriser, where only forced filtering asks
/// for it.
bool BlendsMipLevels() {
  const RenderQuality& quality = render::Quality();
  return gl::DrawsOnProcessor() ? quality.anisotropy == Anisotropy::kForced : quality.shader_detail_limit >= 400;
}

// Packs the settings that `ApplySampling` depends on into one number: forced filtering with
// blended levels is 2 * 2 + 1 = 5. It is never negative, so -1 can mean that nothing is applied
// yet.
int SamplingQuality() {
  const RenderQuality& quality = render::Quality();
  return static_cast<int>(quality.anisotropy) * 2 + BlendsMipLevels();
}

int AnisotropyOf(const Sampling& sampling) {
  const Anisotropy mode = render::Quality().anisotropy;
  if (!sampling.mipmaps || mode == Anisotropy::kOff) return 1;
  // The forced value is a floor, not a cap: when forced, a texture that asks for 4 gets 8, and one
  // that asks for 16 keeps 16.
  return std::max(sampling.anisotropy, mode == Anisotropy::kForced ? kForcedAnisotropy : 1);
}

/// Mesa's software rasterisers offer it, but take seconds for one picture.
bool HasFastAnisotropy() {
  return !gl::DrawsOnProcessor() && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic");
}

Sampling SamplingFor(PixelFormat format) {
  const bool exact = format == PixelFormat::kDepth || format == PixelFormat::kCoarseDepth;
  return {TextureWrap::kClamp, exact ? TextureFilter::kNearest : TextureFilter::kSmooth, false};
}

}  // namespace

// A side of 1 stays 1 and its texel is counted twice, which the clamping allows for; an odd side
// drops its last column or row, so 5 texels become 2.
Bitmap HalfSize(std::span<const Color8> texels, int width, int height) {
  Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1)};
  half.pixels.resize(static_cast<size_t>(half.width) * half.height);
  const auto clamp = [](int i, int size) { return std::min(i, size - 1); };
  const auto at = [&](int x, int y) { return texels[static_cast<size_t>(y) * width + x]; };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const int x0 = clamp(x * 2, width), x1 = clamp(x * 2 + 1, width);
      const int y0 = clamp(y * 2, height), y1 = clamp(y * 2 + 1, height);
      const Color8 four[] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
      const auto mean = [&](uint8_t Color8::*channel) {
        int sum = 2;  // Rounds to the nearest.
        for (const Color8& texel : four) sum += texel.*channel;
        // At most (2 + 4 * 255) / 4 = 255, so the cast loses nothing.
        return static_cast<uint8_t>(sum / 4);
      };
      half.At(x, y) = {mean(&Color8::r), mean(&Color8::g), mean(&Color8::b), mean(&Color8::a)};
    }
  }
  return half;
}

Texture::Texture(Bitmap bitmap, Sampling sampling) : bitmap_(std::move(bitmap)), sampling_(sampling) {}

// `bitmap_` holds only the size here. `Pixels` calls `unpack` afresh for each upload, and the
// result is not kept.
Texture::Texture(int width, int height, std::function<Bitmap(int halvings)> unpack, Sampling sampling)
    : bitmap_{width, height}, unpack_(std::move(unpack)), sampling_(sampling) {}

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap, Sampling sampling, std::string name) {
  auto texture = std::make_shared<Texture>(std::move(bitmap), sampling);
  texture->name = std::move(name);
  return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = Create({1, 1, {{255, 255, 255, 255}}}, {.mipmaps = false}, "White");
  return white;
}

void Texture::SetSampling(Sampling sampling) {
  // Mip levels are made in `Upload`, so gaining or losing them needs the pixels again; wrap and
  // filter need only `ApplySampling`, which the -1 below brings about at the next `Bind`.
  stale_ = stale_ || sampling.mipmaps != sampling_.mipmaps;
  sampling_ = sampling;
  applied_quality_ = -1;
}

void Texture::Bind(int unit) const {
  if (!texture_) {
    texture_ = gl::GpuObject(gl::GpuObject::Kind::kTexture);
    stale_ = true;
    applied_quality_ = -1;
  }
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GlTarget(), texture_.Name());
  if (levels_left_out_ != LevelsToLeaveOut()) stale_ = true;
  if (applied_quality_ != SamplingQuality()) ApplySampling();
  if (std::exchange(stale_, false)) Upload();
}

int Texture::LevelsToLeaveOut() const {
  const int largest = std::max(Width(), Height());
  if (!sampling_.mipmaps || largest <= kSmallestLimitedSize) return 0;
  // At 256 texels `bit_width` is 9, so at most 8 levels go, which leaves a single texel. Smallness
  // is judged by the full size: 128 texels with a limit of 3 do shrink to 16.
  return std::clamp(render::Quality().mip_limit, 0,
                    static_cast<int>(std::bit_width(static_cast<unsigned>(largest))) - 1);
}

Bitmap Texture::Pixels(int halvings) const {
  if (unpack_) return unpack_(halvings);
  Bitmap own = bitmap_;
  // A bitmap with fewer pixels than its size claims is returned unhalved, since `HalfSize` would
  // read past its end; `Upload` then puts white in its place. The 64-bit product cannot overflow.
  const bool whole = own.width > 0 && own.height > 0 && std::ssize(own.pixels) >= int64_t{own.width} * own.height;
  for (int i = 0; whole && i < halvings; ++i) own = HalfSize(own.pixels, own.width, own.height);
  return own;
}

void Texture::Upload() const {
  levels_left_out_ = LevelsToLeaveOut();
  // The device never holds the levels that the limit leaves out, so that a lower quality really saves its memory.
  Bitmap own = Pixels(levels_left_out_);
  const bool whole = own.width > 0 && own.height > 0 && std::ssize(own.pixels) >= int64_t{own.width} * own.height;
  if (!whole) own = White()->bitmap_;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, own.width, own.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, own.pixels.data());
  if (sampling_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

uint32_t Texture::GlTarget() const { return GL_TEXTURE_2D; }

void Texture::ApplySampling() const {
  applied_quality_ = SamplingQuality();
  const GLenum target = GlTarget();
  const GLint wrap = sampling_.wrap == TextureWrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint magnify = sampling_.filter == TextureFilter::kSmooth ? GL_LINEAR : GL_NEAREST;
  const GLint mipmapped = BlendsMipLevels() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
  // Without mip levels the minifying filter must be a plain one, or OpenGL counts the texture as
  // incomplete.
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, sampling_.mipmaps ? mipmapped : magnify);

  static const bool fast_anisotropy = HasFastAnisotropy();
  const int anisotropy = AnisotropyOf(sampling_);
  if (fast_anisotropy) {
    glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  } else {
    // Parameters stay with the texture, so the 0 is needed to undo an earlier bias.
    glTexParameterf(target, GL_TEXTURE_LOD_BIAS, anisotropy > 1 ? kSharpeningBias : 0);
  }
}

RenderTexture::RenderTexture(RenderTextureLayout layout)
    : Texture({std::max(layout.width, 1), std::max(layout.height, 1)}, SamplingFor(layout.format)), layout_(layout) {
  static std::atomic<uint64_t> last_serial = 0;
  serial_ = ++last_serial;
  if (layout.depth)
    depth_ = std::make_unique<RenderTexture>(RenderTextureLayout{Width(), Height(), layout.depth_format});
}

std::shared_ptr<RenderTexture> RenderTexture::Create(RenderTextureLayout layout, std::string name) {
  auto texture = std::make_shared<RenderTexture>(layout);
  texture->name = std::move(name);
  return texture;
}

Bitmap RenderTexture::Read(int slice) const {
  const int slices = std::max(layout_.slices, 1);
  if (slice < 0 || slice >= slices) throw std::out_of_range("The render texture has no such slice");
  const size_t area = static_cast<size_t>(Width()) * Height();
  // OpenGL hands over all slices at once, so one is cut out afterwards: at 4 by 2, slice 1 is
  // texels 8 to 15. Until `Start` the zeros are returned as they are.
  std::vector<Color8> all(area * slices, Color8{0, 0, 0, 0});
  if (render::IsStarted()) {
    Bind(kSpareUnit);
    glGetTexImage(GlTarget(), 0, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
  }
  return {Width(), Height(), {all.begin() + area * slice, all.begin() + area * (slice + 1)}};
}

uint32_t RenderTexture::GlName() const {
  // The first call makes the object and its storage, and so changes the active unit; later calls
  // leave the bindings alone.
  if (!texture_) Bind(kSpareUnit);
  return texture_.Name();
}

void RenderTexture::Upload() const {
  const auto [internal, channels] = ToGl(layout_.format);
  const bool is_depth = channels == GL_DEPTH_COMPONENT;
  const size_t texels = static_cast<size_t>(Width()) * Height() * std::max(layout_.slices, 1);
  // Storage made without pixels has undefined contents, so colour is given zeros; depth is not,
  // and must be cleared or drawn before it is read. Four bytes a texel are enough for each colour
  // layout, rows padded to four bytes included.
  const std::vector<uint32_t> zeros(is_depth ? 0 : texels);
  const void* pixels = is_depth ? nullptr : zeros.data();
  if (layout_.slices > 0) {
    glTexImage3D(GlTarget(), 0, internal, Width(), Height(), layout_.slices, 0, channels, GL_UNSIGNED_BYTE, pixels);
  } else {
    glTexImage2D(GlTarget(), 0, internal, Width(), Height(), 0, channels, GL_UNSIGNED_BYTE, pixels);
  }
  // Makes a lookup return the outcome of a comparison instead of the depth, as GLSL's shadow
  // samplers expect.
  if (layout_.format == PixelFormat::kShadowDepth) {
    glTexParameteri(GlTarget(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
}

// A single slice is still an array to shaders; 0 gives a flat texture.
uint32_t RenderTexture::GlTarget() const { return layout_.slices > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D; }

}  // namespace kestro
