/*
 * Builds two round selection menus, one for weapons and actions and one for car seats, as object
 * trees under a given root. Both lay down the ground and hub first, then the sectors, then the
 * icons, and near the end the cursor and caption, because later siblings are drawn over earlier
 * ones. Angles run clockwise from the top, and one helper turns them into positions for sectors
 * and items alike, which keeps the two aligned. The wheel component on the root is handed the
 * objects it works with while the tree is being built.
 */
#include "content/bake/hud/WheelShape.h"
#include "content/templates/ui/hud/HudParts.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Format.h"
#include "engine/scene/EnumNames.h"
#include "game/ui/wheels/UI_SitSelect.h"
#include "game/ui/wheels/WeaponeSelectItem.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/world/environment/BlurBehind.h"

namespace kestro::hud {

namespace {

using enum WeaponeSelectItem::SubTypes;

// The item tables below use slots up to 6, so the wheel needs at least 7 sectors: with 6, slot 6
// would come round to 360 degrees and land on slot 0.
constexpr float kSlotDegrees = 360.f / kWeaponWheel.sectors;

/// `degrees` run clockwise from the top.
Vec2 OnRing(const WheelShape& shape, float degrees) {
  // Sine gives x and cosine gives y, so 0 degrees is {0, radius} at the top and 90 degrees is
  // {radius, 0} at the right.
  return Vec2{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)} * shape.radius;
}

// A positive angle about z turns counterclockwise on the screen, hence the minus.
void TurnClockwise(SceneObject& object, float degrees) { object.SetLocalRotation(Quat::FromEuler(0, 0, -degrees)); }

/// The wheel's canvas with its dark ground; gives the object that holds everything else.
SceneObject& AddHub(SceneObject& root, const WheelShape& shape) {
  constexpr float kGap = 6;
  Canvas::AddTo(root, theme::kHudDesignSize);
  SceneObject& middle = AddCentered(root, "Middle", {}).Object();
  // Sectors are centred on `radius`, so the ring reaches half its thickness further out on either
  // side. Radius 200 and thickness 80 give 206 * 2 + 80 = 492.
  const float across = (shape.radius + kGap) * 2 + shape.thickness;
  UiImage::AddTo(AddCentered(middle, "Ground", {across, across}), theme::kInk.WithAlpha(0.55f), across);
  const float diameter = (shape.InnerRadius() - kGap) * 2;
  UiImage::AddTo(AddCentered(middle, "Hub", {diameter, diameter}), kGlass, diameter);
  return middle;
}

/// The sector's first child is its hit rectangle.
SceneObject& AddSector(SceneObject& middle, std::string name, const WheelShape& shape, float degrees) {
  UiRect& rect = AddCentered(middle, std::move(name), {shape.side, shape.side}, OnRing(shape, degrees));
  SceneObject& sector = AddPicture(rect, shape.picture).Object();
  TurnClockwise(sector, degrees);
  // Has to be added before the glow, or it would no longer be the first child.
  AddCentered(sector, "selectPoint", {shape.thickness, shape.thickness});
  AddPicture(UiRect::AddTo(sector, "Glow").Stretch(), Format("{}Glow", shape.picture), Wheel::kLit);
  return sector;
}

// Call this after the sectors and items are in place, so that the cursor passes over them and not
// beneath.
void AddCaptionAndCursor(Wheel& wheel, SceneObject& middle, Vec2 caption_size, float text_size) {
  // The caption comes after the cursor, so that it is drawn over it and stays legible while the cursor crosses it.
  wheel.tempCursor = AddCentered(middle, "Cursor", {10, 10});
  UiImage::AddTo(*wheel.tempCursor, Wheel::kLit, 5);
  UiText& caption = theme::AddLocalized(AddCentered(middle, "Caption", caption_size), "",
                                        {text_size, FontWeight::kBold}, anchor::kCenter);
  caption.wrap = true;
  caption.min_size = 14;
  wheel.txt = caption.Object().Get<Localize>();
}

/// An icon that stands upright in a turned sector; `offset` is as seen on the screen.
UiImage& AddUprightIcon(SceneObject& sector, std::string name, std::string_view icon, float size, Vec2 offset = {}) {
  // The sector's turn also applies to its children, so both the icon's rotation and its offset are
  // turned back first. In a sector at 90 degrees an offset of {30, 14} is stored as {-14, 30},
  // which the sector's turn brings back to {30, 14}. This holds because the sector's parent is not
  // turned itself.
  const Quat upright = sector.LocalRotation().Inverse();
  UiRect& rect = AddCentered(sector, std::move(name), {size, size}, (upright * Vec3{offset.x, offset.y, 0}).XY());
  rect.Object().SetLocalRotation(upright);
  return UiImage::AddIconTo(rect, icon, theme::kText);
}

struct ItemDesign {
  WeaponeSelectItem::SubTypes type;
  int slot;               ///< Clockwise from the top.
  std::string_view icon;  ///< Of the icon font; for a weapon, its name.
  int cost = 0;           ///< Coins.
};

// TODO(garage): the car and gun shops' items.
// TODO(car weapons): the nitro (200 coins) and the car's weapons.
// TODO(races): respawning the car.
// TODO(radio): the stations.
constexpr ItemDesign kWeapons[] = {
    {Player_Hand, 0, "Hand"}, {Player_Gun, 2, "Gun"}, {Player_Uzi, 4, "Uzi"}, {Player_Ak47, 6, "Ak47"}};
// Slots repeat between the Player, Human and Car items: Gun, Human_Faint and Car_Fix all lie at
// slot 2, on the same point of the ring. Within one of these prefixes a slot is used once, and a
// new item has to keep to that.
constexpr ItemDesign kActions[] = {
    {Human_Skin, 6, "account-switch"},   {Human_Faint, 2, "sleep"},   {Car_Cam, 0, "video"},
    {Car_Fix, 2, "wrench", 1500},        {Car_Catapulta, 4, "eject"}, {Car_Ghost, 5, "ghost"},
    {Car_Paint, 6, "format-paint", 300},
};

// The enumerator's name serves as object name, as `SubTypeStr` and, after "wheel_", as the text
// key, so renaming an enumerator changes all three. Items hang from the middle and not from a
// sector, which keeps them upright.
UiRect& AddItem(SceneObject& middle, const ItemDesign& design, Vec2 size) {
  const std::string name(EnumName(design.type));
  UiRect& rect = AddCentered(middle, name, size, OnRing(kWeaponWheel, kSlotDegrees * static_cast<float>(design.slot)));
  auto& item = rect.Object().Add<WeaponeSelectItem>();
  item.SubTypeStr = name;
  item.txt = "wheel_" + name;
  item.cost = design.cost;
  return rect;
}

UiRect& AddGroupButton(SceneObject& middle) {
  constexpr Color kSlate = Color::Hex(0x66758f);
  UiRect& rect = AddCentered(middle, "Group", {124, 30});
  UiImage::AddTo(rect, Color::kWhite, 15).gradient = {kSlate, kSlate};
  rect.Object().Add<MenuButtonEvent>().canChangeColor = false;
  // With a stroke set the shape is only an outline, so the slate fill beneath it stays visible.
  UiImage::AddTo(UiRect::AddTo(rect.Object(), "round").Stretch(), theme::kAccent, 15).shape.stroke = 2;
  UiImage::AddIconTo(UiRect::AddTo(rect.Object(), "Hint").Place(anchor::kRight, {-7, 0}, {16, 16}), "unfold-more",
                     theme::kDimText);
  theme::AddLocalized(UiRect::AddTo(rect.Object(), "Caption").Stretch(), "", {15, FontWeight::kMedium},
                      anchor::kCenter);
  return rect;
}

}  // namespace

