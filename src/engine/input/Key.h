#pragma once

#include "engine/scene/EnumNames.h"

namespace kestro {

/// A key, by its place on a US keyboard, or a button of the mouse or of a pad. The names are stored in the player's
/// settings: never rename one.
enum class Key {
  // clang-format off
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Return, Escape, Backspace, Tab, Space,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Apostrophe, BackQuote, Comma, Period, Slash,
  CapsLock, PrintScreen, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown,
  ArrowRight, ArrowLeft, ArrowDown, ArrowUp,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  NumLock, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadPeriod,
  LeftControl, LeftShift, LeftAlt, LeftSystem, RightControl, RightShift, RightAlt, RightSystem, Menu,
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,  ///< Left, right, middle, back, forward.
  // clang-format on
};

template <>
inline constexpr int kEnumValueLimit<Key> = static_cast<int>(Key::Mouse4) + 1;

inline constexpr int kMaxPads = 8;
inline constexpr int kPadButtonCount = 20;
inline constexpr int kPadAxisCount = 10;

/// The nameless key of a button of the pad in slot `pad`; slot -1 stands for any pad.
constexpr Key PadButtonKey(int pad, int button) { return static_cast<Key>(350 + kPadButtonCount * pad + button); }
constexpr bool IsMouseButton(Key key) { return key >= Key::Mouse0 && key <= Key::Mouse4; }

}  // namespace kestro
