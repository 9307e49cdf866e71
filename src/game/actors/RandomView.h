#pragma once

namespace kestro {

/// Something that can take a new look at random: a car's paint, a pedestrian's clothes.
class RandomView {
 public:
  virtual ~RandomView() = default;
  virtual void ChangeView(bool randomColor) = 0;
};

}  // namespace kestro
