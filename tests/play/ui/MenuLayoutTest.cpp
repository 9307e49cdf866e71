/*
 * Walks the menus from the first screen through the settings tabs, a key binding, a question and
 * the choice of where to play to the loading screen, at five window sizes in two languages. At
 * each stop Inspect lets two frames pass, saves a picture if a folder is given, and hands the
 * visible labels to ExpectReadable. The stops depend on their order, as each starts from the state
 * that the last one left.
 */
#include <cstdlib>

#include "MenuTest.h"
#include "engine/canvas/UiImage.h"
#include "engine/platform/Display.h"
#include "game/startup/FadeUI.h"
#include "game/startup/Loading.h"
#include "game/startup/Localize.h"

namespace kestro {
namespace {

struct Screen {
  PixelSize size;
  const char* language;
};

/// Walks through every screen of the menus. With KESTRO_PICTURES set to a folder, it leaves a picture of each there.
class MenuLayoutTest : public MenuTest, public testing::WithParamInterface<Screen> {
 protected:
  void Inspect(std::string_view screen) {
    SCOPED_TRACE(screen);
    MoveMouseTo({});
    RunFrames(2);
    if (folder) {
      const auto [size, language] = GetParam();
      SavePicture(Format("{}/{}_{}_{}.png", folder, size.width, language, screen));
    }
    for (const Localize* label : scene::FindAll<Localize>()) {
      // Labels that are disabled or stand under no MenuFocusManager are passed over here.
      if (label->Object().GetAbove<MenuFocusManager>() && label->ui()->IsEnabled()) ExpectReadable(*label);
    }
  }

  /// Where the text itself stands across the screen, in pixels.
  static std::pair<float, float> Across(const UiText& text) {
    const Rect rect = OnScreen(text.Rectangle());
    // The layout is measured in the rectangle's own units, so it is scaled to pixels. A text 120
    // wide in a rectangle of 200 units shown 100 pixels wide takes 60; centred from x = 10, it
    // spans 30 to 90.
    const float width = text.Layout().Size().x * rect.width / text.Rectangle().Size().x;
    const float left = rect.x + (rect.width - width) * text.alignment.x;
    return {left, left + width};
  }

  static void ExpectReadable(const Localize& label) {
    const UiText& text = *label.ui();
    SCOPED_TRACE(text.text);
    EXPECT_EQ(text.text.find('_'), std::string::npos) << "a raw key";
    EXPECT_LE(text.Layout().Size().x, text.Rectangle().Size().x + 1);
    EXPECT_LE(text.Layout().Size().y, text.Rectangle().Size().y + 1);
    // The size counts bytes, so "OK" is exempt, while two Cyrillic letters make four bytes and are
    // checked.
    const bool is_word = text.text.size() > 3 && text.text != "English" && label.Name() != "Value";
    // In UTF-8 the letters of Russian begin with one of these two bytes, which appear in no ASCII
    // text.
    const bool has_cyrillic = text.text.find_first_of("\xD0\xD1") != std::string::npos;
    if (is_word) {
      EXPECT_EQ(has_cyrillic, Setting("Language") == "ru");
    }
    // What lies in a mask area may reach past the window, so its place is not checked.
    if (label.Object().GetAbove<MenuMaskArea>()) return;
    for (const Vec3 corner : text.Rectangle().WorldCorners()) {
      // One pixel of slack on every side: a window 960 wide accepts x from -1 to 961.
      EXPECT_TRUE(Rect(-1, -1, display::Size().x + 2, display::Size().y + 2).Contains({corner.x, corner.y}));
    }
  }

  // Null when the variable is unset, which also leaves graphics off in the boot options.
  const char* const folder = std::getenv("KESTRO_PICTURES");
};

TEST_P(MenuLayoutTest, EveryTextIsTranslatedAndFits) {
  BootOptions options{.graphics = folder != nullptr};
  options.device.displays = {GetParam().size};
  OpenMenu(options);
  display::SetMode(GetParam().size.width, GetParam().size.height, false);
  SettingsValues::me->user->language.SetValue(GetParam().language);
  ASSERT_TRUE(RunUntil([] { return FadeUI::fadeState == FadeUI::FadeState::Unfaded; }));
  Inspect("main");
  EXPECT_LT(OnScreen(*MenuTopPanel::me->right_panel).High().x,
            OnScreen(*MenuEsc::me->ExitButton->Object().Get<UiRect>()).x);
  for (const char* tab : {"game", "display", "graphics", "sound", "keyboard", "pad", "mapping"}) {
    OpenTab(Format("tab_{}", tab));
    Inspect(tab);
    // The page as the keys find it: Right from the tab steps into it.
    TapKeys({Key::ArrowRight, Key::ArrowDown});
    Inspect(Format("{}_keys", tab));
  }
  OpenTab("tab_keyboard");
  TapKeys({Key::ArrowRight, Key::ArrowDown});
  Hold(Key::Return, 0.3s);
  Inspect("keyboard_waiting");
  TapKeys({Key::Escape});
  OpenTab("tab_game");
  ClickOn("erase_saves");
  Inspect("question");
  Run(0.5s);
  ClickOn("Cancel");
  // The flag has to be set before BackToGame, which then leads to the choice of place instead of
  // the game.
  MenuEsc::needSelectWhere = true;
  MenuEsc::me->BackToGame();
  Inspect("where");

  TapKeys({Key::Return});
  ASSERT_TRUE(RunUntil([] { return Loading::me && Loading::me->img->Object().IsActiveInScene(); }, 10s));
  Inspect("loading");
  SceneObject& picture = Loading::me->img->Object();
  const UiRect& title = *picture.FindChild("Title")->Get<UiRect>();
  EXPECT_GE(OnScreen(title).height, title.Size().y * 0.65f) << "the captions are shrunk with the picture's width";
  for (const char* name : {"Tagline", "Status"}) ExpectReadable(*picture.FindChild(name)->Get<Localize>());
  // The captions need more than 8 pixels between them: a Tagline ending at 300 needs a Status
  // starting past 308.
  EXPECT_LT(Across(*picture.FindChild("Tagline")->Get<UiText>()).second,
            Across(*picture.FindChild("Status")->Get<UiText>()).first - 8);
}

// Width and language suffice for a unique name, such as 960_ru, because no two sizes share a
// width.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         testing::Values(Screen{{960, 540}, "en"}, Screen{{960, 540}, "ru"}, Screen{{1280, 720}, "en"},
                                         Screen{{1280, 720}, "ru"}, Screen{{2560, 1080}, "en"},
                                         Screen{{2560, 1080}, "ru"}, Screen{{800, 600}, "en"}, Screen{{800, 600}, "ru"},
                                         Screen{{480, 720}, "en"}, Screen{{480, 720}, "ru"}),
                         [](const auto& test) { return Format("{}_{}", test.param.size.width, test.param.language); });

}  // namespace
}  // namespace kestro
