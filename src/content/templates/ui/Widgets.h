#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/templates/ui/Theme.h"

namespace kestro {
class MenuButtonEvent;
class MenuButtonGroup;
class MenuSettingBool;
class MenuSettingBut;
class MenuSettingSlider;
class MenuSettingText;
class MenuStyle;
}  // namespace kestro

/// The widgets in the game's look. Each takes a placed rectangle and fills it; the focused one turns the accent colour.
namespace kestro::widgets {

inline constexpr float kRowHeight = 46;
inline constexpr float kRowGap = 6;
inline constexpr float kRowInset = 18;  ///< From a row's edge to its contents.

/// The styles that the widgets use, for the root object to initialise.
std::vector<std::shared_ptr<MenuStyle>> Styles();

/// A text for `Localize`: an icon, and after it the text of a key.
std::string IconLabel(std::string_view icon, std::string_view key);
/// The next row of a `MenuGroup`'s column.
UiRect& AddRow(SceneObject& parent, std::string name, float width, float height = kRowHeight);
/// A dark panel with a faint rim.
UiRect& MakeCard(UiRect& rect);
/// Makes `area` scroll, and returns the parent for its rows, which end 18 units short of its right edge.
SceneObject& MakeScrollList(UiRect& area, std::string content_name);

/// An entry of a list: its label is at the left, and it has no panel without the focus.
MenuButtonEvent& MakeListButton(UiRect& rect, std::string label, float text_size = 20);
/// A button that stands alone: outlined, with its label in the middle.
MenuButtonEvent& MakeButton(UiRect& rect, std::string label, float text_size = 19);
/// A button of the top bar, which the focus never visits.
MenuButtonEvent& MakeBarButton(UiRect& rect, std::string label);
/// Looks like a list's entry, and opens `content`.
MenuButtonGroup& MakeTab(UiRect& rect, std::string label, UiRect& content, float text_size = 20);

// These edit the setting that has the rectangle's name.
MenuSettingBool& MakeSwitch(UiRect& rect, std::string title);
MenuSettingText& MakeChoice(UiRect& rect, std::string title, float text_size = 20);
MenuSettingSlider& MakeSlider(UiRect& rect, std::string title, int max = 100);
/// The pattern that a group of bindings copies for its rows.
MenuSettingBut& MakeBindingRow(UiRect& rect);

/// A line of hints in dim text for `Localize`: one for the keys and the mouse, one for a pad, each shown while the
/// player uses that.
void MakeDeviceHints(UiRect& rect, std::string keys, std::string pad, Vec2 alignment);
/// Hints of a line made by MakeDeviceHints that show instead while a row waits for a key to bind.
void AddWaitingHints(UiRect& rect, std::string keys, std::string pad, Vec2 alignment);

}  // namespace kestro::widgets
