/*
 * Makes sprites that show either a whole texture or an icon's character.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/drawing/Fonts.h"
#include "engine/render/Texture.h"

namespace kestro {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec4 border) {
  if (!texture) return nullptr;
  const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  // The size has to be read before this line, which moves the texture into the sprite.
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .region = whole, .border = border});
}

std::shared_ptr<Sprite> Sprite::FromIcon(std::string_view name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->icon = fonts::FindIcon(name);
  return sprite;
}

}  // namespace kestro
