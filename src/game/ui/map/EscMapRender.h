#pragma once

#include <array>
#include <vector>

#include "engine/canvas/UiRect.h"
#include "engine/input/Key.h"
#include "game/startup/LocalizationManager.h"

namespace kestro {

class Localize;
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
  /// The line that names the keys, and its source, in which "#[map_pan]" and "#[map_zoom]" get the keys' names.
  Ref<Localize> keysHint;
  std::string keysHintSource;

  /// The keys that move the view are those he walks with; of the fixed zoom keys, those that do not move it.
  struct Keys {
    std::array<Key, 4> pan;            ///< Up, down, left and right; None where he walks with a mouse button.
    std::vector<Key> closer, farther;  ///< In the order in which the hint would name them.
  };
  static Keys KeyboardKeys();

  void WhenEnabled() override;
  void WhenStarted() override;
  void FrameStep() override;
  void WhenDisabled() override { SetViewAllMap(false); }

 private:
  static void SetViewAllMap(bool open);
  static void ToggleUserPoint(Vec3 point);

  void InitPos();
  /// Names the keys as they are bound now, in the current language.
  void ShowKeys();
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
  Keys keys;
  const LocalizationManager::Lang* keysLang = nullptr;  ///< That of the named keys.
  bool isSkipOneFrameAfterOpen = false;                 ///< The frame that opened the page has passed.
  bool isMouseStart = false;                            ///< A drag is going on.
  bool pressNotMoveFarAfterPress = false;               ///< Its end would be a tap.
  bool wasZoom = false;                                 ///< Two fingers have touched since the screen was last free.
  Vec3 posWhenPress;                                    ///< The ground that was grabbed.
  Vec2 mousePosWhenPress;                               ///< Pixels.
};

}  // namespace kestro
