#pragma once

#include "engine/canvas/UiRect.h"

namespace kestro {

class Touchs;

class RaceUI;

/// The root of the HUD.
// TODO(hud): the HUD itself.
class GameUI : public Component {
 public:
  static inline Ref<GameUI> me;

  Ref<RaceUI> race;

  Ref<UiRect> rectUI() const { return Object().GetBelow<UiRect>(); }
  void UpResolution() {}
  void ShowPopup(std::string_view /*text*/, float /*seconds*/, bool /*bottom*/) {}
  Ref<Touchs> touchs;
  void Init() {}
  void ShowBlood() {}
};

}  // namespace kestro
