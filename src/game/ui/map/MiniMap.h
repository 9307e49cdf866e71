#pragma once

#include <vector>

#include "engine/canvas/UiRect.h"

namespace kestro {

class Canvas;
class Control;
class InputControl;
class MiniMapShop;
class MiniMap_Render;
class UiImage;
class UiText;
class Weapone;

/// Where a vehicle holds the minimap for a driver in VR.
class MiniMapPosInVR : public Component {
 public:
  Vec3 miniMapOffset;
};

/// The HUD's corner: the map around the player, the health bar, and the special weapons of the player's car.
class MiniMap : public Component {
 public:
  /// One line of the weapon list.
  struct RightPanel {
    Ref<Weapone> w;
    Ref<UiImage> img;
    Ref<UiText> text;
  };

  Ref<UiRect> liveBar;
  Ref<UiImage> rightPanel;  ///< The pattern of a line of the weapon list.
  Vec3 rotInVR, posInVR;    ///< Euler degrees and metres, added to the canvas's place.
  Ref<MiniMap_Render> render;
  Ref<UiRect> root;  ///< The first child: what hides and moves together.

  /// Whether the HUD has to make way for something else. `input` may be null.
  static bool isNeedHide(const InputControl* input);
  /// Over the shown corner or its buttons.
  bool isIntersect(Vec2 point) const;

  void WhenCreated() override;
  void WhenStarted() override;
  void AfterFrameStep() override;

 private:
  void PlaceRoot() const;
  void PlaceForVr();
  void UpRightPanel();
  RightPanel& LineFor(Weapone& weapon);

  Ref<Canvas> canvas;
  Ref<MiniMapShop> shop;
  Vec2 liveBarInitSize;
  Ref<Control> lastControl;  ///< Whom the map follows.
  Ref<MiniMapPosInVR> miniMapPosInVr;
  std::vector<RightPanel> panels;
  int lastUpRightPanel = 0;  ///< Frames until the list is refreshed.
};

}  // namespace kestro
