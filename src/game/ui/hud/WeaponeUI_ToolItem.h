#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/math/Color.h"

namespace kestro {

class Texture;
class UiText;
class UiTexture;
class Weapone;

/// Shows one weapon on the HUD: its picture and its counts.
class WeaponeUI_ToolItem : public Component {
 public:
  Ref<UiTexture> butImg;
  Ref<UiRect> intersecton;    ///< The hit rectangle.
  Ref<UiText> count, count2;  ///< In the clip, and in reserve.
  float counts_width = 0;     ///< How much narrower the hit rectangle is without counts.
  Ref<Weapone> weapone;       ///< None for the shop's item.
  bool is_shop = false;       ///< It opens the gun shop.
  bool canvasEnable = false;  ///< It has something to show.

  void UpWeponeIcon(Weapone* setWeapone);
  void SetShopSprite(std::shared_ptr<Texture> setSprite);
  void ClearCounts();
  void UpRessed(bool Pressed);

  void WhenCreated() override;

 private:
  static constexpr int kNoCount = -1;

  void MakeRoomForCounts(bool needed);

  int lastItemCount = kNoCount, lastAdditonalCount = kNoCount;  ///< What the texts say.
  Color baseButColor;
  bool has_room_ = true;
};

}  // namespace kestro
