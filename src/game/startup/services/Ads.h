#pragma once

#include "engine/scene/Component.h"

namespace kestro {

/// The rewarded videos of the phone builds.
// TODO(adverts): the service, the requests and the dimming panel. Until then no advert is ever on screen.
class Ads : public Component {
 public:
  static inline Ref<Ads> me;
  static inline bool nowVisible = false;
  static inline float alpha_img = 0;  ///< The opacity of the panel that dims the HUD.

  static bool isNeedHideTouches() { return alpha_img > 0.3f; }
  static bool nowVisibledAdsOrUI() { return nowVisible; }
  void VideoMoney() {}
};

}  // namespace kestro
