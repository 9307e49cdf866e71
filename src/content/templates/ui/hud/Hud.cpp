/*
 * Builds the templates of the main HUD canvas and the popup, registers them with the other panels'
 * builders under "Ui/" names, and connects the results to the game's scene. RegisterHud has to run
 * before AddHud, which asks for the templates by those names and reads their components. The small
 * helpers in the `hud` namespace are shared with the files that build the maps and the weapon
 * cards.
 */
#include "content/templates/ui/hud/Hud.h"

#include "content/templates/ui/hud/HudParts.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/Cam.h"
#include "game/core/Radurido.h"
#include "game/startup/Platform.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/ui/hud/WeaponeUI_Tool.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/wheels/UI_SitSelect.h"
#include "game/ui/wheels/WeaponeSelect.h"

namespace kestro {

namespace hud {

std::shared_ptr<Sprite> Picture(std::string_view name) {
  // Clamping keeps the opposite edge from bleeding into the picture's border when it is filtered.
  // The texture may be null, in which case the sampling is skipped.
  const std::shared_ptr<Texture> texture = assets::LoadTexture(Format("Hud/{}.png", name));
  if (texture) texture->SetSampling({.wrap = TextureWrap::kClamp});
  return Sprite::FromTexture(texture);
}

UiImage& AddPicture(UiRect& rect, std::string_view name, Color color) {
  UiImage& image = UiImage::AddTo(rect, color);
  image.sprite = Picture(name);
  return image;
}

UiRect& AddCentered(SceneObject& parent, std::string name, Vec2 size, Vec2 position) {
  return UiRect::AddTo(parent, std::move(name)).Place(anchor::kCenter, position, size);
}

}  // namespace hud

namespace {

void BuildCanvas(SceneObject& root) {
  Canvas::AddTo(root);
  SceneObject& screen = UiRect::AddTo(root, "Screen").Object();
  screen.Add<UiTexture>().opaque = true;
  UiRect::AddTo(screen, "Blur").Stretch().Object().Add<UiBlur>();

  UiRect& pointer = hud::AddCentered(screen, "Pointer", {48, 48});
  UiImage::AddTo(pointer, Color::kWhite);
  // y grows upwards, so the bar is centred 32 units above the pointer's middle, 5.5 clear of its
  // 48-unit square.
  UiImage::AddTo(hud::AddCentered(pointer.Object(), "Live", {48, 5}, {0, 32}), hud::kHealth, 2);

  // On a phone the weapon button is part of this canvas; otherwise AddHud takes the separate
  // "Ui/WeaponButton" template. The two conditions must stay opposite, or there would be two
  // buttons or none.
  if (Platform::isWorkOnBattarey()) hud::BuildPhoneWeaponButton(screen.AddChild("WeaponButton"));
  hud::AddPicture(UiRect::AddTo(screen, "Bonus").Stretch(), "Bonus");
  hud::AddPicture(UiRect::AddTo(screen, "Blood").Stretch(), "Blood");
  UiImage::AddTo(UiRect::AddTo(screen, "Fade").Stretch(), Color::kBlack);
}

/// Gives the text, whose parent is the panel.
Localize& AddPopupLine(UiRect& panel, TextStyle style) {
  // The panel must already have a fixed height, because the mark is made half as tall: 32 units in
  // a panel of 64, 22 in one of 44.
  const float height = panel.SizeDelta().y;
  UiImage::AddTo(panel, theme::kPanel, theme::kCornerRadius);
  UiImage::AddTo(UiRect::AddTo(panel.Object(), "Mark").Place(anchor::kLeft, {14, 0}, {4, height / 2}), theme::kAccent,
                 2);
  // The left margin of 32 clears the mark, which covers 14 to 18.
  UiRect& text = UiRect::AddTo(panel.Object(), "Text").Stretch(32, 0, 26, 0);
  return *theme::AddLocalized(text, "", style, anchor::kCenter).Object().Get<Localize>();
}

void BuildPopup(SceneObject& root) {
  constexpr int kAboveTheMenu = 40;
  Canvas::AddTo(root, theme::kHudDesignSize, kAboveTheMenu).override_sorting = true;
  PopupMessage& popup = root.Add<PopupMessage>();
  popup.txtCenter = AddPopupLine(hud::AddCentered(root, "Center", {400, 64}, {0, 120}), {26, FontWeight::kBold});
  popup.txtBottom = AddPopupLine(UiRect::AddTo(root, "Bottom").Place(anchor::kBottom, {0, hud::kMargin}, {400, 44}),
                                 {18, FontWeight::kMedium});
  // The roots are found through the texts, which works because AddPopupLine puts each text
  // directly below its panel. An extra level between them would make these point to the wrong
  // object.
  popup.centerRoot = popup.txtCenter->Object().Parent();
  popup.bottomRoot = popup.txtBottom->Object().Parent();
}

}  // namespace

void RegisterHud() {
  templates::Register("Ui/Hud", BuildCanvas);
  templates::Register("Ui/Popup", BuildPopup);
  templates::Register("Ui/SeatWheel", hud::BuildSeatWheel);
  templates::Register("Ui/WeaponWheel", hud::BuildWeaponWheel);
  templates::Register("Ui/WeaponButton", hud::BuildWeaponButton);
  templates::Register("Ui/MiniMap", hud::BuildMiniMap);
  templates::Register("Ui/MapPage", hud::BuildMapPage);
}

// Needs a Cam with its `engineCam` set somewhere below the scene, since both are used without a
// check.
void AddHud(SceneObject& scene, Radurido& root) {
  scene.GetBelow<Cam>()->engineCam->Object().GetOrAdd<PostEffects>().profile = std::make_shared<PostProfile>();
  root.ui.PupuMessage = templates::Require("Ui/Popup").Get<PopupMessage>();

  GameUI& ui = scene.AddChild("GameUI").Add<GameUI>();
  ui.SplitScreenUI = templates::Require("Ui/Hud");
  ui.sitSelect = templates::Require("Ui/SeatWheel").Get<UI_SitSelect>();
  ui.weaponeSelect = templates::Require("Ui/WeaponWheel").Get<WeaponeSelect>();
  ui.miniMap = templates::Require("Ui/MiniMap").Get<MiniMap>();
  if (!Platform::isWorkOnBattarey()) ui.WeaponeUiTool = templates::Require("Ui/WeaponButton").Get<WeaponeUI_Tool>();
  hud::AddMapIcons(scene);
}

}  // namespace kestro
