#pragma once

#include "game/actors/input/JoyStick.h"

namespace kestro {

struct Sprite;

/// The pictures of the pad's logical buttons.
class XBoxImges : public Component {
 public:
  struct Image {
    std::string name;  ///< That of a `JoyStick::But`.
    std::shared_ptr<Sprite> sprite;
  };

  static inline std::array<std::shared_ptr<Sprite>, JoyStick::kCount> imagesSorted;

  std::vector<Image> images;

  /// Null for a button without a picture.
  static std::shared_ptr<Sprite> Get(JoyStick::But b);

  void WhenCreated() override;
  void WhenDestroyed() override { imagesSorted = {}; }
};

}  // namespace kestro
