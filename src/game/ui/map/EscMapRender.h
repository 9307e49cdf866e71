#pragma once

#include "engine/canvas/UiRect.h"

namespace kestro {

class MiniMap_Render;

/// The main menu's map. It is panned and zoomed, and a tap marks a point or removes the mark. The view is kept between
/// openings.
class EscMapRender : public Component {
 public:
  static inline float zoom = 600;  ///< Half the height of the view (m).
  static inline Vec3 menuCamPos{0, 100, 0};
  static inline bool isNeedUpZoomAtPlayer = true;  ///< It has not been opened yet.

  Vec2 pan_limit{3800, 3700};  ///< How far from the world's middle the view goes, along x and z (m).
  /// The land, along x and z (m): a view large enough to hold all of it keeps all of it in sight. None when empty.
  Rect land;
  Ref<UiRect> ingorePastUserPoint;  ///< Presses that begin here are not for the map.

  void WhenEnabled() override;
  void WhenStarted() override;
  void FrameStep() override;
  void WhenDisabled() override { SetViewAllMap(false); }

 private:
  static void SetViewAllMap(bool open);
  static void ToggleUserPoint(Vec3 point);

  void InitPos();
  void PlaceCamera() const;
  /// Zoomed out so far that all the land would fit in the view, it is not panned off any of it.
  void KeepTheLandInSight();
  void CaptureKeyBoardMouse();
  void SetStartPress(Vec2 point, bool possibleTap);
  void Drag(Vec2 point);
  void CaptureJoyStick();
  void UpTouches();
  /// The ground under a screen point, from the middle of the view (m).
  Vec3 PressPosToWorld(Vec2 point) const;

  Ref<MiniMap_Render> render;
  bool isSkipOneFrameAfterOpen = false;    ///< The frame that opened the page has passed.
  bool isMouseStart = false;               ///< A drag is going on.
  bool pressNotMoveFarAfterPress = false;  ///< Its end would be a tap.
  bool wasZoom = false;                    ///< Two fingers have touched since the screen was last free.
  Vec3 posWhenPress;                       ///< The ground that was grabbed.
  Vec2 mousePosWhenPress;                  ///< Pixels.
};

}  // namespace kestro
