#include "content/templates/startup/Spinner.h"
#include "content/templates/ui/Menus.h"
#include "content/templates/ui/Widgets.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/scene/EnumNames.h"
#include "game/core/components/Rotate.h"
#include "game/core/components/switches/EnableSync.h"
#include "game/startup/settings/SettingsQuality.h"
#include "game/startup/settings/SettingsQualityPanel.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/menus/MenuPageShape.h"
#include "game/ui/menus/MenuSetTopGroup.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuGroup.h"
#include "game/ui/widgets/MenuSettingBool.h"
#include "game/ui/widgets/MenuSettingSlider.h"
#include "game/world/environment/BlurBehind.h"

namespace kestro {
namespace {

using widgets::IconLabel;

/// Below the bar the page keeps 16 free above its cards, and under them a line of key hints.
constexpr float kAboveThePage = 16, kHintsHeight = 24, kHintsBelow = 8, kHintsAbove = 12;
constexpr float kBelowThePage = kHintsBelow + kHintsHeight + kHintsAbove;
constexpr float kBelowTheBar = 720 - 64;
constexpr Vec2 kPageSize{1152, kBelowTheBar - kAboveThePage - kBelowThePage};
/// The cards stand this far above the middle of the canvas, for the hints.
constexpr Vec2 kFrameOffset{0, (kBelowThePage - kAboveThePage) / 2};
constexpr float kTabsWidth = 280;
constexpr float kPadding = 16;
constexpr float kCardWidth = kPageSize.x - kTabsWidth - kPadding;
constexpr float kRowWidth = kCardWidth - 2 * kPadding - 18;
/// In a window narrower than 16:9 the settings' card is narrower, so that its texts show larger: beside the tabs in one
/// of about 4:3, and under them in a tall one.
constexpr float kNarrowCardWidth = 640;
constexpr float kNarrowRowWidth = kRowWidth - (kCardWidth - kNarrowCardWidth);
constexpr float kPresetHeight = 54, kPresetGap = 8;
constexpr size_t kPresetCount = 5;
constexpr float kPresetsBelow = 10;  ///< Between the presets and the rows.

/// The scrolling list of one tab. A setting's row is named after its key, and titled by the text "set_" + key.
class SettingRows {
 public:
  /// `header` is the room left above the list.
  explicit SettingRows(UiRect& tab, std::string list_name = "Rows", float header = 0)
      : rows_(widgets::MakeScrollList(UiRect::AddTo(tab.Object(), "List").Stretch(0, 0, 0, header), list_name)) {}

  SceneObject& Object() const { return rows_; }
  MenuSettingBool& Switch(const char* key) const { return widgets::MakeSwitch(Row(key), Title(key)); }
  void Choice(const char* key) const { widgets::MakeChoice(Row(key), Title(key)); }
  void Slider(const char* key) const { widgets::MakeSlider(Row(key), Title(key)); }
  void Percent(const char* key, int max = 100) const {
    widgets::MakeSlider(Row(key), Title(key), max).isPrecents = true;
  }

  template <class Target>
  MenuButtonEvent& Action(const char* key, std::string_view icon, Target& target, void (Target::*action)()) const {
    MenuButtonEvent& button = widgets::MakeListButton(Row(key), IconLabel(icon, key));
    button.OnClickEvent.Add(target, action);
    return button;
  }

  UiRect& Row(const char* name) const { return widgets::AddRow(rows_, name, kRowWidth); }

 private:
  static std::string Title(const char* key) { return Format("set_{}", key); }

