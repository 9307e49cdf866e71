#pragma once

#include <array>
#include <map>

#include "engine/render/Texture.h"

namespace kestro::gl {

/// The textures that a draw writes.
struct Attachments {
  std::array<const RenderTexture*, 4> colors = {};
  const RenderTexture* depth = nullptr;
  int slice = 0;  ///< Of those that are arrays.

  /// The one that gives the size; null when there is none.
  const RenderTexture* First() const { return colors[0] ? colors[0] : depth; }
};

/// Lends render textures for a moment, and keeps a framebuffer for each set of attachments in use.
class Framebuffers {
 public:
  /// It holds whatever was last drawn into it, and is free again when the last pointer to it is dropped.
  std::shared_ptr<RenderTexture> Borrow(int width, int height, PixelFormat format = PixelFormat::kRgba8);
  /// Also sets the viewport to the whole of them.
  void Bind(const Attachments& attachments);
  /// Copies the first attachment, stretching colours to fit. It changes what is bound.
  void Copy(const Attachments& from, const Attachments& to);
  void CopyToWindow(const RenderTexture& from, int window_width, int window_height);
  /// Once a picture: frees what has not been used for a while.
  void Age();

 private:
  template <class T>
  struct Aging {
    T item;
    int idle_pictures = 0;
  };
  using Key = std::array<uint64_t, 6>;

  uint32_t NameOf(const Attachments& attachments);

  std::vector<Aging<std::shared_ptr<RenderTexture>>> textures_;
  std::map<Key, Aging<GpuObject>> framebuffers_;
};

}  // namespace kestro::gl
