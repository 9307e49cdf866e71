/*
 * Builds the corner minimap and the full map page, and puts the markers that they show into the
 * scene. Both maps get their picture, frame and player arrow from MakeMapView, each with a camera
 * of its own. The minimap adds the health bar, the refill button and the weapon line around it,
 * while the page adds a middle mark and a line of hints. AddMapIcons works on the scene and not on
 * a template, and goes through the pickups once, so they have to exist by then.
 */
#include "content/bake/city/Places.h"
#include "content/bake/toolkit/Palette.h"
#include "content/templates/ui/Widgets.h"
#include "content/templates/ui/hud/HudParts.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "game/core/physics/Layers.h"
#include "game/ui/map/EscMapRender.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/map/MiniMapShop.h"
#include "game/ui/map/MiniMap_Icon.h"
#include "game/ui/map/MiniMap_Render.h"
#include "game/ui/menus/MenuSetTopGroup.h"
#include "game/ui/widgets/MenuButtonEvent.h"
#include "game/weapons/LootWeapone.h"

namespace kestro::hud {

namespace {

// The health plate takes its width from this too, so the two stay flush.
constexpr Vec2 kMiniMapSize{248, 168};

UiImage& AddMarker(SceneObject& picture, float size) {
  UiRect& rect = UiRect::AddTo(picture, "Marker").Place(anchor::kBottomLeft, {}, {size, size});
  // With the pivot in the centre, the marker's position is that of its middle, measured from the
  // bottom left corner of the map, and it turns about its middle.
  rect.SetPivot(anchor::kCenter);
  AddPicture(UiRect::AddTo(rect.Object(), "Face").Stretch(3, 3, 3, 3), "Arrow").keep_aspect = true;
  // The label is 22 high and its top is 25 above the marker's, which leaves a gap of 3 between
  // them.
  UiRect& label = UiRect::AddTo(rect.Object(), "Label").Place(anchor::kTop, {0, 25}, {88, 22});
  UiImage::AddTo(label, theme::kInk.WithAlpha(0.88f), 11);
  theme::AddLocalized(UiRect::AddTo(label.Object(), "Text").Stretch(6, 0, 6, 0), "", {14, FontWeight::kBold},
                      anchor::kCenter)
      .min_size = 10;
  label.Object().SetActive(false);
  // The dark disc lies on the marker's own object and the arrow on a child, so what is returned
  // stands for the whole marker. A radius as large as the size makes the square a circle.
  return UiImage::AddTo(rect, theme::kInk.WithAlpha(0.88f), size);
}

/// Fills `rect` with the map, under a frame that rounds its corners.
MiniMap_Render& MakeMapView(UiRect& rect, float marker_size, float player_size) {
  constexpr float kFrame = 4;
  SceneObject& object = rect.Object();
  auto& view = object.Add<MiniMap_Render>();
  view.isStaickPos = true;
  view.player_color = Color::Hex(0x2f7ff0);
  view.player_size = {player_size, player_size};
  view.useCamera = object.AddChild("Camera").Add<Camera>();
  // The camera component starts disabled, and the view keeps it in `useCamera`.
  view.useCamera->SetEnabled(false);
  view.useCamera->orthographic = true;
  view.useCamera->background_color = bake::palette::kSea;
  // An orthographic camera may have its near plane behind it. With 1000 units either way, it sees
  // the map's layer whatever height it stands at within that range.
  view.useCamera->near_plane = -1000;
  view.useCamera->far_plane = 1000;
  view.useCamera->layer_mask = layers::Mask(layers::kMiniMap);

  const auto add_inside = [&](std::string name) -> UiRect& {
    // The margin is one unit less than the frame's stroke, so the picture's edge lies beneath the
    // frame and no gap shows between them.
    return UiRect::AddTo(object, std::move(name)).Stretch(kFrame - 1, kFrame - 1, kFrame - 1, kFrame - 1);
  };
  view.rawImage = add_inside("Picture").Object().Add<UiTexture>();
  UiImage::AddTo(UiRect::AddTo(object, "Frame").Stretch(), theme::kInk, theme::kCornerRadius).shape.stroke = kFrame;
  // "Markers" has the same margins as "Picture", so a position measured in one holds in the other.
  view.PlayerImg = AddMarker(add_inside("Markers").Object(), marker_size);
  return view;
}

// Returns the green bar and not the plate. The bar starts at the track's full 248 - 30 - 10 = 208
// units and is anchored at the left, so it shortens towards that end.
UiRect& AddHealthBar(SceneObject& root) {
  constexpr float kHeight = 22, kTrackLeft = 30;
  constexpr Vec2 kTrackSize{kMiniMapSize.x - kTrackLeft - 10, 8};
  UiRect& plate =
      UiRect::AddTo(root, "Health").Place(anchor::kBottomLeft, {kMargin, kMargin}, {kMiniMapSize.x, kHeight});
  UiImage::AddTo(plate, kGlass, 8);
  UiImage::AddIconTo(UiRect::AddTo(plate.Object(), "Heart").Place(anchor::kLeft, {8, 0}, {15, 15}), "heart", kHealth);
  UiRect& track = UiRect::AddTo(plate.Object(), "Track").Place(anchor::kLeft, {kTrackLeft, 0}, kTrackSize);
  UiImage::AddTo(track, Color::kWhite.WithAlpha(0.16f), 4);
  UiRect& bar = UiRect::AddTo(track.Object(), "Bar").Place(anchor::kLeft, {}, kTrackSize);
  UiImage::AddTo(bar, kHealth, 4);
  return bar;
}

void AddRefills(SceneObject& root, Vec2 position) {
  // The row has no size and serves only as the origin for the button.
  SceneObject& row = UiRect::AddTo(root, "Refills").Place(anchor::kBottomLeft, position, {}).Object();
  auto& shop = row.Add<MiniMapShop>();
  // TODO(car weapons): the nitro's button.
  shop.live = UiRect::AddTo(row, "Heal").Place(anchor::kBottomLeft, {}, {82, 22});
  UiImage::AddTo(*shop.live, kGlass, 8);
  auto& button = shop.live->Object().Add<MenuButtonEvent>();
  // The button's panel is the glass plate, which should keep its colour under the pointer.
  button.canChangeColor = false;
  button.OnClickEvent.Add(shop, &MiniMapShop::DoLive);
  SceneObject& face = shop.live->Object();
  UiImage::AddIconTo(UiRect::AddTo(face, "Icon").Place(anchor::kLeft, {9, 0}, {15, 15}), "hospital", kHealth);
  // The price is written once, when the template is built, from the shop's own constant, so a
  // change to that constant shows here as well.
  UiText::AddTo(UiRect::AddTo(face, "Price").Stretch(0, 0, 10, 0),
                Format("{} {}", MiniMapShop::kPrice, IconText("diamond")), {14, FontWeight::kBold}, anchor::kRight,
                theme::kText);
}

UiImage& AddWeaponLine(SceneObject& root, Vec2 position) {
  SceneObject& list = UiRect::AddTo(root, "Weapons").Place(anchor::kBottomLeft, position, {}).Object();
  // The weapon's icon is 28 wide and the count begins at 34. No plate lies behind the line, so the
  // text has a dark shadow to stay readable over the scene.
  UiRect& line = UiRect::AddTo(list, "Line").Place(anchor::kBottomLeft, {}, {28, 28});
  UiText::AddTo(UiRect::AddTo(line.Object(), "Count").Place(anchor::kLeft, {34, 0}, {200, 28}), "",
                {18, FontWeight::kMedium})
      .shadow = theme::kInk;
  return UiImage::AddTo(line, Color::kWhite);
}

// `position` is relative to `parent`, so a marker with a zero position sits on its parent and
// moves with it.
MiniMap_Icon& AddIcon(SceneObject& parent, std::string name, Vec3 position, std::shared_ptr<Sprite> sprite,
                      Color color) {
  auto& marker = parent.AddChild(std::move(name), position).Add<MiniMap_Icon>();
  marker.spriteTexture = std::move(sprite);
  marker.color = color;
  return marker;
}

}  // namespace

void BuildMiniMap(SceneObject& root) {
  // The map's bottom is at 24 + 32 = 56, 10 above the top of the health plate, which ends at 24 +
  // 22 = 46. What stands beside the map begins at 24 + 248 + 6 = 278.
  constexpr float kMapBottom = kMargin + 32, kRightOfTheMap = kMargin + kMiniMapSize.x + 6;
  Canvas::AddTo(root, theme::kHudDesignSize);
  auto& map = root.Add<MiniMap>();
  SceneObject& corner = UiRect::AddTo(root, "Root")
                            .Place(anchor::kBottomLeft, {}, {kRightOfTheMap, kMapBottom + kMiniMapSize.y})
                            .Object();
  map.liveBar = AddHealthBar(corner);
  // At the same height above the screen's edge as the health plate, and as tall, so the two form
  // one row.
  AddRefills(corner, {kRightOfTheMap, kMargin});
  map.rightPanel = AddWeaponLine(corner, {kRightOfTheMap + 4, kMapBottom});
  UiRect& view = UiRect::AddTo(corner, "View").Place(anchor::kBottomLeft, {kMargin, kMapBottom}, kMiniMapSize);
  UiImage::AddTo(view, kGlass, theme::kCornerRadius);
  // About a metre and a quarter to a pixel at rest: a gun ten steps off stands half clear of his arrow.
  MakeMapView(view, 22, 16);
}

// Unlike the minimap, the page adds no canvas of its own, only a rectangle that fills its parent,
// so it has to be placed inside one.
void BuildMapPage(SceneObject& root) {
  constexpr float kHintsHeight = 48, kPanLimit = 1000;
  UiImage::AddTo(root.Add<UiRect>().Stretch(), theme::kInk.WithAlpha(0.9f));
  root.Add<MenuSetTopGroup>().set_text = "menu_map";
  auto& page = root.Add<EscMapRender>();
  page.pan_limit = {kPanLimit, kPanLimit};
  page.land = places::kLand;

  // The margin of 48 at the bottom is the height of the hints' strip, which keeps the map off it.
  UiRect& view = UiRect::AddTo(root, "View").Stretch(kMargin, kHintsHeight, kMargin, 18);
  UiTexture& picture = *MakeMapView(view, 28, 28).rawImage;
  picture.opaque = true;
  // A child of the picture, so it marks the middle of the map and not that of the page.
  AddPicture(AddCentered(picture.Object(), "Middle", {36, 36}), "Pointer", Color::kWhite.WithAlpha(0.7f));

  page.ingorePastUserPoint =
      UiRect::AddTo(root, "Hints").Span(anchor::kBottomLeft, anchor::kBottomRight, {}, {0, kHintsHeight});
  // Keys and pad share the icons and the order, and differ only in the text keys. Each part is an
  // icon followed by a key in the form #[map_pan], which Localize replaces.
  const auto hints = [](std::string_view pan, std::string_view zoom, std::string_view mark) {
    return Format("{}  #[{}]      {}  #[{}]      {}  #[{}]", IconText("cursor-move"), pan, IconText("magnify"), zoom,
                  IconText("map-marker"), mark);
  };
  UiRect& line = UiRect::AddTo(page.ingorePastUserPoint->Object(), "Line").Stretch(kMargin, 0, kMargin, 0);
  widgets::MakeDeviceHints(line, hints("map_pan", "map_zoom", "map_mark"),
                           hints("map_pad_pan", "map_pad_zoom", "map_pad_mark"), anchor::kCenter);
}

void AddMapIcons(SceneObject& scene) {
  constexpr float kNearby = 90;  // About what the minimap shows at rest (m).
  SceneObject& icons = scene.AddChild("Map Icons");
  const auto add_place = [&](std::string key, Vec3 position, std::string_view icon, Color color) -> MiniMap_Icon& {
    MiniMap_Icon& marker = AddIcon(icons, key, position, Sprite::FromIcon(icon), color);
    // The key is moved only now because AddIcon above still needed it for the object's name.
    marker.infoText = std::move(key);
    marker.ShowTextOnMap = true;
    return marker;
  };
  // A gun's marker rides on its pickup, and so leaves both maps with the gun when he takes it.
  for (const Ref<LootWeapone>& pickup : scene.GetAllBelow<LootWeapone>(Inactive::kInclude)) {
    // Inactive pickups get a marker too, while a gun that is added to the scene after this loop
    // gets none from it.
    MiniMap_Icon& gun = AddIcon(pickup->Object(), "Pickup", {}, Picture("GunMarker"), theme::kText);
    gun.DistShow = kNearby;
    gun.order = 1;  // Over a place beside it on the minimap.
  }
  // Shown from 4 * 90 = 360 metres, so the hospital can be found from much farther off than a gun.
  add_place("map_hospital", places::kHospital.position, "hospital", Color::Hex(0xff8a8a)).DistShow = 4 * kNearby;
  add_place("map_home", places::kHome.position, "home", kHealth).type = MiniMap_Icon::Type::HomeImg;
  // Starts at the parent's origin and has no text. Its type is what tells it from the fixed
  // places.
  AddIcon(icons, "User Point", {}, Sprite::FromIcon("map-marker"), theme::kAccent).type = MiniMap_Icon::Type::UserPoint;
}

}  // namespace kestro::hud
