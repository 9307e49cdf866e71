#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace kestro {

class JoyStick;
class Localize;
class UiGraphic;
class UiImage;
class UiText;

/// A pop-up slider. It is dragged, or moved with the arrow keys, the d-pad and the triggers.
class MenuSliderPanel : public Component {
 public:
  static constexpr float kUnset = -999999;
  static inline Ref<MenuSliderPanel> lastCreate;  ///< The one that was enabled last, while it is.

  Ref<UiImage> panel;            ///< All of it, for hit tests.
  Ref<UiGraphic> hRoot, hPoint;  ///< The track, and the handle at its left end.
  Ref<Localize> text;            ///< The title.
  Ref<UiText> value;
  Ref<UiText> L, R;  ///< The limits.
  float cur = kUnset;
  float min = 0, max = 1;
  bool isStartMove = false;                ///< The mouse press began on the panel.
  const JoyStick* useJoy = nullptr;        ///< Null for any pad.
  int moveByStep = 0;                      ///< When above 0, values are multiples of its reciprocal.
  std::function<float(float)> StepFilter;  ///< Optional: corrects each new value.
  BoundEvent<> valueChangeEvent;

  /// The open panel covers this screen point.
  static bool IsUnderMouse(Vec2 mouseOrTouchPss);
  /// Cut after the first decimal digit.
  static std::string ShortText(float number);

  void Init(std::string_view setText, float f, float min1, float max1);
  float GetCur() const { return cur; }
  /// A change raises the event, whatever the flag.
  void SetCur(float set, bool callEventValueChange = true);
  bool isPanelUnderMouse() const;
  void UpTr();
  void UpLeftRight();

  void WhenEnabled() override { lastCreate = this; }
  void FrameStep() override;
  void WhenDisabled() override;
};

}  // namespace kestro
