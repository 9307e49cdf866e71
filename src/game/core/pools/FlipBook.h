#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// Plays the frames of its renderer's texture once, row by row from the top left. The renderer shows only meanwhile.
class FlipBook : public Component {
 public:
  int columns = 4;
  int rows = 4;
  float duration = 1;  ///< Of all the frames (s).

  void Restart();
  bool IsPlaying() const { return playing_; }

  void FrameStep() override;

 private:
  void Show();

  bool playing_ = false;
  float elapsed_ = 0;  ///< s.
};

}  // namespace kestro