  SceneObject& rows_;
};

MenuGroup& AddColumnGroup(SceneObject& object) {
  auto& group = object.Add<MenuGroup>();
  group.padding = {0, widgets::kRowGap};
  return group;
}

void FillGame(UiRect& tab, MenuEsc& menu) {
  AddColumnGroup(tab.Object());
  const SettingRows rows(tab);
  rows.Choice("Language");
  rows.Choice("HardLevel");
  rows.Switch("ShowGui");
  rows.Slider("MouseSenc");
  rows.Switch("InvMouseY");
  rows.Action("reset_settings", "backup-restore", menu, &MenuEsc::AskToRemoveSettings);
  rows.Action("erase_saves", "delete", menu, &MenuEsc::RemoveAllSaveFiles);
}

void FillDisplay(UiRect& tab) {
  AddColumnGroup(tab.Object());
  const SettingRows rows(tab);
  rows.Switch("FullScrean");
  rows.Choice("ActiveDisplay");
  rows.Percent("Resolution");
  rows.Switch("FullScreenGUI");
  rows.Switch("VSync");
  rows.Choice("TargetFPS");
  rows.Switch("ShowFPS");
}

/// Where the quality presets stand: in one line; on the narrow card, three over two, as five in one line would shrink
/// the longer names below the size of the rows.
struct PresetPlaces {
  MenuRectPlace strip;
  std::array<MenuRectPlace, kPresetCount> buttons;
};

PresetPlaces PlacePresets(bool narrow) {
  PresetPlaces places;
  const size_t first_line = narrow ? 3 : kPresetCount;
  const float width = narrow ? kNarrowRowWidth : kRowWidth;
  const int lines = narrow ? 2 : 1;
  places.strip = {.point = anchor::kTopLeft, .size = {width, lines * kPresetHeight + (lines - 1) * kPresetGap}};
  for (size_t i = 0; i < kPresetCount; ++i) {
    const bool first = i < first_line;
    const float in_line = static_cast<float>(first ? first_line : kPresetCount - first_line);
    const float button = (width - (in_line - 1) * kPresetGap) / in_line;
    const float x = static_cast<float>(first ? i : i - first_line) * (button + kPresetGap);
    const float y = first ? 0 : -(kPresetHeight + kPresetGap);
    places.buttons[i] = {.point = anchor::kTopLeft, .position = {x, y}, .size = {button, kPresetHeight}};
  }
  return places;
}

void AddPresets(UiRect& tab) {
  UiRect& strip = UiRect::AddTo(tab.Object(), "Presets");
  strip.Object().Add<MenuFocusEntry>();  // The keys come up from the rows to the preset in use.
  auto& panel = strip.Object().Add<SettingsQualityPanel>();
  panel.curColor = Color::Hex(0x2fae6a);
  const std::array buttons = {&panel.fastest, &panel.fast, &panel.good, &panel.buteffull, &panel.fantastic};
  static_assert(buttons.size() == kPresetCount);
  PresetPlaces across = PlacePresets(false);
  across.strip.rect = strip;
  across.strip.Apply();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string name(EnumName(static_cast<SettingsQuality::Types>(i)));
    UiRect& rect = UiRect::AddTo(strip.Object(), name);
    across.buttons[i].rect = rect;
    across.buttons[i].Apply();
    MenuButtonEvent& button = widgets::MakeButton(rect, name, 18);
    button.isStaickPos = true;
    button.CallBackEvent.Add(panel, &SettingsQualityPanel::Pressed);
    UiImage::AddTo(UiRect::AddTo(rect.Object(), "Current").Place(anchor::kBottom, {0, 6}, {56, 4}), Color::kClear, 2);
    *buttons[i] = button;
  }
  // In ink, as the chosen button is lit in the accent while the keys or the pointer are on it.
  SceneObject& working = AddSpinner(strip.Object(), anchor::kBottomRight, {-12, 12}, 14);  // Clear of the longest name.
  working.Get<UiImage>()->color = theme::kInk.WithAlpha(0.25f);
  working.FindChild("Arc")->Get<UiImage>()->color = theme::kInk;
  Rotate& turning = working.Add<Rotate>();
  turning.speed = {0, 0, -300};
  turning.ignorePause = true;
  working.SetActive(false);
  panel.working = working.Get<UiRect>();
}

void FillGraphics(UiRect& tab) {
  MenuGroup& group = AddColumnGroup(tab.Object());
  tab.Object().Add<BlurBehindDisabler>();  // The player wants to see what these settings do.
  AddPresets(tab);
  const SettingRows rows(tab, "Rows", PlacePresets(false).strip.size.y + kPresetsBelow);
  rows.Percent("DistanceView");
  rows.Percent("ObjectsDencity", 140);
  rows.Percent("TrafficDencity");
  for (const char* key : {"Shadow", "MaterialsQuality", "Textures", "Anisotropic"}) rows.Choice(key);
  rows.Switch("DefferedRendering");
  for (const char* key : {"Aliasing", "SSAO", "ColorCorrection", "MotionBlur"}) rows.Choice(key);
  rows.Action("reset_defaults", "backup-restore", group, &MenuGroup::ToDef_Render)
      .OnClickEvent.Add(*tab.Object().GetBelow<SettingsQualityPanel>(), &SettingsQualityPanel::UpCurr);
}

void FillSound(UiRect& tab) {
  AddColumnGroup(tab.Object());
  const SettingRows rows(tab);
  MenuSettingBool& enabled = rows.Switch("Sound_Enabled");
  enabled.isAvailable = audio::IsOpen;
  enabled.unavailableText = "no_sound_device";
  for (const char* key : {"Sound_Total", "Sound_Effects", "Sound_Music"}) rows.Percent(key);
}

/// The group's name tells it which device its rows bind.
void FillBindings(UiRect& tab, std::string device, void (MenuGroup::*reset)()) {
  const SettingRows rows(tab, std::move(device));
  widgets::MakeBindingRow(rows.Row("Pattern"));
  rows.Action("reset_defaults", "backup-restore", AddColumnGroup(rows.Object()), reset);
}

/// The cards of the page, and the tabs in the left one; or in a tall narrow window, in the one on top.
class Tabs {
 public:
  explicit Tabs(UiRect& page)
      : frame_(UiRect::AddTo(page.Object(), "Frame").Place(anchor::kCenter, {}, kPageSize).Object()),
        tabs_card_(AddCard("Tabs", anchor::kLeft, kTabsWidth)),
        list_(AddInterior(tabs_card_, "List").Object()),
        card_(AddCard("Card", anchor::kRight, kCardWidth)) {}

