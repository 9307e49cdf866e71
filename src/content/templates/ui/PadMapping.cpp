/*
 * Builds the settings tab where the buttons of a pad are mapped, and loads the set of pad pictures
 * for the scene. One JoyStick_Mapper on the tab's object holds references to the widgets made
 * here: the pad choice, the start and stop buttons, the drawn pad and the results. The enum name
 * of a button ties it together, as it names the key's object, picks its picture file and labels
 * the entry in XBoxImges.
 */
#include "content/bake/menu/MenuArt.h"
#include "content/templates/ui/Menus.h"
#include "content/templates/ui/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/UiImage.h"
#include "engine/scene/EnumNames.h"
#include "game/actors/input/JoyStick_Mapper.h"
#include "game/actors/input/XBoxImges.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/ui/widgets/MenuGroup.h"
#include "game/ui/widgets/MenuSettingText.h"

namespace kestro {
namespace {

using Pad = JoyStick::But;

constexpr Vec2 kPadSize{500, 340};
constexpr float kKeyStep = 38;  ///< From the middle of a cluster to its four keys.

std::shared_ptr<Sprite> Picture(std::string_view path) { return Sprite::FromTexture(assets::LoadTexture(path)); }

/// A dim key, and over it the image that the mapper lights.
void AddKey(SceneObject& pad, Pad button, Vec2 position, float size = 36) {
  // The enum's name serves both as the object's name and as the key to the picture, so renaming an
  // entry of JoyStick::But needs a picture to match.
  const std::string name(EnumName(button));
  const std::shared_ptr<Sprite> picture = Picture(bake::PadPicturePath(name));
  const auto add = [&](std::string object_name, Color color) {
    UiRect& rect = UiRect::AddTo(pad, std::move(object_name)).Place(anchor::kCenter, position, {size, size});
    UiImage::AddTo(rect, color).sprite = picture;
  };
  add("Unlit " + name, Color::Hex(0x66718a));
  // Added second to lie over the dim key, and clear at first, so only the dim one shows. It bears
  // the plain enum name, while the dim one is told apart by its prefix.
  add(name, Color::kClear);
}

/// Left, right, down, up.
void AddCluster(SceneObject& pad, Vec2 center, std::array<Pad, 4> buttons) {
  // The order must match that of the buttons passed in. Around {-152, 72} the first key lands at
  // {-190, 72} and the last at {-152, 110}.
  constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (size_t i = 0; i < buttons.size(); ++i) AddKey(pad, buttons[i], center + kDirections[i] * kKeyStep);
}

SceneObject& AddPad(SceneObject& tab) {
  // The settings page finds this object by the name "Pad" and scales it to 0.66 on the narrow
  // card. There 24 + 330 for the pad and 238 for the results come to 592 of the 608 inside the
  // card; at full size they would need 762.
  UiRect& rect = UiRect::AddTo(tab, "Pad").Place(anchor::kBottomLeft, {24, 4}, kPadSize);
  UiImage::AddTo(rect, Color::kWhite).sprite = Picture(bake::kPadOutlinePath);
  SceneObject& pad = rect.Object();
  AddCluster(pad, {-152, 72}, {Pad::Left, Pad::Right, Pad::Down, Pad::Up});
  AddCluster(pad, {152, 72}, {Pad::X, Pad::B, Pad::A, Pad::Y});
  // A stick's four keys are the minus and plus ends of its two axes, in the same left, right,
  // down, up order.
  AddCluster(pad, {-70, -8}, {Pad::L_Stick_X_m, Pad::L_Stick_X_p, Pad::L_Stick_Y_m, Pad::L_Stick_Y_p});
  AddCluster(pad, {70, -8}, {Pad::R_Stick_X_m, Pad::R_Stick_X_p, Pad::R_Stick_Y_m, Pad::R_Stick_Y_p});
  // The press of a stick sits in the middle of its cluster. Keys are 36 wide and 38 apart, which
  // leaves a gap of 2 on each side.
  AddKey(pad, Pad::L_Stick, {-70, -8});
  AddKey(pad, Pad::R_Stick, {70, -8});
  AddKey(pad, Pad::Back, {-32, 106});
  AddKey(pad, Pad::Start, {32, 106});
  // The shoulder keys stand across the picture's top edge, which is 170 above its middle.
  AddKey(pad, Pad::L_Button, {-112, 176}, 44);
  AddKey(pad, Pad::R_Button, {112, 176}, 44);
  AddKey(pad, Pad::L_Trigger, {-166, 174}, 44);
  AddKey(pad, Pad::R_Trigger, {166, 174}, 44);
  return pad;
}

void AddResults(SceneObject& tab, JoyStick_Mapper& mapper) {
  constexpr Vec2 kRow{100, 32};
  // Two columns of rows 100 wide fit in the 220, with 20 to spare. The height follows the mapper's
  // own row count, so changing kRowsInColumn resizes the area too.
  mapper.ResultRoot =
      UiRect::AddTo(tab, "Results")
          .Place(anchor::kBottomRight, {-18, 4}, {2.2f * kRow.x, JoyStick_Mapper::kRowsInColumn * kRow.y})
          .Object();
  // A single row is built and handed to the mapper as resultImgItem. Its text starts empty, and
  // the text and its well begin at 36 to clear the picture of 28.
  SceneObject& row = UiRect::AddTo(*mapper.ResultRoot, "Result").Place(anchor::kTopLeft, {}, kRow).Object();
  UiImage::AddTo(UiRect::AddTo(row, "Picture").Place(anchor::kLeft, {}, {28, 28}), Color::kWhite);
  UiImage::AddTo(UiRect::AddTo(row, "Well").Stretch(36, 4, 8, 4), Color::kWhite.WithAlpha(0.06f), 5);
  UiText::AddTo(UiRect::AddTo(row, "Source").Stretch(36, 0, 8, 0), "", {16}, anchor::kCenter, theme::kDimText);
  mapper.resultImgItem = row;
}

}  // namespace

void AddPadPictures(SceneObject& scene) {
  auto& pictures = scene.AddChild("PadPictures").Add<XBoxImges>();
  for (const auto& [button, name] : kEnumEntries<Pad>) {
    // These two entries stand for no button, so no picture is looked up for them.
    if (button == Pad::Unknown || button == Pad::Count) continue;
    pictures.images.push_back({std::string(name), Picture(bake::PadPicturePath(name))});
  }
}

void BuildPadMapping(UiRect& tab, float row_width) {
  SceneObject& object = tab.Object();
  object.Add<MenuGroup>().padding = {0, widgets::kRowGap};  // First, so that it lists the button that the mapper hides.
  auto& mapper = object.Add<JoyStick_Mapper>();
  mapper.SelectJoy = widgets::MakeChoice(widgets::AddRow(object, "SelectJoy", row_width), "mapping_pad");
  mapper.SelectJoy->isSkipSaves = true;
  mapper.SelectJoy->value->ui()->text = "mapping_no_pad";
  // The key is both the row's name and the label's text, and the action is a method called on this
  // tab's mapper.
  const auto add_button = [&](const char* key, std::string_view icon, void (JoyStick_Mapper::*action)()) {
    MenuButtonEvent& button =
        widgets::MakeListButton(widgets::AddRow(object, key, row_width), widgets::IconLabel(icon, key));
    button.OnClickEvent.Add(mapper, action);
    return Ref(button);
  };
  mapper.startMappingBut = add_button("mapping_start", "play", &JoyStick_Mapper::StartMapping);
  mapper.skipMappingBut = add_button("mapping_stop", "stop", &JoyStick_Mapper::SkipMapping);

  UiRect& help =
      UiRect::AddTo(object, "Help").Place(anchor::kTopLeft, {widgets::kRowInset, -118}, {row_width - 36, 44});
  theme::AddLocalized(help, "mapping_help", {16}, anchor::kTopLeft, theme::kDimText).wrap = true;
  mapper.RootButtons = AddPad(object);
  AddResults(object, mapper);
}

}  // namespace kestro
