#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/GpuObject.h"

namespace kestro {

/// A picture in memory. Its first row is the bottom one, as for texture coordinates and screen points.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color8> pixels;

  Color8& At(int x, int y) { return pixels[y * width + x]; }
  Color8 At(int x, int y) const { return pixels[y * width + x]; }
};

/// Each texel of the result is the mean of the two by two below it; an odd last row or column joins the one before.
/// `texels` are `width` by `height`, row by row.
Bitmap HalfSize(std::span<const Color8> texels, int width, int height);

enum class TextureWrap { kRepeat, kClamp };
enum class TextureFilter { kSmooth, kNearest };

/// How a texture is read.
struct Sampling {
  TextureWrap wrap = TextureWrap::kRepeat;
  TextureFilter filter = TextureFilter::kSmooth;
  bool mipmaps = true;
  int anisotropy = 1;  ///< Counts when the quality switch leaves it to the textures.
};

/// A picture for materials and the canvas. It goes to the graphics device when it is first drawn.
class Texture {
 public:
  explicit Texture(Bitmap bitmap, Sampling sampling = {});
  /// Holds no pixels: it calls `unpack` for them when the device needs them, which without graphics is never, with
  /// how many times to halve them.
  Texture(int width, int height, std::function<Bitmap(int halvings)> unpack, Sampling sampling = {});
  virtual ~Texture() = default;
  static std::shared_ptr<Texture> Create(Bitmap bitmap, Sampling sampling = {}, std::string name = {});
  /// One white texel.
  static const std::shared_ptr<Texture>& White();

  int Width() const { return bitmap_.width; }
  int Height() const { return bitmap_.height; }
  /// Halved `halvings` times; without pixels for a render texture.
  Bitmap Pixels(int halvings = 0) const;
  const Sampling& GetSampling() const { return sampling_; }
  void SetSampling(Sampling sampling);

  /// For engine code that draws by itself: uploads if need be, and binds to a texture unit.
  void Bind(int unit) const;
  /// The finest mip levels that the device's copy lacks, by the quality's mip limit when it was last uploaded.
  int LevelsLeftOut() const { return levels_left_out_; }

  std::string name;

 protected:
  /// Gives the bound OpenGL texture its storage and pixels.
  virtual void Upload() const;
  virtual uint32_t GlTarget() const;

  mutable gl::GpuObject texture_;

 private:
  void ApplySampling() const;
  int LevelsToLeaveOut() const;

  Bitmap bitmap_;
  std::function<Bitmap(int halvings)> unpack_;
  Sampling sampling_;
  mutable bool stale_ = true;
  mutable int applied_quality_ = -1;  ///< Sums up the quality switches under which the sampling was set.
  mutable int levels_left_out_ = 0;
};

/// `kCoarseDepth` has half the bits of `kDepth`: enough for a picture of one object, whose depth spans little.
enum class PixelFormat { kRgba8, kRgba4, kRgb10, kRgbFloat, kFloat, kDepth, kShadowDepth, kCoarseDepth };

/// The shape of a render texture.
struct RenderTextureLayout {
  int width = 1;
  int height = 1;
  PixelFormat format = PixelFormat::kRgba8;
  bool depth = false;                              ///< It has a depth buffer, which all its slices share.
  int slices = 0;                                  ///< Above 0 it is a texture array.
  PixelFormat depth_format = PixelFormat::kDepth;  ///< Of its depth buffer.

  bool operator==(const RenderTextureLayout&) const = default;
};

/// A texture that cameras and command buffers draw into. It starts transparent black.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(RenderTextureLayout layout);
  static std::shared_ptr<RenderTexture> Create(RenderTextureLayout layout, std::string name = {});

  const RenderTextureLayout& Layout() const { return layout_; }
  /// Null without a depth buffer.
  const RenderTexture* DepthBuffer() const { return depth_.get(); }
  /// Waits for the device and reads one slice back; transparent black when there is no device.
  Bitmap Read(int slice = 0) const;
  /// For engine code that draws by itself: the OpenGL texture, created if need be.
  uint32_t GlName() const;
  /// Never the same for two textures.
  uint64_t Serial() const { return serial_; }

 private:
  void Upload() const override;
  uint32_t GlTarget() const override;

  RenderTextureLayout layout_;
  std::unique_ptr<RenderTexture> depth_;
  uint64_t serial_;
};

}  // namespace kestro
