/*
 * Builds the main menu on an empty root: the shaded background, a layer of pages, the main panel
 * with its column of entries, and the bar on top. Pages start inactive, and an entry is tied to
 * its page when the entry is made, so the page must exist first. Most clicks go to the menu
 * component on the root, while the bar's two back buttons go to the bar's own component. The
 * builders store the parts that these components need in their fields.
 */
#include "content/templates/ui/Menus.h"
#include "content/templates/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/scene/Templates.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/menus/MenuPodium.h"
#include "game/ui/menus/MenuSetTopGroup.h"
#include "game/ui/menus/MenuTopPanel.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuFocusManager.h"
#include "game/ui/widgets/MenuGroup.h"
#include "game/ui/widgets/MenuSettingText.h"
#include "game/world/environment/BlurBehind.h"

namespace kestro {
namespace {

using widgets::IconLabel;

constexpr std::string_view kMapPageTemplate = "Ui/MapPage";
constexpr float kBarHeight = 64;
constexpr float kMargin = 64;
constexpr Vec2 kEntrySize{420, 52};
constexpr float kEntryText = 22;

/// The column of the main panel.
class Entries {
 public:
  // Keeps references only, so the list and the menu must outlive it; it is used as a local while
  // the panel is built.
  Entries(SceneObject& list, MenuEsc& menu) : list_(list), menu_(menu) {}

  UiRect& AddRow(std::string name) const { return widgets::AddRow(list_, std::move(name), kEntrySize.x, kEntrySize.y); }

  // Rows appear in the order of the calls. The button is returned so that the caller can store it
  // in the menu.
  MenuButtonEvent& AddAction(std::string name, std::string label, void (MenuEsc::*action)()) const {
    MenuButtonEvent& button = widgets::MakeListButton(AddRow(std::move(name)), std::move(label), kEntryText);
    button.OnClickEvent.Add(menu_, action);
    return button;
  }

  // The tab joins the group on the menu's own object, not the one on the list that holds its row.
  // That group must therefore be on the root before the first page button is made.
  void AddPageButton(std::string name, std::string label, UiRect& page) const {
    widgets::MakeTab(AddRow(std::move(name)), std::move(label), page, kEntryText).manualGroup =
        menu_.Object().Get<MenuGroup>();
  }

