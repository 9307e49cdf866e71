#pragma once

#include "engine/canvas/UiText.h"
#include "game/startup/Localize.h"

/// The look that every screen shares.
namespace kestro::theme {

/// The menus, the loading screen and the gate are laid out across a 1280 x 720 window, but what they show at the sides
/// and in the middle has room in less: a window narrower than 16:9 gives them the width that it has, and only pages
/// wider than this are scaled down further.
inline constexpr Vec2 kMenuDesignSize{720, 720};
/// The HUD's pieces stand in the corners and the middle, so they are sized by the window's height, as at 16:9,
/// unless a narrow window has not the room for them side by side.
inline constexpr Vec2 kHudDesignSize{720, 720};

inline constexpr Color kAccent = Color::Hex(0xffb12e);
inline constexpr Color kInk = Color::Hex(0x0e131c);  ///< The darkest ground, and text on the accent.
inline constexpr Color kPanel = Color::Hex(0x171e2b, 0.94f);
inline constexpr Color kText = Color::Hex(0xf4f6fa);
inline constexpr Color kDimText = Color::Hex(0xaab4c5);
inline constexpr float kCornerRadius = 10;

/// Adds a text that follows the player's language.
inline UiText& AddLocalized(UiRect& rect, std::string key, TextStyle style, Vec2 alignment = anchor::kLeft,
                            Color color = kText) {
  UiText& text = UiText::AddTo(rect, std::move(key), style, alignment, color);
  rect.Object().Add<Localize>();
  return text;
}

}  // namespace kestro::theme
