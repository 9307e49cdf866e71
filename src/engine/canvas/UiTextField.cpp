/*
 * Keeps at most one field focused through a reference that all fields share, and feeds that field
 * the frame's typed text and editing keys. Text from the keyboard and from code passes through the
 * same filtered insertion at the caret. A frame step settles the focus first, then typing, editing
 * keys and cancelling, and raises `changed` at most once before the editing can end. Painting
 * measures the text before the caret to scroll the line and to place the blinking bar.
 */
#include "engine/canvas/UiTextField.h"

#include "engine/canvas/Utf8.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/input/Input.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

Ref<UiTextField> focused_field;

}  // namespace

void UiTextField::SetText(std::string_view text) {
  const std::string wanted(text);  // It may be a view of our own text.
  text_.clear();
  caret_ = 0;
  Insert(wanted);
}

void UiTextField::Insert(std::string_view typed) {
  std::string accepted;
  int length = utf8::Length(text_);
  // The count includes the characters already there: with a limit of 5 and 4 present, typing "ab"
  // adds only "a".
  for (size_t position = 0; position < typed.size() && (character_limit <= 0 || length < character_limit);) {
    const char32_t character = utf8::Next(typed, position);
    constexpr char32_t kDelete = 0x7F;
    if (character < ' ' || character == kDelete) continue;
    utf8::Append(accepted, character);
    ++length;
  }
  text_.insert(caret_, accepted);
  caret_ += accepted.size();
}

bool UiTextField::IsFocused() const { return focused_field == this; }

Ref<UiTextField> UiTextField::Focused() { return focused_field; }

void UiTextField::Focus() {
  // Focusing a focused field again must not overwrite the text that Escape restores.
  if (IsFocused() || !IsActiveAndEnabled()) return;
  if (focused_field) focused_field->EndEditing();
  focused_field = this;
  text_before_editing_ = text_;
  caret_ = text_.size();
  focus_frame_ = timing::FrameCount();
  caret_moved_at_ = timing::UnscaledTime();
}

void UiTextField::EndEditing() {
  if (!IsFocused()) return;
  // Cleared before the event, so a handler already sees the field unfocused and a nested call
  // returns at once.
  focused_field = nullptr;
  editing_ended(*this);
}

void UiTextField::WhenDisabled() { EndEditing(); }

bool UiTextField::IsUnderMouse() const {
  const Rect area = Rectangle().LocalRect();
  const Vec2 mouse = input::MousePosition();
  return area.Contains(Object().PointToLocal({mouse.x, mouse.y, 0}).XY());
}

void UiTextField::FrameStep() {
  // This also skips a click made in the frame of focusing, which could otherwise end the editing
  // at once.
  if (IsFocused() && focus_frame_ == timing::FrameCount()) return;
  if (input::WentDown(Key::Mouse0)) return IsUnderMouse() ? Focus() : EndEditing();
  if (!IsFocused()) return;

  const size_t caret_before = caret_;
  // Comparing whole texts means that a letter typed and erased within one frame raises no event.
  const std::string text_before = text_;
  Insert(input::TypedText());
  HandleEditingKeys();
  const bool cancelled = input::WentDown(Key::Escape);
  if (cancelled) SetText(text_before_editing_);
  if (caret_ != caret_before) caret_moved_at_ = timing::UnscaledTime();
  if (text_ != text_before) changed(*this);
  if (cancelled || input::WentDown(Key::Return) || input::WentDown(Key::KeypadEnter)) EndEditing();
}

void UiTextField::HandleEditingKeys() {
  // At either end of the text the neighbour is the caret itself, so erasing takes zero bytes and
  // moving changes nothing.
  const size_t previous = utf8::Previous(text_, caret_);
  size_t next = caret_;
  if (next < text_.size()) utf8::Next(text_, next);

  if (input::WentDownOrRepeated(Key::Backspace)) {
    text_.erase(previous, caret_ - previous);
    caret_ = previous;
  } else if (input::WentDownOrRepeated(Key::Delete)) {
    text_.erase(caret_, next - caret_);
  } else if (input::WentDownOrRepeated(Key::ArrowLeft)) {
    caret_ = previous;
  } else if (input::WentDownOrRepeated(Key::ArrowRight)) {
    caret_ = next;
  } else if (input::WentDown(Key::Home)) {
    caret_ = 0;
  } else if (input::WentDown(Key::End)) {
    caret_ = text_.size();
  }
}

void UiTextField::Paint(Painter& painter, const Rect& area) const {
  constexpr float kCaretWidth = 1.5f;
  constexpr float kPlaceholderAlpha = 0.4f;
  // A long text slides left to keep the caret in view.
  const float caret = IsFocused() ? MeasureText(std::string_view(text_).substr(0, caret_), style).x : 0;
  // With a width of 100 and the caret at 130, the text moves left by 31.5, which puts the caret
  // against the right edge.
  const float left = area.x - Max(caret + kCaretWidth - area.width, 0);

  painter.ClipTo(area);
  layout_.Set(text_.empty() ? placeholder : text_, style);
  painter.Text(layout_, {left, area.y, area.width, area.height}, anchor::kLeft,
               color.WithAlpha(color.a * (text_.empty() ? kPlaceholderAlpha : 1)));

  // Lit for the first half of each second since the last move, so the caret stays visible while
  // one types.
  const bool caret_lit = std::fmod(timing::UnscaledTime() - caret_moved_at_, 1.0) < 0.5;
  if (!IsFocused() || !caret_lit) return;
  const float height = layout_.LineHeight();
  painter.Panel({.area = {left + caret, area.Center().y - height / 2, kCaretWidth, height}, .color = color});
}

}  // namespace kestro
