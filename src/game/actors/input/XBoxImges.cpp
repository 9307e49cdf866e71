/*
 * Sorts a component's named pictures into a shared table indexed by button, skipping names that
 * match no button, so that Get needs no instance.
 */
#include "game/actors/input/XBoxImges.h"

namespace kestro {

void XBoxImges::WhenCreated() {
  imagesSorted = {};
  for (const Image& image : images) {
    const auto but = EnumFromName<JoyStick::But>(image.name);
    if (but && *but != JoyStick::But::Count) imagesSorted[static_cast<size_t>(*but)] = image.sprite;
  }
}

std::shared_ptr<Sprite> XBoxImges::Get(JoyStick::But b) {
  const auto index = static_cast<size_t>(b);
  return index < imagesSorted.size() ? imagesSorted[index] : nullptr;
}

}  // namespace kestro