  /// Across, the page is as wide as 16:9 has room for. Narrower, it keeps the tabs beside a narrower card. In a column
  /// the tabs stand in two columns of four over the card, and their list reaches below the card by what a column of
  /// buttons keeps free, so that the fifth begins the second column.
  void AddShapes(Canvas& canvas, UiRect& pad, UiRect& graphics) const {
    constexpr float kTab = 50, kFourTabs = 4 * kTab + 3 * widgets::kRowGap, kKeptFree = 60;
    constexpr float kListHeight = kFourTabs + kKeptFree + kTab / 2;  // Four fit, and a fifth does not.
    constexpr Vec2 kTabsCard{kNarrowCardWidth, kFourTabs + 2 * kPadding};
    constexpr Vec2 kColumn{kNarrowCardWidth, kTabsCard.y + kPadding + kPageSize.y};
    constexpr Vec2 kNarrower{kTabsWidth + kPadding + kNarrowCardWidth, kPageSize.y};
    const Vec2 margins = Vec2::kOne * 2 * kPadding;
    auto& shape = canvas.Object().Add<MenuPageShape>();
    shape.canvas = canvas;
    UiRect& frame = *frame_.Get<UiRect>();
    UiRect& tabs = *tabs_card_.Get<UiRect>();
    UiRect& list = *list_.Get<UiRect>();
    UiRect& card = *card_.Get<UiRect>();
    // The pad's picture keeps its shape, smaller, beside the list of what its buttons were mapped to.
    constexpr float kPadOnTheNarrowCard = 0.66f;
    const MenuRectPlace pad_across{pad, pad.Pivot(), pad.AnchoredPosition(), pad.SizeDelta()};
    MenuRectPlace pad_narrow = pad_across;
    pad_narrow.scale = kPadOnTheNarrowCard;
    const MenuRectPlace list_beside{.rect = list, .stretched = true, .inset = kPadding};
    MenuPageLayout& across = shape.shapes.emplace_back();
    across.size = {kPageSize.x + 2 * kPadding, kBelowTheBar};
    across.places = {{frame, anchor::kCenter, kFrameOffset, kPageSize},
                     {tabs, anchor::kLeft, {}, {kTabsWidth, kPageSize.y}},
                     list_beside,
                     {card, anchor::kRight, {}, {kCardWidth, kPageSize.y}},
                     pad_across};
    MenuPageLayout& narrower = shape.shapes.emplace_back();
    narrower.size = {kNarrower.x + margins.x, kBelowTheBar};
    narrower.narrowed = true;
    narrower.places = {{frame, anchor::kCenter, kFrameOffset, kNarrower},
                       {tabs, anchor::kLeft, {}, {kTabsWidth, kPageSize.y}},
                       list_beside,
                       {card, anchor::kRight, {}, {kNarrowCardWidth, kPageSize.y}},
                       pad_narrow};
    MenuPageLayout& column = shape.shapes.emplace_back();
    column.size = kColumn + Vec2{2 * kPadding, kAboveThePage + kBelowThePage};
    column.narrowed = true;
    column.places = {{frame, anchor::kCenter, kFrameOffset, kColumn},
                     {tabs, anchor::kTop, {}, kTabsCard},
                     {list, anchor::kTopLeft, {kPadding, -kPadding}, {kNarrowCardWidth - 2 * kPadding, kListHeight}},
                     {card, anchor::kBottom, {}, {kNarrowCardWidth, kPageSize.y}},
                     pad_narrow};
    // The presets, and the graphics' rows below them.
    UiRect& strip = *graphics.Object().FindChild("Presets")->Get<UiRect>();
    UiRect& rows = *graphics.Object().FindChild("List")->Get<UiRect>();
    for (MenuPageLayout& layout : shape.shapes) {
      PresetPlaces presets = PlacePresets(layout.narrowed);
      presets.strip.rect = strip;
      layout.places.push_back(presets.strip);
      for (size_t i = 0; i < kPresetCount; ++i) {
        presets.buttons[i].rect = strip.Object().Child(static_cast<int>(i)).Get<UiRect>();
        layout.places.push_back(presets.buttons[i]);
      }
      layout.places.push_back({.rect = rows, .stretched = true, .more_at_top = presets.strip.size.y + kPresetsBelow});
    }
    // The lists, their rows and what else is laid out by a row's width, give or take: the rest follows their edges.
    shape.narrowed_below = card_;
    shape.narrowed_widths = {kRowWidth - 50, kCardWidth};
    shape.narrower = kCardWidth - kNarrowCardWidth;
  }