void BuildWeaponWheel(SceneObject& root) {
  SceneObject& middle = AddHub(root, kWeaponWheel);
  auto& wheel = root.Add<WeaponeSelect>();
  root.Add<BlurBehindRequared>();
  // Sectors are pushed in slot order, so `baseImages[i]` is the sector at slot i. They all come
  // before the first item, so no sector covers an icon.
  for (int slot = 0; slot < kWeaponWheel.sectors; ++slot) {
    const float degrees = kSlotDegrees * static_cast<float>(slot);
    wheel.baseImages.push_back(AddSector(middle, "Slot", kWeaponWheel, degrees).Get<UiImage>());
  }
  for (const ItemDesign& weapon : kWeapons)
    AddPicture(AddItem(middle, weapon, {112, 56}), Format("Weapon{}", weapon.icon));
  for (const ItemDesign& action : kActions) UiImage::AddIconTo(AddItem(middle, action, {54, 54}), action.icon);

  wheel.subGroup = AddGroupButton(middle);
  // The price is centred 26 below the middle and the caption is moved 10 above it further down,
  // which puts their centres 36 apart.
  wheel.cost = UiText::AddTo(AddCentered(middle, "Price", {160, 24}, {0, -26}), "", {20, FontWeight::kBold},
                             anchor::kCenter, theme::kAccent);
  AddCaptionAndCursor(wheel, middle, {216, 60}, 24);
  wheel.txt->ui()->Rectangle().SetAnchoredPosition({0, 10});
}

void BuildSeatWheel(SceneObject& root) {
  using enum UI_SitSelect::Type;
  // The sectors lie 60 degrees apart, from -150 to 150. Negative angles run counterclockwise and
  // so give the left side of the car.
  constexpr std::pair<UI_SitSelect::Type, float> kSectors[] = {{Sit_f_l, -30}, {Sit_f_r, 30}, {Sit_b_l, -150},
                                                               {Sit_b_r, 150}, {Exit_l, -90}, {Exit_r, 90}};
  SceneObject& middle = AddHub(root, kSeatWheel);
  for (const auto& [type, degrees] : kSectors) {
    SceneObject& sector = AddSector(middle, std::string(EnumName(type)), kSeatWheel, degrees);
    if (type == Exit_l || type == Exit_r) {
      // `Sign` gives -1 at -90 degrees and 1 at 90, so the left exit shows the mirror image of the
      // right one.
      AddUprightIcon(sector, "Icon", "logout", 48).Object().SetLocalScale({Sign(degrees), 1, 1});
    } else {
      AddUprightIcon(sector, "Icon", "seat-recline-normal", 54);
      AddUprightIcon(sector, "Stering", "steering", 28, {30, 14}).color = theme::kAccent;
    }
  }
  AddCaptionAndCursor(root.Add<UI_SitSelect>(), middle, {140, 64}, 20);
}

}  // namespace kestro::hud
