/*
 * Fills rectangles that the caller has placed with backgrounds, labels and smaller parts, then
 * points the fields of a menu component at those parts. Most builders start with AddWidget, which
 * puts the background and the component on the rectangle itself, and then hang titles and values
 * below it as children. Sizes matter early: the scroll list and the slider read the rectangle's
 * size while they build, so it must be placed before the call. The two button styles are built
 * once and shared, and Styles() hands out the very objects that the buttons hold. Waiting hints
 * can only be added to a rectangle that already has its device hints.
 */
#include "content/templates/ui/Widgets.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "game/ui/menus/DeviceHints.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuSettingBool.h"
#include "game/ui/widgets/MenuSettingBut.h"
#include "game/ui/widgets/MenuSettingSlider.h"
#include "game/ui/widgets/MenuSettingText.h"
#include "game/ui/widgets/MenuSroll_Area.h"
#include "game/ui/widgets/MenuSroll_Bar.h"
#include "game/ui/widgets/MenuStyle.h"

namespace kestro::widgets {
namespace {

constexpr float kRadius = 8;
// More than half the shorter side of each shape that uses it, so that their ends come out fully
// round.
constexpr float kPill = 100;
constexpr float kSmallestText = 13;
constexpr float kValueWidth = 330;  ///< What a row's title leaves free.
constexpr Color kFaint = Color::kWhite.WithAlpha(0.16f);

// The selected colour equals the normal one, and the disabled colour is the normal one at half its
// alpha: white at 0.1 becomes white at 0.05.
std::shared_ptr<MenuStyle> MakeStyle(std::string info, Color normal, Color hovered, Color pressed) {
  auto style = std::make_shared<MenuStyle>();
  style->info = std::move(info);
  style->normal.color = style->select.color = normal;
  style->mouseOver.color = hovered;
  style->press.color = pressed;
  style->disabled.color = normal.WithAlpha(normal.a / 2);
  return style;
}

const std::shared_ptr<MenuStyle>& BarStyle() {
  static const auto style = [] {
    auto panel = MakeStyle("Top bar", Color::kWhite.WithAlpha(0.1f), Color::kWhite.WithAlpha(0.22f), theme::kAccent);
    // The text has a style of its own, hung from the panel's. It turns to dark ink on a press
    // because the panel turns to the accent then. Styles() lists the panel's style and not this
    // one, which is reached through it.
    panel->styleForText = MakeStyle("Top bar's text", theme::kText, Color::kWhite, theme::kInk);
    return panel;
  }();
  return style;
}

const std::shared_ptr<MenuStyle>& RimStyle() {
  static const auto style = MakeStyle("Rim", Color::kWhite.WithAlpha(0.22f), theme::kAccent, Color::kWhite);
  return style;
}

/// The focus gives a panel its text's white, which this tint turns into the accent.
template <class Widget>
Widget& AddWidget(UiRect& rect) {
  UiImage::AddTo(rect, theme::kInk, kRadius).gradient = {theme::kAccent, Color::Hex(0xff9a24), true};
  return rect.Object().Add<Widget>();
}

// Returns the Localize rather than the text, since that is what most widgets store. A caller that
// needs the text itself gets it through `ui()`, as MakeSlider does.
Localize& AddLabel(UiRect& rect, std::string label, float size, Vec2 alignment) {
  UiText& text = theme::AddLocalized(rect, std::move(label), {size, FontWeight::kMedium}, alignment, Color::kWhite);
  text.min_size = kSmallestText;
  return *rect.Object().Get<Localize>();
}

// `kept_free` is the margin at the right. A row that shows a value passes more than the plain
// inset: with 165 in a row 500 wide, the title runs from 18 to 335.
Localize& AddTitle(UiRect& row, std::string label, float size = 20, float kept_free = kRowInset) {
  UiRect& rect = UiRect::AddTo(row.Object(), "Title").Stretch(kRowInset, 0, kept_free, 0);
  return AddLabel(rect, std::move(label), size, anchor::kLeft);
}

Localize& AddCaption(UiRect& button, std::string label, float size) {
  return AddLabel(UiRect::AddTo(button.Object(), "Title").Stretch(10, 0, 10, 0), std::move(label), size,
                  anchor::kCenter);
}

// `inset` is a positive distance from the row's right edge. It is negated because x grows to the
// right while the part has to move inwards.
UiRect& AddAtRight(UiRect& row, std::string name, float inset, Vec2 size) {
  return UiRect::AddTo(row.Object(), std::move(name)).Place(anchor::kRight, {-inset, 0}, size);
}

Localize& AddValue(UiRect& row, float inset, float size = 20) {
  return AddLabel(AddAtRight(row, "Value", inset, {kValueWidth, kRowHeight}), "", size, anchor::kRight);
}

}  // namespace

// The first call builds the styles. Later calls return pointers to the same two objects, so
// initialising them here reaches every button made before or after.
std::vector<std::shared_ptr<MenuStyle>> Styles() { return {BarStyle(), RimStyle()}; }

std::string IconLabel(std::string_view icon, std::string_view key) { return Format("{}   #[{}]", IconText(icon), key); }

UiRect& AddRow(SceneObject& parent, std::string name, float width, float height) {
  // The place follows from the number of children that the parent already has: at the default
  // height the rows start at 0, -52 and -104. Each child counts, even one that is no row, and the
  // step uses this row's own height, so the rows of one parent should share a height.
  const float top = -static_cast<float>(parent.ChildCount()) * (height + kRowGap);
  return UiRect::AddTo(parent, std::move(name)).Place(anchor::kTopLeft, {0, top}, {width, height});
}

UiRect& MakeCard(UiRect& rect) {
  constexpr float kCardRadius = 14;
  UiImage::AddTo(rect, theme::kPanel, kCardRadius);
  UiRect& rim = UiRect::AddTo(rect.Object(), "Rim").Stretch();
  UiImage::AddTo(rim, Color::kWhite.WithAlpha(0.08f), kCardRadius).shape.stroke = 1;
  return rect;
}

// The content and the bar are siblings, so the rows scroll while the bar stays. Both take their
// size from `area` once, here, and do not stretch with it afterwards.
SceneObject& MakeScrollList(UiRect& area, std::string content_name) {
  constexpr float kBarWidth = 6, kBarReach = 6;
  SceneObject& object = area.Object();
  object.Add<UiClip>();
  object.Add<MenuMaskArea>();
  auto& list = object.Add<MenuSroll_Area>();
  list.resizeBar = true;
  list.scroll_root = UiRect::AddTo(object, std::move(content_name)).Place(anchor::kTopLeft, {}, area.Size());

  UiRect& track = UiRect::AddTo(object, "Bar").Place(anchor::kTopRight, {}, {kBarWidth, area.Size().y});
  UiImage::AddTo(track, Color::kWhite.WithAlpha(0.08f), kPill);
  list.bar = track.Object().Add<MenuSroll_Bar>();
  // The handle starts with no height; its length isn't known before the rows are there.
  UiRect& handle = UiRect::AddTo(track.Object(), "Handle").Place(anchor::kTop, {}, {kBarWidth, 0});
  list.bar->handelPos = UiImage::AddTo(handle, theme::kDimText, kPill);
  // The negative margin lets the reach extend past the track, as a bar 6 units wide is hard to
  // hit.
  list.bar->customIntersectionRect = UiRect::AddTo(track.Object(), "Reach").Stretch(-kBarReach);
  return list.scroll_root->Object();
}

MenuButtonEvent& MakeListButton(UiRect& rect, std::string label, float text_size) {
  auto& button = AddWidget<MenuButtonEvent>(rect);
  button.text = AddTitle(rect, std::move(label), text_size);
  return button;
}

MenuButtonEvent& MakeButton(UiRect& rect, std::string label, float text_size) {
  auto& button = AddWidget<MenuButtonEvent>(rect);
  UiRect& rim = UiRect::AddTo(rect.Object(), "Rim").Stretch();
  UiImage::AddTo(rim, kFaint, kRadius).shape.stroke = 1.5f;
  // The rim has a style component apart from the button's own colours, so the outline goes from
  // faint white to the accent under the pointer, and to white on a press.
  rim.Object().Add<MenuButtonStyle>().style = RimStyle();
  button.text = AddCaption(rect, std::move(label), text_size);
  return button;
}

// Skips AddWidget and its accent gradient, since the focus never lands here. A faint panel and the
// shared bar style take their place.
MenuButtonEvent& MakeBarButton(UiRect& rect, std::string label) {
  UiImage::AddTo(rect, kFaint, kRadius);
  auto& button = rect.Object().Add<MenuButtonEvent>();
  button.pointer_only = true;
  button.style = BarStyle();
  button.text = AddCaption(rect, std::move(label), 17);
  return button;
}

MenuButtonGroup& MakeTab(UiRect& rect, std::string label, UiRect& content, float text_size) {
  auto& tab = AddWidget<MenuButtonGroup>(rect);
  tab.text = AddTitle(rect, std::move(label), text_size);
  tab.content = content;
  tab.notHideBackGround = false;
  return tab;
}

MenuSettingBool& MakeSwitch(UiRect& rect, std::string title) {
  constexpr Vec2 kTrack{46, 24};
  // The knob is 24 - 2 * 3 = 18 units across, which leaves the same 3 units around it at rest.
  constexpr float kKnobInset = 3, kKnob = kTrack.y - 2 * kKnobInset;
  auto& widget = AddWidget<MenuSettingBool>(rect);
  widget.text = AddTitle(rect, std::move(title), 20, kValueWidth / 2);
  // The value ends 18 + 46 + 14 = 78 units from the row's edge, 14 short of the track.
  widget.value = AddValue(rect, kRowInset + kTrack.x + 14);
  UiRect& track = AddAtRight(rect, "Track", kRowInset, kTrack);
  widget.OnOff = UiImage::AddTo(track, kFaint, kPill);
  widget.onColor = Color::Hex(0x2fae6a);
  widget.offColor = Color::Hex(0x3a4458);
  // The groove is inset at the sides only, 40 units of the track's 46. The knob can therefore sit
  // flush with either end of its parent and still keep 3 units from the track's end, with 22 units
  // of travel.
  UiRect& groove = UiRect::AddTo(track.Object(), "Groove").Stretch(kKnobInset, 0, kKnobInset, 0);
  widget.knob = UiRect::AddTo(groove.Object(), "Knob").Place(anchor::kLeft, {}, {kKnob, kKnob});
  UiImage::AddTo(*widget.knob, Color::kWhite, kPill);
  return widget;
}

MenuSettingText& MakeChoice(UiRect& rect, std::string title, float text_size) {
  constexpr Vec2 kArrow{34, kRowHeight};
  auto& widget = AddWidget<MenuSettingText>(rect);
  widget.text = AddTitle(rect, std::move(title), text_size, kValueWidth / 2);
  // The value ends 38 units from the row's edge, just where a 34-unit arrow box with its inset of
  // 4 begins.
  widget.value = AddValue(rect, kArrow.x + 4, text_size);
  const auto arrow = [&](std::string name, std::string_view icon) -> UiText& {
    return UiText::AddTo(AddAtRight(rect, std::move(name), 4, kArrow), IconText(icon), {26}, anchor::kCenter);
  };
  widget.L = arrow("L", "chevron-left");
  widget.R = arrow("R", "chevron-right");
  return widget;
}

MenuSettingSlider& MakeSlider(UiRect& rect, std::string title, int max) {
  constexpr Vec2 kTrack{240, 6};
  constexpr float kNumberWidth = 72;
  auto& widget = AddWidget<MenuSettingSlider>(rect);
  widget.max = max;
  // The track is a share of the row, so that a narrower row takes some of its length and not all from the title, which
  // ends where the track begins.
  constexpr float kTrackRight = kRowInset + kNumberWidth;
  // In a row 600 wide the share is 240 / 600 = 0.4, so the track runs from 360 - 90 = 270 to 510,
  // and the title ends at 270. Max keeps the share at 240 / 330 or less, and avoids a division by
  // zero for a row that has no width yet.
  const float share = kTrack.x / Max(rect.Size().x, kValueWidth);
  UiRect& heading =
      UiRect::AddTo(rect.Object(), "Title").Span({0, 0}, {1 - share, 1}, {kRowInset, 0}, {-kTrackRight, 0});
  widget.text = AddLabel(heading, std::move(title), 20, anchor::kLeft).ui();
  UiRect& number = AddAtRight(rect, "Value", kRowInset, {kNumberWidth, kRowHeight});
  widget.value = UiText::AddTo(number, "", {20, FontWeight::kMedium}, anchor::kRight);
  UiRect& track = UiRect::AddTo(rect.Object(), "SliderRoot")
                      .Span({1 - share, 0.5f}, {1, 0.5f}, {-kTrackRight, -kTrack.y / 2}, {-kTrackRight, kTrack.y / 2});
  UiImage::AddTo(track, kFaint, kPill);
  // A share of the track, set by the value.
  UiRect& fill = UiRect::AddTo(track.Object(), "Fill").Span({0, 0}, {0, 1});
  UiImage::AddTo(fill, theme::kAccent, kPill);
  // A child of the fill, so it follows the fill's end without being moved itself. The offset of
  // half its width puts its middle on that end.
  UiRect& knob = UiRect::AddTo(fill.Object(), "Knob").Place(anchor::kRight, {8, 0}, {16, 16});
  UiImage::AddTo(knob, Color::kWhite, kPill);
  // The focused row's panel has the accent colour, on which the accent fill could not be seen, so
  // the focus switches the track and the fill to ink.
  widget.sliderRootSelect = theme::kInk.WithAlpha(0.25f);
  widget.sliderSelect = theme::kInk;
  return widget;
}

MenuSettingBut& MakeBindingRow(UiRect& rect) {
  constexpr float kKeyNameWidth = 200;  ///< A key's name is short, and the titles are long.
  auto& row = AddWidget<MenuSettingBut>(rect);
  row.text = AddTitle(rect, "", 20, kKeyNameWidth);
  row.value = AddValue(rect, kRowInset);
  row.valueImg = UiImage::AddTo(AddAtRight(rect, "Picture", kRowInset, {36, 36}), Color::kWhite);
  // The picture and the value's text share the right end of the row. The picture starts switched
  // off, so a copy shows text until something turns the picture on.
  row.valueImg->SetEnabled(false);
  return row;
}

void MakeDeviceHints(UiRect& rect, std::string keys, std::string pad, Vec2 alignment) {
  constexpr float kSize = 15;
  auto& hints = rect.Object().Add<DeviceHints>();
  // Kept on the component so that AddWaitingHints can give its lines the same size.
  hints.text_size = kSize;
  UiRect& for_keys = UiRect::AddTo(rect.Object(), "Keys").Stretch();
  theme::AddLocalized(for_keys, std::move(keys), {kSize}, alignment, theme::kDimText);
  hints.keys = for_keys.Object();
  UiRect& for_pad = UiRect::AddTo(rect.Object(), "Pad").Stretch();
  theme::AddLocalized(for_pad, std::move(pad), {kSize}, alignment, theme::kDimText);
  hints.pad = for_pad.Object();
  // Both lines fill the same rectangle, so one has to be hidden from the start or they would
  // overlap.
  for_pad.Object().SetActive(false);
}

void AddWaitingHints(UiRect& rect, std::string keys, std::string pad, Vec2 alignment) {
  // The result is dereferenced without a check: MakeDeviceHints must have run on this rectangle
  // first.
  auto& hints = *rect.Object().Get<DeviceHints>();
  UiRect& for_keys = UiRect::AddTo(rect.Object(), "KeysWaiting").Stretch();
  theme::AddLocalized(for_keys, std::move(keys), {hints.text_size}, alignment, theme::kDimText);
  hints.keys_waiting = for_keys.Object();
  UiRect& for_pad = UiRect::AddTo(rect.Object(), "PadWaiting").Stretch();
  theme::AddLocalized(for_pad, std::move(pad), {hints.text_size}, alignment, theme::kDimText);
  hints.pad_waiting = for_pad.Object();
  // Both start hidden, as the ordinary hints already occupy the same space.
  for (UiRect* texts : {&for_keys, &for_pad}) texts->Object().SetActive(false);
}

}  // namespace kestro::widgets
