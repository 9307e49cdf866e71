#pragma once

#include "engine/canvas/TextLayout.h"
#include "engine/canvas/UiGraphic.h"
#include "engine/scene/BoundEvent.h"

namespace kestro {

/// One editable line of text. It draws the text and the caret only: put it on a child of a panel.
/// A click focuses it; Return, Escape, a click elsewhere and being disabled end the editing.
class UiTextField : public UiGraphic {
 public:
  TextStyle style;
  std::string placeholder;  ///< Shown faintly while the text is empty.
  int character_limit = 0;  ///< 0 for none.
  BoundEvent<UiTextField&> changed;
  /// Raised when the focus is lost. Escape first restores the text that the editing began with.
  BoundEvent<UiTextField&> editing_ended;

  const std::string& Text() const { return text_; }
  /// Drops control characters and what is over the limit, and raises no event.
  void SetText(std::string_view text);
  bool IsFocused() const;
  /// Takes the keyboard from the next frame on. Nothing happens while the field is not active and enabled.
  void Focus();
  void EndEditing();
  /// The field that has the keyboard, if any.
  static Ref<UiTextField> Focused();

  void FrameStep() override;
  void WhenDisabled() override;
  void Paint(Painter& painter, const Rect& area) const override;

 private:
  void Insert(std::string_view typed);
  void HandleEditingKeys();
  bool IsUnderMouse() const;

  std::string text_;
  std::string text_before_editing_;
  size_t caret_ = 0;           ///< In bytes.
  int64_t focus_frame_ = 0;    ///< The key that focused the field must not be typed into it.
  double caret_moved_at_ = 0;  ///< Unscaled seconds; the blinking starts over from here.
  mutable Transient<TextLayout> layout_;
};

}  // namespace kestro