  /// Returns the tab's content. The first one is open.
  UiRect& Add(const std::string& key, std::string_view icon) {
    UiRect& content = AddInterior(card_, key + "_content");
    content.Object().SetActive(list_.ChildCount() == 0);
    UiRect& row = widgets::AddRow(list_, key, kTabsWidth - 2 * kPadding, 50);
    widgets::MakeTab(row, IconLabel(icon, key), content);

    UiRect& mark = UiRect::AddTo(row.Object(), "Open").Place(anchor::kLeft, {-10, 0}, {4, 28});
    UiImage::AddTo(mark, theme::kAccent, 2);
    mark.Object().SetActive(content.Object().IsActive());
    content.Object().Add<EnableSync>().ref2 = mark.Object();
    return content;
  }

 private:
  SceneObject& AddCard(std::string name, Vec2 side, float width) {
    return widgets::MakeCard(UiRect::AddTo(frame_, std::move(name)).Place(side, {}, {width, kPageSize.y})).Object();
  }
  static UiRect& AddInterior(SceneObject& card, std::string name) {
    return UiRect::AddTo(card, std::move(name)).Stretch(kPadding, kPadding, kPadding, kPadding);
  }

  SceneObject& frame_;
  SceneObject& tabs_card_;
  SceneObject& list_;
  SceneObject& card_;
};

/// What Return or the pad's A does in a tab's rows, besides moving between them.
enum class RowKeys { kChange, kRebind, kSelect };

/// Under the cards, in the middle: what the keys or the pad do in the open tab. It shows with the tab's content.
void AddKeyHints(UiRect& page, UiRect& content, RowKeys rows) {
  UiRect& line = UiRect::AddTo(page.Object(), content.Name() + "_hints")
                     .Span(anchor::kBottomLeft, anchor::kBottomRight, {kPadding, kHintsBelow},
                           {-kPadding, kHintsBelow + kHintsHeight});
  const std::string arrows = IconText("arrow-up") + IconText("arrow-down"), pad = IconText("gamepad-variant"),
                    enter = IconText("keyboard-return");
  std::string keys, pad_keys;
  switch (rows) {
    case RowKeys::kChange:
      keys = Format("{}  #[hint_move]        {}{}  #[hint_change]        {}  #[hint_select]        #[hint_back]",
                    arrows, IconText("arrow-left"), IconText("arrow-right"), enter);
      pad_keys = Format("{}  #[hint_move]        A  #[hint_select]        B  #[hint_pad_back]", pad);
      break;
    case RowKeys::kRebind:
      keys = Format("{}  #[hint_move]        {}  #[hint_rebind]        #[hint_back]", arrows, enter);
      pad_keys = Format("{}  #[hint_move]        A  #[hint_rebind]        B  #[hint_pad_back]", pad);
      break;
    case RowKeys::kSelect:
      keys = Format("{}  #[hint_move]        {}  #[hint_select]        #[hint_back]", arrows, enter);
      pad_keys = Format("{}  #[hint_move]        A  #[hint_select]        B  #[hint_pad_back]", pad);
      break;
  }
  widgets::MakeDeviceHints(line, std::move(keys), std::move(pad_keys), anchor::kCenter);
  // A row waiting for a key says itself what it takes; Escape, or Start on the pad, gives up the wait.
  if (rows == RowKeys::kRebind)
    widgets::AddWaitingHints(line, "#[hint_cancel]", "Start  #[hint_pad_cancel]", anchor::kCenter);
  line.Object().SetActive(content.Object().IsActive());
  content.Object().Add<EnableSync>().ref2 = line.Object();
}

}  // namespace

