#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Geometry.h"

namespace kestro {

class Texture;

/// A picture for a `UiImage`: a region of a texture, or a glyph of the icon font.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect region;        ///< In pixels of the texture, from its bottom left.
  Vec4 border;        ///< Left, bottom, right and top pixels that keep their size when the image is stretched.
  char32_t icon = 0;  ///< Instead of a texture.

  /// The whole texture; nothing without one.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec4 border = {});
  /// An icon by its name in the icon font, such as "steering": square, and sharp at any size. An unknown name is
  /// logged.
  static std::shared_ptr<Sprite> FromIcon(std::string_view name);
};

}  // namespace kestro
