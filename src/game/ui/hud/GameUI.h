#pragma once

#include "engine/canvas/UiRect.h"

namespace kestro {

struct PostProfile;
struct Sprite;

class Touchs;

class RaceUI;

/// The root of the HUD.
// TODO(hud): the HUD itself.
class GameUI : public Component {
 public:
  static inline Ref<GameUI> me;

  Ref<RaceUI> race;

  Ref<UiRect> rectUI() const { return Object().GetBelow<UiRect>(); }
  void UpTouchsIfNeed(bool /*force*/) {}
  void UpResolution() {}
  static void SetCameraPostProcces(const std::shared_ptr<PostProfile>& /*profile*/) {}
  void ShowPopup(std::string_view /*text*/, float /*seconds*/, bool /*bottom*/) {}
  Ref<Touchs> touchs;
  void Init() {}
  void ShowBlood() {}
  void UpPointer(const std::shared_ptr<Sprite>& /*sprite*/, bool /*showLive*/) {}
  Vec3 WorkldToScreenPixelFromCenter(Vec3 point) const { return point; }
};

}  // namespace kestro
