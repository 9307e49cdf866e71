#pragma once

#include "engine/scene/Component.h"

namespace kestro {

class Canvas;
class Localize;

/// A line of text that shows for some seconds of the wall clock. A new text replaces the one that shows.
class PopupMessage : public Component {
 public:
  static inline bool used = false;  ///< A popup shows.

  Ref<SceneObject> centerRoot, bottomRoot;  ///< The two layouts: panels that take the width of their text.
  Ref<Localize> txtCenter, txtBottom;

  /// `text` is a key, or a text with keys in it. Repeating the text that shows does not prolong it.
  void Show(std::string_view text, float seconds, bool bottom);
  void Hide();
  /// Whether this text shows now.
  bool isShowing(std::string_view text) const;

  void WhenCreated() override;
  void WhenEnabled() override { SetUsed(true); }
  void FrameStep() override;
  void WhenDisabled() override { SetUsed(false); }

 private:
  static void SetUsed(bool now_used);

  float showTime = 0;  ///< When it hides (wall-clock ms).
  std::string lastTxt;
  Ref<Canvas> canvas;
  float centerHeight = 0, bottomHeight = 0;  ///< Of the panels as laid out, for one line.
};

}  // namespace kestro
