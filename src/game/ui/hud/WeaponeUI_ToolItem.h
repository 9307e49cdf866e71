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
  Ref<Weapone> weapone;       ///< None for the shop's item.
  bool canvasEnable = false;  ///< It has something to show.

  void UpWeponeIcon(Weapone* setWeapone);
  void SetShopSprite(std::shared_ptr<Texture> setSprite);
  void ClearCounts();
  void UpRessed(bool Pressed);

  void WhenCreated() override { baseButColor = Tint(); }

 private:
  static constexpr int kNoCount = -1;

  Color& Tint() const;

  int lastItemCount = kNoCount, lastAdditonalCount = kNoCount;  ///< What the texts say.
  Color baseButColor;
};

}  // namespace kestro
