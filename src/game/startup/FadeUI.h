#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/startup/BlackFade.h"

namespace kestro {

/// The black fade that hides teleports, respawns and the player's death. It sits on the HUD's screen image, and draws
/// with that object's child "Fade".
class FadeUI : public Component {
 public:
  using FadeState = black_fade::State;

  /// Holds the screen black while it is enabled.
  class RequaredFade : public Component {
   public:
    float radeSpeed = 1;    ///< Multiplies the time to black.
    float unfadeSpeed = 1;  ///< Multiplies the time back.

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { RequaredFade::WhenDisabled(); }
  };

  static constexpr float fadeTime = 1200;                          ///< (ms)
  static constexpr float timeAfterDeadWaitBeforeMove2Fade = 1300;  ///< (game ms)

  static inline Ref<FadeUI> me;
  static inline FadeState fadeState = FadeState::Unfaded;
  static inline float _scaleFadeSpeed = 1, _scaleUnfadeSpeed = 1;  ///< Those of the latest holder.

  /// Only holders set the speeds. A server never fades.
  void SetFade(bool needFade, float fadeSpeed = 1, float unfadeSpeed = 1);
  /// Fades while there is a holder or the player lies dead, and back otherwise.
  void CheckFade();
  void CheckPlayerDead();
  /// Once a frame, from the HUD.
  void ManualUpdate();
  void MoveFade2Top();

  void WhenCreated() override;

  Ref<UiImage> imgFade;
  float fadeShowTime = 0;                        ///< When the fade began (ms).
  std::vector<Ref<RequaredFade>> requaredFades;  ///< In the order in which they were enabled.
  bool PlayerDeadNeedFade = false;
};

}  // namespace kestro
