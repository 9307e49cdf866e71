#pragma once

#include "engine/canvas/UiRect.h"

namespace kestro {

/// The two buttons beside the minimap that refill health and nitro for diamonds.
class MiniMapShop : public Component {
 public:
  static constexpr int kPrice = 2;  ///< Diamonds.

  Ref<UiRect> live;
  Ref<UiRect> azot;  ///< Optional.

  void DoLive();
  void DoAzot();

  void FrameStep() override;
};

}  // namespace kestro
