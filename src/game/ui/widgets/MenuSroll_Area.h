#pragma once

#include "game/ui/widgets/MenuPress.h"

namespace kestro {

class MenuButton;
class MenuSroll_Bar;

/// A list that scrolls downwards or sideways: it is dragged and glides on, turns with the wheel, and follows the focus.
class MenuSroll_Area : public MenuPress {
 public:
  static inline Ref<MenuSroll_Area> nowScrolling;  ///< The one that has taken over the press.

  Ref<MenuSroll_Bar> bar;   ///< Shown while the content does not fit.
  Ref<UiRect> scroll_root;  ///< The content's parent, anchored at the top left.
  Ref<UiRect> our_rect;
  bool isHorizontal = false;  ///< It runs to the right, and its bar lies flat.
  float cur_max_size = 0;     ///< The content's length.
  float area_size = 0;        ///< The length that shows.
  float scrollAlpha_100 = 0;  ///< 0 at the start and 100 at the end; beyond them while it is pulled.
  float velocity = 0;         ///< Percent a fixed step.
  bool resizeBar = false;     ///< The bar is as long as the area.
  float mul_val = 0.5f;       ///< From a sampled drag to the velocity.
  float mul_vel = 0.85f;      ///< What a fixed step leaves of the velocity.
  float minus_val = 0.3f;     ///< What it then takes off.

  /// How far a pointer travels before its press becomes a drag.
  static float distInPixelsForStartScroll();
  bool isHor() const { return isHorizontal; }
  /// The way that the list runs.
  Vec2 Direction() const { return isHor() ? Vec2{1, 0} : Vec2{0, -1}; }
  /// The side of a size that lies along the list.
  float LengthOf(Vec2 size) const { return isHor() ? size.x : size.y; }
  Vec2 WithLength(Vec2 size, float length) const { return isHor() ? Vec2{length, size.y} : Vec2{size.x, length}; }
  bool isNeedScrollBar() const { return cur_max_size > area_size; }
  void ManualFixedUpdate();

  void isNowPressedChanget() override;
  void WhenCreated() override;
  void WhenEnabled() override;
  void FrameStep() override;

 private:
  void Measure();
  void ScrollContent();
  void UpPress();
  /// Pulls a position beyond either end back.
  void UpAlpha();
  void FollowWheel();
  void FollowFocus();
  /// Stays within the ends; positive goes further down the list.
  void ScrollBy(float distance);

  Vec2 posWhenStartScroll;
  float percent100_whenStartScroll = 0;
  float cur_offset = 0;   ///< How far the drag has gone (%).
  float last_offset = 0;  ///< The same at the last sample.
  Vec2 sizeBar;
  Ref<UiRect> barRect;
  float timer = 0;       ///< Not yet used up by fixed steps (ms).
  float lastTimeUp = 0;  ///< Wall-clock ms.
  int skip_count = 0;    ///< Fixed steps since the last sample.
  Ref<MenuButton> followed_;
};

}  // namespace kestro
