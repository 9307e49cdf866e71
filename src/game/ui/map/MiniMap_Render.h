#pragma once

#include "engine/render/CommandBuffer.h"
#include "game/ui/widgets/MenuButton.h"

namespace kestro {

class Control;
class MiniMap_Icon;
class UiImage;
class UiTexture;

/// The island from above with its markers: the HUD's minimap, or the menu's full map. It draws only the flat ground and
/// a race's route; its camera merely supplies the matrices.
class MiniMap_Render : public MenuButton {
 public:
  Ref<UiTexture> rawImage;
  Ref<Camera> useCamera;  ///< Orthographic. Its background colour shows beyond the ground.
  /// The player's marker, anchored at the picture's bottom left. Its first child turns. Icons get copies of it.
  Ref<UiImage> PlayerImg;
  Color player_color = Color::kWhite;  ///< Sets the player's marker apart from those copies.
  /// The player's marker's size; zero keeps the pattern's. Smaller than the icons, it leaves a gun a few steps away in
  /// sight beside it.
  Vec2 player_size;

  void Init(bool is_mini_map);
  /// The work of one frame, centred on `control`, which may be null.
  void mLateUpdate(Control* control);
  /// A point outside the view sticks to its edge.
  void SetImgPos(UiImage& image, Vec3 position) const;
  void SetImgRot(const UiImage& image, Quat rotation) const;
  /// Tints the picture for the weather.
  void UpMiniMapColor();

  /// The minimap opens the main menu.
  void MakeActive(bool isMouseKlick) override;
  bool isContainValue() const override { return false; }
  bool CanUseForFocusKeyBoard() const override { return isMiniMap; }
  void WhenCreated() override;
  void AfterFrameStep() override;

 private:
  void FitTexture();
  void UpdatePlayerPos();
  void FollowPlayer();
  void UpPlayerMarker() const;
  void UpIcons();
  UiImage& CreateMarker(const MiniMap_Icon& icon);
  /// Shows the marker's child "Label" where it fits on the map.
  void UpLabel(const UiImage& marker) const;
  /// Markers that would cover one another stand just clear of each other: a gun lying at the home's door shows beside
  /// it, and so do two far places pinned to the same edge. A place's marker and name come first.
  void SpreadMarkers() const;
  bool IsRenderDue();
  void ManualRender();

  bool isMiniMap = false;
  Transient<std::shared_ptr<RenderTexture>> renderTexure;
  CommandBuffer buff{"MiniMap"};
  Ref<UiImage> copyImageFrom;  ///< The pattern of a marker.
  Ref<UiImage> playerRealImg;
  Vec2 baseSize;  ///< As laid out.
  Vec2 rootSize;  ///< Of the picture, in canvas units.
  Ref<Control> curControl;
  float timeChangeControl = 0;  ///< When the marker began to move over to it (game ms); 0 once it is there.
  Vec3 posChangeControl;        ///< Where it began.
  Vec3 usePlayerPos;
  Vec2 camForward2{0, 1};      ///< The direction on the ground that points up on the map.
  float last_time_render = 0;  ///< Game ms.
};

}  // namespace kestro