void BuildSettingsPage(UiRect& page, MenuEsc& menu) {
  // Wider than the menu's narrowest, so a narrow window scales it down to fit; a 16:9 one shows it as it is.
  Canvas& canvas = Canvas::AddTo(page.Object(), {kPageSize.x + 2 * kPadding, kBelowTheBar});
  page.Object().Add<MenuTabbedPage>().set_text = "menu_settings";
  // The tabs: Right steps into the open one's page, also where they stand in two columns.
  AddColumnGroup(page.Object()).inListOrder = true;
  page.Object().Add<MenuFocusKeeper>().remember = false;
  Tabs tabs(page);
  UiRect& game = tabs.Add("tab_game", "tune");
  FillGame(game, menu);
  UiRect& display = tabs.Add("tab_display", "monitor");
  FillDisplay(display);
  UiRect& graphics = tabs.Add("tab_graphics", "image-filter-hdr");
  FillGraphics(graphics);
  UiRect& sound = tabs.Add("tab_sound", "volume-high");
  FillSound(sound);
  UiRect& keyboard = tabs.Add("tab_keyboard", "keyboard");
  FillBindings(keyboard, "Keyboard", &MenuGroup::ToDef_KeyBoard);
  UiRect& pad = tabs.Add("tab_pad", "gamepad-variant");
  FillBindings(pad, "JoyStick", &MenuGroup::ToDef_JoyStick);
  UiRect& mapping = tabs.Add("tab_mapping", "wrench");
  BuildPadMapping(mapping, kRowWidth);
  tabs.AddShapes(canvas, *mapping.Object().FindChild("Pad")->Get<UiRect>(), graphics);
  for (UiRect* values : {&game, &display, &graphics, &sound}) AddKeyHints(page, *values, RowKeys::kChange);
  for (UiRect* bindings : {&keyboard, &pad}) AddKeyHints(page, *bindings, RowKeys::kRebind);
  AddKeyHints(page, mapping, RowKeys::kSelect);
}

}  // namespace kestro