 private:
  SceneObject& list_;
  MenuEsc& menu_;
};

/// Shades the left of the podium, where the texts are. The menu makes it dark grey, which the tint turns to ink.
UiImage& AddBackground(SceneObject& root) {
  // Multiplied by the image's grey of 0.2, this gives about 0.04, 0.056 and 0.088: a very dark
  // blue.
  constexpr Color kTint{0.2f, 0.28f, 0.44f, 0.94f};
  constexpr float kEdgeAlpha = 0.78f, kWidth = 330, kFadeWidth = 330;
  UiRect& rect = UiRect::AddTo(root, "Background").Span(anchor::kBottomLeft, anchor::kTopLeft, {}, {kWidth, 0});
  UiImage& image = UiImage::AddTo(rect, {0.2f, 0.2f, 0.2f, 1});
  image.gradient = {kTint, kTint.WithAlpha(kEdgeAlpha), true};
  UiRect& fade =
      UiRect::AddTo(rect.Object(), "Fade").Span(anchor::kBottomRight, anchor::kTopRight, {}, {kFadeWidth, 0});
  // Starts with the colour and alpha at which the first strip ends, so the join does not show, and
  // runs out to nothing over another 330, at 660 from the left.
  UiImage::AddTo(fade, image.color).gradient = {image.gradient.to, kTint.WithAlpha(0), true};
  return image;
}

// Pages are translucent and ask for a blur of what lies behind them. They start hidden, so that
// none is open until something opens it.
UiRect& AddPage(SceneObject& pages, std::string name) {
  UiRect& page = UiRect::AddTo(pages, std::move(name)).Stretch();
  page.Object().SetActive(false);
  page.Object().Add<BlurBehindRequared>();
  UiImage::AddTo(page, theme::kInk.WithAlpha(0.55f));
  return page;
}

SceneObject& AddWherePage(SceneObject& pages, MenuEsc& menu) {
  SceneObject& page = AddPage(pages, "Where").Object();
  page.Add<MenuSetTopGroup>().set_text = "where_title";
  page.Add<MenuGroup>().alighContent = MenuGroup::AlignType::None;
  page.Add<MenuFocusKeeper>();
  SceneObject& card = widgets::MakeCard(UiRect::AddTo(page, "Card").Place(anchor::kCenter, {}, {460, 330})).Object();
  // Down the card of 330, the icon takes 36 to 100, the title 112 to 152 and the text 160 to 220.
  // The button below starts at 330 - 36 - 50 = 244.
  UiImage::AddIconTo(UiRect::AddTo(card, "Icon").Place(anchor::kTop, {0, -36}, {64, 64}), "city", theme::kAccent);
  theme::AddLocalized(UiRect::AddTo(card, "Title").Place(anchor::kTop, {0, -112}, {400, 40}), "where_single",
                      {30, FontWeight::kMedium}, anchor::kCenter);
  theme::AddLocalized(UiRect::AddTo(card, "Text").Place(anchor::kTop, {0, -160}, {380, 60}), "where_single_text", {19},
                      anchor::kTop, theme::kDimText)
      .wrap = true;
  // TODO(online): a second card, for the list of servers.
  widgets::MakeButton(UiRect::AddTo(card, "PlaySingle").Place(anchor::kBottom, {0, 36}, {300, 50}), "menu_play")
      .OnClickEvent.Add(menu, &MenuEsc::Where_PlaySingle);
  return page;
}

/// The button by which other systems open a page. The focus alone opens it, so it is kept out of sight.
MenuButton& AddPageOpener(SceneObject& root, UiRect& page) {
  SceneObject& object = UiRect::AddTo(root, "Open" + page.Name()).Object();
  // The opener is a child of the root, apart from the column, so the visible entry and this one
  // can lead to the same page.
  object.SetActive(false);
  auto& opener = object.Add<MenuButtonGroup>();
  opener.content = page;
  return opener;
}

void AddMapPage(SceneObject& pages, const Entries& entries, MenuEsc& menu) {
  // The map is optional: if its template is not registered, the menu gets neither the entry nor
  // the page, and `buttonMap` stays unset. Code that uses `buttonMap` has to allow for that.
  const Ref<SceneObject> pattern = templates::Find(kMapPageTemplate);
  if (!pattern) return;
  SceneObject& page = *pattern->Clone(&pages);
  // Must come before the opener is made, which builds its own name from the page's.
  page.SetName(pattern->Name());
  page.SetActive(false);
  entries.AddPageButton("Map", IconLabel("map", "menu_map"), *page.Get<UiRect>());
  menu.buttonMap = AddPageOpener(menu.Object(), *page.Get<UiRect>());
}

void AddLogo(SceneObject& panel) {
  // Heights here count from the middle of the panel's left edge. The logo reaches down to 212 - 55
  // = 157, just above the tagline, whose top is at 140 + 14 = 154.
  UiRect& logo = UiRect::AddTo(panel, "Logo").Place(anchor::kLeft, {kMargin + 12, 212}, {460, 110});
  UiText::AddTo(logo, "", {.size = 96, .weight = FontWeight::kBold, .letter_spacing = -0.02f});
  UiRect& rule = UiRect::AddTo(panel, "Rule").Place(anchor::kLeft, {kMargin + widgets::kRowInset, 140}, {40, 4});
  UiImage::AddTo(rule, theme::kAccent, 2);
  UiRect& tagline = UiRect::AddTo(panel, "Tagline").Place(anchor::kLeft, {kMargin + 72, 140}, {400, 28});
  theme::AddLocalized(tagline, "loading_tagline", {19}, anchor::kLeft, theme::kDimText);
}

// The first page has nothing to go back to: Escape, or the pad's B, leaves the menu for the game.
void AddKeyHints(SceneObject& panel) {
  UiRect& rect =
      UiRect::AddTo(panel, "Hints").Place(anchor::kBottomLeft, {kMargin + widgets::kRowInset, 26}, {600, 24});
  // The keyboard's text comes first, then the pad's. Both list the same three actions in the same
  // order: move, select, leave for the game.
  widgets::MakeDeviceHints(
      rect,
      Format("{}{}  #[hint_move]        {}  #[hint_select]        #[hint_to_game]", IconText("arrow-up"),
             IconText("arrow-down"), IconText("keyboard-return")),
      Format("{}  #[hint_move]        A  #[hint_select]        B  #[hint_pad_to_game]", IconText("gamepad-variant")),
      anchor::kLeft);
}

SceneObject& AddMainPanel(SceneObject& root, SceneObject& pages, MenuEsc& menu) {
  SceneObject& panel = UiRect::AddTo(root, "MainPanel").Stretch().Object();
  panel.Add<MenuFocusKeeper>();
  AddLogo(panel);
  AddKeyHints(panel);
  // Centred 104 below the middle, the column runs from 96 above it to 304 below, which keeps it
  // under the rule and the tagline.
  UiRect& list = UiRect::AddTo(panel, "Entries").Place(anchor::kLeft, {kMargin, -104}, {kEntrySize.x, 400});
  list.Object().Add<MenuGroup>().padding = {0, widgets::kRowGap};
  const Entries entries(list.Object(), menu);

  // Only stored here; the button itself is made with the play label.
  menu.resume_label = IconLabel("play", "menu_resume");
  menu.play_button = entries.AddAction("Play", IconLabel("play", "menu_play"), &MenuEsc::LoadGame);
  AddMapPage(pages, entries, menu);
  // TODO(garage): the entries and pages of the cars, the guns and the street garage.
  // TODO(missions): the story events' entry and page.
  // TODO(online): the online play's entry and page.
  // TODO(fly camera): the photo mode's entry.
  // TODO(touch): the touch layout editor's entry.
  menu.timeWeather =
      widgets::MakeChoice(entries.AddRow("TimeWeather"), IconLabel("weather-partlycloudy", "menu_weather"), kEntryText);
  menu.timeWeather->isSkipSaves = true;
  menu.timeWeather->ChangeEvent.Add(menu, &MenuEsc::UpTimeWeather);
  // The page is made before its entry, which needs it, and is filled while still hidden.
  UiRect& settings = AddPage(pages, "SettingsPage");
  BuildSettingsPage(settings, menu);
  entries.AddPageButton("Settings", IconLabel("settings", "menu_settings"), settings);
  menu.exitButton = entries.AddAction("Exit", IconLabel("logout", "menu_exit"), &MenuEsc::ExitGamePressed);
  return panel;
}

/// A number with an icon at its right; `right` is from the right of the parent.
UiText& AddCounter(SceneObject& parent, std::string name, float right, std::string_view icon, Color color) {
  // The number is aligned right, so it grows to the left as it gets longer. The icon lies outside
  // this rectangle, 6 to 30 past its right edge, so a `right` of -30 puts the icon flush with the
  // parent's edge.
  UiRect& rect = UiRect::AddTo(parent, std::move(name)).Place(anchor::kRight, {right, 0}, {160, 32});
  UiImage::AddIconTo(UiRect::AddTo(rect.Object(), "Icon").Place(anchor::kRight, {30, 0}, {24, 24}), icon, color);
  return UiText::AddTo(rect, "0", {20, FontWeight::kMedium}, anchor::kRight, theme::kText);
}

MenuTopPanel& AddTopBar(SceneObject& root, MenuEsc& menu) {
  // As wide as the screen and `kBarHeight` tall. The pages leave the same height free at their
  // top.
  UiRect& rect = UiRect::AddTo(root, "TopBar").Span(anchor::kTopLeft, anchor::kTopRight, {0, -kBarHeight});
  UiImage::AddTo(rect, theme::kInk.WithAlpha(0.8f));
  SceneObject& bar = rect.Object();
  auto& top = bar.Add<MenuTopPanel>();
  const auto add_button = [&](std::string name, Vec2 side, float width, std::string label) -> MenuButtonEvent& {
    // Offsets point inwards: positive from the left edge, negative from the right.
    const float inset = side == anchor::kLeft ? 16 : -16;
    UiRect& place = UiRect::AddTo(bar, std::move(name)).Place(side, {inset, 0}, {width, 40});
    return widgets::MakeBarButton(place, std::move(label));
  };

  MenuButtonEvent& back = add_button("Back", anchor::kLeft, 140, IconLabel("arrow-left", "menu_back"));
  back.OnClickEvent.Add(top, &MenuTopPanel::BackPressed);
  top.back_button = back;
  // Takes the same place as the back button, so the two are not to be shown together. The bar's
  // component holds both.
  MenuButtonEvent& to_game = add_button("BackToGame", anchor::kLeft, 140, IconLabel("play", "menu_to_game"));
  to_game.OnClickEvent.Add(top, &MenuTopPanel::BackToGaemPressed);
  top.back_to_game = to_game;
  MenuButtonEvent& exit = add_button("ExitButton", anchor::kRight, 116, IconLabel("power", "menu_exit"));
  exit.OnClickEvent.Add(menu, &MenuEsc::ExitGamePressed);
  // Not the same field as `exitButton`, which holds the entry in the column. The names differ only
  // in case, and both buttons call the same method.
  menu.ExitButton = exit;

  // Starts 24 past the back button, which ends at 16 + 140 = 156.
  UiRect& title = UiRect::AddTo(bar, "PageTitle").Place(anchor::kLeft, {180, 0}, {420, 40});
  theme::AddLocalized(title, "", {24, FontWeight::kMedium});
  // Found on the title's object once the text has been added with an empty key, so that the bar
  // can set the heading through it.
  top.cur_gruop_txt = title.Object().Get<Localize>();

  // Measured from the middle, so that on a wide screen, where the bar does not move it, it clears the exit button.
  top.right_panel = UiRect::AddTo(bar, "Balances").Place(anchor::kCenter, {415, 0}, {400, 40});
  // One counter serves two fields, so a change through either shows in the other.
  top.diamondsTxt = menu.diamonds =
      AddCounter(top.right_panel->Object(), "Diamonds", -30, "diamond", Color::Hex(0x6fd3ff));
  menu.money = AddCounter(top.right_panel->Object(), "Coins", -76, "coin", theme::kAccent);
  // The rectangle of the coins' text, not the text itself, so `money` has to be set first.
  top.coins = menu.money->Rectangle();
  return top;
}

}  // namespace

void BuildMainMenu(SceneObject& root) {
  Canvas::AddTo(root, theme::kMenuDesignSize);
  auto& menu = root.Add<MenuEsc>();
  root.Add<MenuFocusManager>();
  // Has to be here before the main panel is built, because the page buttons look it up on this
  // object.
  root.Add<MenuGroup>().alighContent = MenuGroup::AlignType::None;
  // Taken from the registered template, so the podium must be registered before the menu is built.
  menu.podiumObj = templates::Require(kPodiumTemplate).Get<MenuPodium>();
  menu.panel = AddBackground(root);
  SceneObject& pages = UiRect::AddTo(root, "Pages").Stretch(0, 0, 0, kBarHeight).Object();
  menu.playWhere = AddWherePage(pages, menu);
  SceneObject& main_panel = AddMainPanel(root, pages, menu);
  // Comes after the pages and the main panel, so that the bar lies over both.
  menu.top = AddTopBar(root, menu);
  menu.top->mainPanel = main_panel;
}

}  // namespace kestro
