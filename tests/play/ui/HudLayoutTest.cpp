/*
 * Boots the game at a given window size and language, then takes one player through fists, guns,
 * the map, driving and death in a single run, so each stage starts from what the last one left
 * behind. After each stage Inspect measures the laid-out HUD texts, looking for raw keys, overflow
 * and anything beyond the window. A second fixture fixes a tall, narrow window and compares sizes
 * on the screen with laid-out sizes.
 */
#include <cstdlib>

#include "HudTest.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scene.h"
#include "game/character/spawn/PlayerTeleport.h"
#include "game/garage/Money.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/ui/hud/WeaponeUI_Tool.h"
#include "game/ui/hud/WeaponeUI_ToolItem.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/map/MiniMap_Icon.h"
#include "game/ui/map/MiniMap_Render.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/wheels/WeaponeSelectItem.h"
#include "harness/DowntownDrive.h"

namespace kestro {
namespace {

using SizeAndLanguage = std::tuple<PixelSize, std::string>;

/// Shows every part of the HUD in the city. With KESTRO_PICTURES set to a folder, it leaves a picture of each there.
class HudLayout : public HudTest, public testing::WithParamInterface<SizeAndLanguage> {
 protected:
  void SetUp() override {
    BootOptions options{.graphics = folder != nullptr};
    options.device.displays = {size};
    Boot(options);
    WaitForMenu();
    display::SetMode(size.width, size.height, false);
    SettingsValues::me->user->language.SetValue(language);
    EnterStreet();
    WaitForHud();
  }

  void Inspect(std::string_view screen) {
    SCOPED_TRACE(screen);
    RunFrames(2);
    if (folder) {
      for (int i = 0; i < 3; ++i) DrawFrame();
      SavePicture(Format("{}/{}_{}_hud_{}.png", folder, size.width, language, screen));
    }
    // One pixel of slack on every side: at 960x540 the area runs from -1 to 961 across and from -1
    // to 541 up.
    const Rect screen_area{-1, -1, display::Size().x + 2, display::Size().y + 2};
    for (const UiText* text : Hud().ui->GetAllBelow<UiText>()) {
      if (text->text.empty()) continue;
      SCOPED_TRACE(text->text);
      // Either character anywhere in the text fails it, so an untranslated "map_hospital" is
      // caught by its underscore.
      EXPECT_EQ(text->text.find_first_of("_#"), std::string::npos) << "a raw key";
      EXPECT_LE(text->Layout().Size().x, text->Rectangle().Size().x + 1);
      for (const Vec3 corner : text->Rectangle().WorldCorners()) EXPECT_TRUE(screen_area.Contains(corner.XY()));
    }
  }

  // The same steps as Choose, with the inspection put in before the release, while the wheel is
  // still held open.
  void InspectWheel(std::string_view screen, Key key, Vec2 direction) {
    PointWheel(key, direction);
    Inspect(screen);
    Release(key);
    RunFrames(2);
  }

  const char* const folder = std::getenv("KESTRO_PICTURES");
  // gtest sets the parameter before it constructs the fixture, so these initialisers can read it
  // and SetUp finds them ready.
  const PixelSize size = std::get<0>(GetParam());
  const std::string language = std::get<1>(GetParam());
};

TEST_P(HudLayout, EveryTextIsTranslatedAndFits) {
  Inspect("fists");
  for (const char* gun : {"Gun", "Uzi", "Ak47"}) GunShop_Item::Take(gun);
  Run(1s);
  Hud().ShowBlood();
  Money::Add(12345, "Test", true);
  Inspect("armed");
  Run(2s);
  InspectWheel("weapons", kWeaponKey, kDown);
  Tap(Key::Mouse2);
  MoveMouseTo(PointOf(*Hud().WeaponeUiTool->mainItem->intersecton));
  Press(Key::Mouse0);
  Inspect("weapon_button_held");
  Release(Key::Mouse0);
  Tap(Key::Mouse2);

  MenuEsc::OpenIt()->ResetAllShowAs().needShowMap = true;
  RunFrames(3);
  Click(display::Size() * 0.6f);
  Inspect("map");
  MenuEsc::me->BackToGame();
  WaitForHud();

  DowntownDrive drive(*this);
  InputControl::firstUser->buts->isInputKeyBoard = true;
  Hud().ShowPopup("Optimize Memory", 1, true);
  Inspect("driving");
  Run(1s);
  InspectWheel("actions", kWeaponKey, kRight);
  InspectWheel("seats", kEnterKey, kLeft);
  InputControl& user = *InputControl::firstUser;
  user.currentPlayer()->SetLive(0);
  // Before the teleport starts, the next wait's condition already holds, so without this one it
  // could pass at once.
  ASSERT_TRUE(RunUntil([&] { return user.teleport; }));
  ASSERT_TRUE(RunUntil([&] { return !user.teleport && FadeUI::fadeState == FadeUI::FadeState::Unfaded; }));
  ASSERT_TRUE(PopupMessage::used);
  Inspect("woken");

  // Inactive items are included, so entries of wheels that were not opened above are checked too.
  for (const WeaponeSelectItem* item : scene::FindAll<WeaponeSelectItem>(Inactive::kInclude)) {
    EXPECT_NE(Localize::ReplaceAll("#[" + item->txt + "]"), item->txt);
  }
}

// Five sizes by two languages make ten runs, named like "960_en". The name holds only the width,
// so two sizes of one width would clash.
INSTANTIATE_TEST_SUITE_P(
    Screens, HudLayout,
    testing::Combine(testing::Values(PixelSize{960, 540}, PixelSize{1280, 720}, PixelSize{2560, 1080},
                                     PixelSize{800, 600}, PixelSize{480, 720}),
                     testing::Values("en", "ru")),
    [](const auto& test) { return Format("{}_{}", std::get<0>(test.param).width, std::get<1>(test.param)); });

class NarrowHud : public HudTest {
 protected:
  void SetUp() override {
    BootOptions options;
    options.device.displays = {{480, 720}};
    Boot(options);
    WaitForMenu();
    display::SetMode(480, 720, false);
    EnterStreet();
    WaitForHud();
  }
  // Corners 0 and 2 are opposite ones, so the result is in pixels after scaling, unlike Size(),
  // which is as laid out.
  static Rect OnScreen(const UiRect& rect) {
    const auto corners = rect.WorldCorners();
    const Vec2 low = corners[0].XY(), size = (corners[2] - corners[0]).XY();
    return {low.x, low.y, size.x, size.y};
  }
};

// It is not shrunk with the menus, which are laid out across a 16:9 window, but as far as its corners need.
TEST_F(NarrowHud, InATallNarrowWindowTheHudKeepsMostOfItsSize) {
  const UiRect& map = Hud().miniMap->render->rawImage->Rectangle();
  // 480 / 720 is two thirds: a map laid out 150 high must stand at least 100 pixels high.
  EXPECT_GE(OnScreen(map).height, map.Size().y * 480 / 720);
  const Rect button = OnScreen(*Hud().WeaponeUiTool->mainItem->intersecton);
  // The minimap's right edge must end before the button begins, and the button before the window
  // does.
  EXPECT_LT(OnScreen(*Hud().miniMap->root).High().x, button.x);
  EXPECT_LE(button.High().x, 480);
}

}  // namespace
}  // namespace kestro
