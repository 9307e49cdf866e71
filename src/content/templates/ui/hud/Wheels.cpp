#include "content/bake/hud/WheelShape.h"
#include "content/templates/ui/hud/HudParts.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Format.h"
#include "engine/scene/EnumNames.h"
#include "game/ui/wheels/UI_SitSelect.h"

namespace kestro::hud {

namespace {

/// `degrees` run clockwise from the top.
Vec2 OnRing(const WheelShape& shape, float degrees) {
  return Vec2{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)} * shape.radius;
}

void TurnClockwise(SceneObject& object, float degrees) { object.SetLocalRotation(Quat::FromEuler(0, 0, -degrees)); }

/// The wheel's canvas with its dark ground; gives the object that holds everything else.
SceneObject& AddHub(SceneObject& root, const WheelShape& shape) {
  constexpr float kGap = 6;
  Canvas::AddTo(root, theme::kDesignSize);
  SceneObject& middle = AddCentered(root, "Middle", {}).Object();
  const float diameter = (shape.InnerRadius() - kGap) * 2;
  UiImage::AddTo(AddCentered(middle, "Hub", {diameter, diameter}), kGlass, diameter);
  return middle;
}

/// The sector's first child is its hit rectangle.
SceneObject& AddSector(SceneObject& middle, std::string name, const WheelShape& shape, float degrees) {
  UiRect& rect = AddCentered(middle, std::move(name), {shape.side, shape.side}, OnRing(shape, degrees));
  SceneObject& sector = AddPicture(rect, shape.picture).Object();
  TurnClockwise(sector, degrees);
  AddCentered(sector, "selectPoint", {shape.thickness, shape.thickness});
  AddPicture(UiRect::AddTo(sector, "Glow").Stretch(), Format("{}Glow", shape.picture), Wheel::kLit);
  return sector;
}

void AddCaptionAndCursor(Wheel& wheel, SceneObject& middle, Vec2 caption_size, float text_size) {
  UiText& caption = theme::AddLocalized(AddCentered(middle, "Caption", caption_size), "",
                                        {text_size, FontWeight::kBold}, anchor::kCenter);
  caption.wrap = true;
  caption.min_size = 14;
  wheel.txt = caption.Object().Get<Localize>();
  wheel.tempCursor = AddCentered(middle, "Cursor", {10, 10});
  UiImage::AddTo(*wheel.tempCursor, Wheel::kLit, 5);
}

/// An icon that stands upright in a turned sector; `offset` is as seen on the screen.
UiImage& AddUprightIcon(SceneObject& sector, std::string name, std::string_view icon, float size, Vec2 offset = {}) {
  const Quat upright = sector.LocalRotation().Inverse();
  UiRect& rect = AddCentered(sector, std::move(name), {size, size}, (upright * Vec3{offset.x, offset.y, 0}).XY());
  rect.Object().SetLocalRotation(upright);
  return UiImage::AddIconTo(rect, icon, theme::kText);
}

}  // namespace

void BuildSeatWheel(SceneObject& root) {
  using enum UI_SitSelect::Type;
  constexpr std::pair<UI_SitSelect::Type, float> kSectors[] = {{Sit_f_l, -30}, {Sit_f_r, 30}, {Sit_b_l, -150},
                                                               {Sit_b_r, 150}, {Exit_l, -90}, {Exit_r, 90}};
  SceneObject& middle = AddHub(root, kSeatWheel);
  for (const auto& [type, degrees] : kSectors) {
    SceneObject& sector = AddSector(middle, std::string(EnumName(type)), kSeatWheel, degrees);
    if (type == Exit_l || type == Exit_r) {
      AddUprightIcon(sector, "Icon", "logout", 48).Object().SetLocalScale({Sign(degrees), 1, 1});
    } else {
      AddUprightIcon(sector, "Icon", "seat-recline-normal", 54);
      AddUprightIcon(sector, "Stering", "steering", 28, {30, 14}).color = theme::kAccent;
    }
  }
  AddCaptionAndCursor(root.Add<UI_SitSelect>(), middle, {140, 64}, 20);
}

}  // namespace kestro::hud
