#include "MenuTest.h"
#include "engine/canvas/UiImage.h"
#include "engine/platform/Store.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Drawer.h"
#include "engine/render/gl/GpuObject.h"
#include "game/actors/input/JoyStick_Mapper.h"
#include "game/actors/input/JoySticks_Mapping.h"
#include "game/startup/Localize.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/startup/settings/SettingsQualityPanel.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/ui/menus/DeviceHints.h"
#include "game/ui/menus/MenuPodium.h"
#include "game/ui/widgets/MenuButtonGroup.h"
#include "game/ui/widgets/MenuSettingBool.h"
#include "game/ui/widgets/MenuSettingBut.h"
#include "game/ui/widgets/MenuSettingSlider.h"
#include "game/ui/widgets/MenuSettingText.h"
#include "game/ui/widgets/MenuSroll_Area.h"
#include "game/ui/widgets/MenuSroll_Bar.h"
#include "harness/VirtualPad.h"

namespace kestro {
namespace {

class SettingsPageTest : public MenuTest {
 protected:
  /// Opens the tab, and walks down to the row.
  void FocusRow(std::string_view tab, std::string_view row) {
    OpenTab(tab);
    TapKeys({Key::ArrowRight});
    for (int steps = 0; steps < 30 && Focused() != row; ++steps) TapKeys({Key::ArrowDown});
    ASSERT_EQ(Focused(), row);
  }

  void Rebind(Key key) {
    Hold(Key::Return, 0.3s);  // Longer than the row is deaf for.
    ASSERT_TRUE(MenuSettingBut::waitBut);
    TapKeys({key});
    ASSERT_FALSE(MenuSettingBut::waitBut);
  }

  static bool IsRed(std::string_view row) {
    const Color color = Shown(row).Object().Get<UiImage>()->color;
    return color.r == 1 && color.g <= 0.5f;
  }
};

TEST_F(SettingsPageTest, EverySettingOfAPcChangesAtOnceAndSurvivesARestart) {
  const std::pair<const char*, std::vector<const char*>> tabs[] = {
      {"tab_graphics",
       {"DistanceView", "ObjectsDencity", "TrafficDencity", "Shadow", "MaterialsQuality", "Anisotropic",
        "DefferedRendering", "Aliasing", "SSAO", "ColorCorrection", "MotionBlur"}},
      {"tab_game", {"Language", "HardLevel", "ShowGui", "MouseSenc", "InvMouseY"}},
      {"tab_sound", {"Sound_Enabled", "Sound_Total", "Sound_Effects", "Sound_Music"}},
      {"tab_display", {"FullScrean", "ActiveDisplay", "Resolution", "VSync", "TargetFPS", "ShowFPS"}},
  };
  BootOptions two_displays = Heard();
  two_displays.device.displays = {{1280, 720}, {1280, 720}};
  InEarlierRun([&] {
    OpenMenu(two_displays);
    for (const auto& [tab, keys] : tabs) {
      for (const char* key : keys) {
        FocusRow(tab, key);
        const std::string before = Setting(key);
        TapKeys({before == "0" ? Key::ArrowRight : Key::ArrowLeft});
        EXPECT_NE(Setting(key), before) << key;
        store::SetString(Format("chosen {}", key), Setting(key));
        Run(0.2s);
      }
    }
  });

  OpenMenu(two_displays);
  for (const auto& [tab, keys] : tabs) {
    OpenTab(tab);
    for (const char* key : keys) EXPECT_EQ(Shown(key).GetValue(), store::GetString(Format("chosen {}", key))) << key;
  }
}

TEST_F(SettingsPageTest, APresetShowsInEveryRowThatItChanges) {
  OpenMenu();
  OpenTab("tab_display");
  OpenTab("tab_graphics");
  for (const char* preset : {"Fastest", "Fantastic"}) {
    ClickOn(preset);
    EXPECT_EQ(Setting("Quality"), preset);
    EXPECT_EQ(Shown("Shadow").GetValue(), Setting("Shadow"));
  }
  OpenTab("tab_display");
  EXPECT_EQ(Shown("Resolution").GetValue(), Setting("Resolution"));
}

// Up from the rows comes to the preset in use, whichever of them stands nearest.
TEST_F(SettingsPageTest, UpFromTheRowsComesToThePresetInUse) {
  OpenMenu();
  for (const char* preset : {"Fastest", "Beautiful", "Fast"}) {
    OpenTab("tab_graphics");
    ClickOn(preset);
    RunFrames();
    ASSERT_EQ(Setting("Quality"), preset);
    FocusRow("tab_graphics", "TrafficDencity");
    TapKeys({Key::ArrowUp, Key::ArrowUp});
    ASSERT_EQ(Focused(), "DistanceView");
    TapKeys({Key::ArrowUp});
    EXPECT_EQ(Focused(), preset);
    TapKeys({Key::ArrowRight, Key::ArrowDown});
    EXPECT_EQ(Focused(), "DistanceView") << "the keys leave the presets for the rows below";
  }
}

// A preset can take seconds to apply, so the picture shows the choice taken before the work begins.
TEST_F(SettingsPageTest, APresetIsMarkedInAPictureBeforeItIsApplied) {
  OpenMenu();
  OpenTab("tab_graphics");
  const auto marked = [] {
    std::string marks;
    for (const char* preset : {"Fastest", "Fast", "Good", "Beautiful", "Fantastic"}) {
      if (Shown(preset).Object().FindChild("Current")->Get<UiImage>()->color.a > 0) marks += preset;
    }
    return marks;
  };
  for (const char* preset : {"Fantastic", "Fastest"}) {
    const std::string shadow = Setting("Shadow");
    const int64_t pictures = timing::PictureCount();
    Click(PointOf(Shown(preset).Object()));
    EXPECT_EQ(marked(), preset);
    EXPECT_NE(Setting("Quality"), preset);
    EXPECT_EQ(Setting("Shadow"), shadow);
    EXPECT_GT(timing::PictureCount(), pictures);
    RunFrames();
    EXPECT_EQ(Setting("Quality"), preset);
    EXPECT_NE(Setting("Shadow"), shadow);
    EXPECT_EQ(Shown("Shadow").GetValue(), Setting("Shadow"));
    EXPECT_EQ(marked(), preset);
  }
  // Left at once, the page still applies the preset chosen.
  Click(PointOf(Shown("Good").Object()));
  OpenTab("tab_display");
  EXPECT_EQ(Setting("Quality"), "Good");
}

// A preset's programs would stall the page for seconds on a software rasteriser, compiled all in one picture: they come
// a few a picture, with the chosen button turning, so that the page still answers while they do.
TEST_F(SettingsPageTest, APresetsProgramsComeAFewAPictureWhileItsButtonTurns) {
  Boot({.graphics = true});
  EnterStreet();
  for (int i = 0; i < 10; ++i) DrawFrame();
  Tap(Key::Escape);
  OpenTab("tab_graphics");
  for (int i = 0; i < 10; ++i) DrawFrame();
  ASSERT_EQ(render::Counters().compiled, 0);
  const SettingsQualityPanel& panel = *scene::FindAll<SettingsQualityPanel>().front();
  Click(PointOf(Shown("Good").Object()));
  DrawFrame();
  RunFrames();
  ASSERT_EQ(Setting("Quality"), "Good");
  int compiled = 0, pictures = 0;
  for (; panel.isSettling() && pictures < 300; ++pictures) {
    EXPECT_TRUE(panel.working->Object().IsActiveInScene());
    DrawFrame();
    EXPECT_LE(render::Counters().compiled, SettingsQualityPanel::kProgramsAPicture);
    compiled += render::Counters().compiled;
  }
  EXPECT_GT(compiled, SettingsQualityPanel::kProgramsAPicture) << "or the test would show nothing";
  EXPECT_LT(pictures, SettingsQualityPanel::kMostSettlingPictures);
  EXPECT_FALSE(panel.working->Object().IsActiveInScene());
  DrawFrame();
  EXPECT_EQ(render::Counters().left_out, 0);
  EXPECT_TRUE(Shown("Good").Object().GetAbove<MenuFocusManager>()) << "the page is still open";
}

// Where the processor draws the pictures, a preset draws no more pixels than the window shows (Good on a window of 1280
// pixels would otherwise draw 1920, and hold its targets at that size), and Fastest is the preset to play at: choosing
// it on the page, even after trying a finer one, keeps the traffic that a first start gives there.
TEST_F(SettingsPageTest, WithoutAGraphicsCardPresetsDrawAtTheWindowsSizeAndKeepAFirstStartsTraffic) {
  const struct {
    const char* graphics;
    const char* good_resolution;
    const char* fastest_traffic;
  } cases[] = {{"llvmpipe (LLVM 15)", "100", "50"}, {"Radeon RX 6600", "150", "0"}};
  for (const auto& [graphics, resolution, traffic] : cases) {
    InEarlierRun([&] {
      BootOptions options;
      options.device.graphics_name = graphics;
      OpenMenu(options);
      OpenTab("tab_graphics");
      ClickOn("Good");
      ASSERT_EQ(Setting("Quality"), "Good");
      EXPECT_EQ(Setting("Resolution"), resolution) << graphics;
      ClickOn("Fastest");
      ASSERT_EQ(Setting("Quality"), "Fastest");
      EXPECT_EQ(Setting("TrafficDencity"), traffic) << graphics;
      EXPECT_EQ(Shown("TrafficDencity").GetValue(), traffic) << graphics;
      OpenTab("tab_display");
      EXPECT_EQ(Shown("Resolution").GetValue(), Setting("Resolution")) << graphics;
    });
    for (const auto& file : std::filesystem::directory_iterator(Profile())) remove_all(file);
  }
}

// Where no one walks by with a new outfit, a preset chosen and left again leaves no texture or target behind.
TEST_F(SettingsPageTest, APresetLeftAgainLeavesTheTexturesAndTargetsAsTheyWere) {
  OpenMenu({.graphics = true});
  OpenTab("tab_graphics");
  const auto settle = [this] {
    for (int i = 0; i < 12; ++i) DrawFrame();  // Long enough for the targets that no picture uses to go.
    return std::pair(gl::GpuObject::Live(gl::GpuObject::Kind::kTexture),
                     gl::GpuObject::Live(gl::GpuObject::Kind::kFramebuffer));
  };
  const auto first = settle();
  std::pair<int, int> last;
  for (const char* preset : {"Good", "Fantastic", "Fastest"}) {
    ClickOn(preset);
    last = settle();
  }
  EXPECT_EQ(last, first);
}

// Each compiled program holds over a megabyte on a software rasteriser: trying another path, or an effect, and
// going back leaves none of those that only it drew.
TEST_F(SettingsPageTest, APathOrEffectTriedAndLeftLeavesNoProgramsBehind) {
  OpenMenu({.graphics = true});
  const auto programs_after = [this](int pictures) {
    for (int i = 0; i < pictures; ++i) DrawFrame();
    return render::Counters().programs;
  };
  const int first = programs_after(gl::Drawer::kReviewPictures + 2);
  for (const char* row : {"DefferedRendering", "Aliasing", "ColorCorrection"}) {
    FocusRow("tab_graphics", row);
    const std::string before = Setting(row);
    TapKeys({Key::ArrowRight});
    ASSERT_NE(Setting(row), before) << row;
    EXPECT_GT(programs_after(12), first) << row;  // Or the test would show nothing.
    TapKeys({Key::ArrowLeft});
    ASSERT_EQ(Setting(row), before) << row;
    EXPECT_EQ(programs_after(gl::Drawer::kReviewPictures + 2), first) << row;
  }
}

// The menu draws a scene of its own in front of the street, and what the street draws must not be compiled again,
// each program a stall on a software rasteriser, after an effect was tried there and left.
TEST_F(SettingsPageTest, AnEffectTriedInThePauseMenuLeavesTheStreetsProgramsBe) {
  Boot({.graphics = true});
  EnterStreet();
  for (int i = 0; i < 10; ++i) DrawFrame();
  const int street = render::Counters().programs;
  Tap(Key::Escape);
  FocusRow("tab_graphics", "Aliasing");
  TapKeys({Key::ArrowRight});
  TapKeys({Key::ArrowLeft});
  for (int i = 0; i < gl::Drawer::kReviewPictures + 2; ++i) DrawFrame();
  EXPECT_GE(render::Counters().programs, street);
}

// A program that has gone unused a while goes, but the menu draws a stage of its own, on a clock of its own: however
// long the game stays paused, the street's programs are there when it goes on.
TEST_F(SettingsPageTest, ALongPauseLeavesTheStreetsProgramsBe) {
  Boot({.graphics = true});
  EnterStreet();
  for (int i = 0; i < 10; ++i) DrawFrame();
  const std::vector<std::string> street = render::DescribePrograms();
  Tap(Key::Escape);
  ASSERT_TRUE(MenuPodium::me);
  for (double time = 0; time < gl::Drawer::kUnusedSeconds + 10; time += 1) RunSlowPicture(60);
  Tap(Key::Escape);
  ASSERT_FALSE(MenuPodium::me);
  const std::vector<std::string> after = render::DescribePrograms();
  for (const std::string& program : street) EXPECT_TRUE(std::ranges::binary_search(after, program)) << program;
}

TEST_F(SettingsPageTest, TheLanguageReachesHiddenPages) {
  OpenMenu();
  OpenTab("tab_keyboard");
  const Ref<MenuSettingBut> jump = Shown<MenuSettingBut>("Human_Jump");
  FocusRow("tab_game", "Language");
  TapKeys({Key::Return});
  EXPECT_EQ(MenuTopPanel::me->cur_gruop_txt->ui()->text, "Настройки");
  EXPECT_EQ(jump->text->ui()->text, "Пешком: прыжок");
  EXPECT_EQ(jump->value->ui()->text, "Пробел");
}

TEST_F(SettingsPageTest, ASliderStepsByTenthsAndFollowsAClickNearItsTrack) {
  OpenMenu();
  FocusRow("tab_sound", "Sound_Music");
  const SceneObject& track = Shown<MenuSettingSlider>("Sound_Music").sliderRoot->Object();
  const std::pair<float, const char*> clicks[] = {{0.055f, "5"}, {-0.4f, "5"}, {1.2f, "100"}, {0.955f, "95"}};
  for (const auto& [place, value] : clicks) {
    Click(PointOf(track, {place, 0.5f}));
    EXPECT_EQ(Setting("Sound_Music"), value) << place;
  }
  TapKeys({Key::ArrowRight, Key::ArrowRight, Key::ArrowLeft});
  EXPECT_EQ(Setting("Sound_Music"), "90");
}

// Without the focus, and in the scrolling list of the graphics page as on the short sound page.
TEST_F(SettingsPageTest, ASliderFollowsItsKnobDraggedWithTheMouse) {
  OpenMenu();
  for (const auto& [tab, row] : {std::pair{"tab_sound", "Sound_Music"}, std::pair{"tab_graphics", "ObjectsDencity"}}) {
    SCOPED_TRACE(row);
    OpenTab(tab);
    const MenuSettingSlider& slider = Shown<MenuSettingSlider>(row);
    const SceneObject& track = slider.sliderRoot->Object();
    const auto drag = [&](float from, std::initializer_list<Vec2> path) {
      MoveMouseTo(PointOf(track, {from, 0.5f}));
      RunFrames();
      Press(Key::Mouse0);
      RunFrames();
      for (const Vec2 share : path) {
        MoveMouseTo(PointOf(track, share));
        RunFrames();
      }
      Release(Key::Mouse0);
      RunFrames(2);
    };
    const auto at = [&](float share) { return std::to_string(slider.min + ToInt(share * (slider.max - slider.min))); };

    drag(slider.GetAlpha(), {{0.6f, 0.5f}, {0.4f, 0.5f}, {0.255f, 0.5f}});
    EXPECT_EQ(Setting(row), at(0.255f));
    // On past the end and off the row, it stays at the end.
    drag(0.5f, {{0.9f, 0.5f}, {1.8f, 0.5f}, {1.8f, 6}});
    EXPECT_EQ(Setting(row), at(1));
    // A click is still a click: it takes the value under it.
    Click(PointOf(track, {0.505f, 0.5f}));
    EXPECT_EQ(Setting(row), at(0.505f));
  }
}

TEST_F(SettingsPageTest, TheFirstClickOnASlidersTrackTakesTheValueThereAndOneBesideItOnlyFocuses) {
  OpenMenu();
  OpenTab("tab_sound");
  const struct {
    const char* row;
    Vec2 place;  // On the track, in shares of it.
    const char* value;
  } clicks[] = {
      {"Sound_Total", {0.4f, 0.5f}, "40"},
      {"Sound_Music", {-1.5f, 0.5f}, "100"},  // The title.
      {"Sound_Total", {1.2f, 0.5f}, "40"},    // The number.
      {"Sound_Music", {0.3f, 0.5f}, "30"},
  };
  for (const auto& [row, place, value] : clicks) {
    SCOPED_TRACE(row);
    ASSERT_NE(Focused(), row);
    Click(PointOf(Shown<MenuSettingSlider>(row).sliderRoot->Object(), place));
    RunFrames(2);
    EXPECT_EQ(Focused(), row);
    EXPECT_EQ(Setting(row), value);
  }
}

TEST_F(SettingsPageTest, AHiddenRowDoesNotChangeItsSetting) {
  Boot(Heard());
  EnterStreet();
  TapKeys({Key::Escape});
  FocusRow("tab_sound", "Sound_Enabled");
  const Ref<MenuButton> row = Shown("Sound_Enabled");
  MenuEsc::me->BackToGame();
  Run(0.3s);
  TapKeys({Key::Escape});
  EXPECT_EQ(Page(), "");
  row->MoveFocus({1, 0});
  TapKeys({Key::ArrowLeft});
  EXPECT_EQ(Setting("Sound_Enabled"), "true");
}

TEST_F(SettingsPageTest, WithoutASoundDeviceTheSoundSwitchSaysSoAndKeepsTheChoice) {
  OpenMenu();
  FocusRow("tab_sound", "Sound_Enabled");
  const MenuSettingBool& row = Shown<MenuSettingBool>("Sound_Enabled");
  EXPECT_EQ(row.value->ui()->text, "No sound device");
  ClickOn("Sound_Enabled");
  TapKeys({Key::ArrowLeft, Key::Return});
  EXPECT_EQ(Setting("Sound_Enabled"), "true");

  audio::OpenOffline();
  RunFrames();
  EXPECT_EQ(row.value->ui()->text, "On");
  ClickOn("Sound_Enabled");
  EXPECT_EQ(Setting("Sound_Enabled"), "false");
  EXPECT_EQ(row.value->ui()->text, "Off");
}

TEST_F(SettingsPageTest, AKeyIsReboundAndAClashTurnsBothRowsRed) {
  InEarlierRun([&] {
    OpenMenu();
    FocusRow("tab_keyboard", "Car_Horn");
    Rebind(Key::Escape);
    EXPECT_EQ(Shown("Car_Horn").GetValue(), "H");
    EXPECT_EQ(Focused(), "Car_Horn") << "the Escape has also stepped back";

    Rebind(Key::W);
    EXPECT_TRUE(IsRed("Car_Horn"));
    EXPECT_TRUE(IsRed("Car_Gaz"));
    EXPECT_FALSE(IsRed("Human_Up")) << "walking and driving never happen together";
    Rebind(Key::J);
    EXPECT_FALSE(IsRed("Car_Horn") || IsRed("Car_Gaz"));
  });

  OpenMenu();
  EXPECT_EQ(SettingsValues::me->keyboard->GetCode(InputBut::But::Car_Horn), Key::J);
  FocusRow("tab_keyboard", "reset_defaults");
  TapKeys({Key::Return});
  EXPECT_EQ(Shown("Car_Horn").GetValue(), "H");
}

// Right from the tabs goes into the page; Left comes back from wherever it has no value to step.
TEST_F(SettingsPageTest, LeftFromARowWithoutAValueToStepGoesBackToTheTabs) {
  OpenMenu();
  FocusRow("tab_keyboard", "Car_Horn");
  TapKeys({Key::ArrowLeft});
  EXPECT_EQ(Focused(), "tab_keyboard");
  EXPECT_EQ(Shown("Car_Horn").GetValue(), "H");

  FocusRow("tab_game", "ShowGui");
  TapKeys({Key::ArrowLeft});
  EXPECT_EQ(Focused(), "ShowGui");
  EXPECT_EQ(Setting("ShowGui"), "false");
}

// The tabs read as one list wherever they stand: Down walks them in order, also from one column to the next in a tall
// narrow window, and Right from any of them steps into its page rather than to the tab beside it.
class SettingsTabsByKeysTest : public SettingsPageTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(SettingsTabsByKeysTest, DownWalksTheTabsInOrderAndRightStepsIntoThePage) {
  BootOptions options;
  options.device.displays = {GetParam()};
  OpenMenu(options);
  const std::vector<std::string> tabs = {"tab_game",     "tab_display", "tab_graphics", "tab_sound",
                                         "tab_keyboard", "tab_pad",     "tab_mapping"};
  OpenTab(tabs.front());
  std::vector<std::string> walked;
  for (size_t i = 0; i < tabs.size(); ++i, TapKeys({Key::ArrowDown})) walked.push_back(Focused());
  EXPECT_EQ(walked, tabs);
  for (const std::string& tab : tabs) {
    ClickOn(tab);
    TapKeys({Key::ArrowRight});
    const MenuButton& focused = *MenuEsc::me->focusManager->curActive;
    EXPECT_TRUE(focused.Object().IsWithin(Shown<MenuButtonGroup>(tab).content->Object())) << tab << ": " << Focused();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsTabsByKeysTest, testing::Values(PixelSize{1280, 720}, PixelSize{480, 720}),
                         [](const auto& test) { return Format("{}x{}", test.param.width, test.param.height); });

// Under the cards, in every shape of the page and in either language, a line says what the keys do there: readable,
// whole, inside the window and clear of the cards.
class SettingsHintsTest : public SettingsPageTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(SettingsHintsTest, ALineUnderTheCardsSaysWhatTheKeysDo) {
  BootOptions options;
  options.device.displays = {GetParam()};
  OpenMenu(options);
  struct Tab {
    const char* name;
    std::string_view en, ru;  // What Return does there, besides Escape going back.
  };
  for (const Tab& tab : {Tab{"tab_game", "Change", "Изменить"}, Tab{"tab_keyboard", "Rebind", "Переназначить"}}) {
    OpenTab(tab.name);
    for (const std::string_view language : {"en", "ru"}) {
      SCOPED_TRACE(Format("{} {}", tab.name, language));
      SettingsValues::me->FindValue("Language")->SetValue(language);
      RunFrames(2);
      std::vector<const UiText*> lines;
      for (const DeviceHints* hints : scene::FindAll<DeviceHints>()) {
        if (hints->keys->IsActiveInScene()) lines.push_back(hints->keys->Get<UiText>());
      }
      ASSERT_EQ(lines.size(), 1u);
      const UiText& text = *lines.front();
      SCOPED_TRACE(text.text);
      EXPECT_NE(text.text.find(language == "en" ? tab.en : tab.ru), std::string::npos);
      EXPECT_NE(text.text.find(language == "en" ? "Back" : "Назад"), std::string::npos);
      EXPECT_GE(text.Layout().FontSize() * text.Object().WorldScale().y, 11) << "pixels";
      EXPECT_LE(text.Layout().Size().x, text.Rectangle().Size().x + 1);
      const SceneObject* frame = &Shown(tab.name).Object();
      while (frame && frame->Name() != "Frame") frame = frame->Parent();
      ASSERT_TRUE(frame);
      const Rect line = OnScreen(text.Rectangle()), cards = OnScreen(*frame->Get<UiRect>());
      const Rect window(0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
      EXPECT_TRUE(window.Contains(line.Low()) && window.Contains(line.High())) << "out of the window";
      EXPECT_FALSE(line.Overlaps(cards)) << "over the cards";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SettingsHintsTest,
                         testing::Values(PixelSize{1280, 720}, PixelSize{800, 600}, PixelSize{480, 720}),
                         [](const auto& test) { return Format("{}x{}", test.param.width, test.param.height); });

// The shadows store their lowest level as "On", which would read as if it stood above "Off" alone.
TEST_F(SettingsPageTest, TheShadowsLowestLevelReadsLow) {
  OpenMenu();
  SettingsValues::me->FindValue("Shadow")->SetValue("On");
  OpenTab("tab_graphics");
  const auto shown = [] { return Shown<MenuSettingText>("Shadow").value->ui()->text; };
  EXPECT_EQ(shown(), "Low");
  SettingsValues::me->FindValue("Language")->SetValue("ru");
  RunFrames();
  EXPECT_EQ(shown(), "Низко");
  EXPECT_EQ(Setting("Shadow"), "On");
}

// Escape leaves the page at once, from a tab's rows as from its tabs, whether they were reached by keys or by mouse.
TEST_F(SettingsPageTest, EscapeFromARowLeavesThePage) {
  OpenMenu();
  for (const auto& [tab, row] : {std::pair{"tab_keyboard", "Camera"}, {"tab_game", "ShowGui"}}) {
    FocusRow(tab, row);
    TapKeys({Key::Escape});
    EXPECT_EQ(Page(), "") << row;
    EXPECT_EQ(Focused(), "Settings") << row;
  }
  OpenTab("tab_keyboard");
  ClickOn("Car_Horn");  // A first click on a row only focuses it.
  ASSERT_EQ(Focused(), "Car_Horn");
  ASSERT_FALSE(MenuSettingBut::waitBut);
  TapKeys({Key::Escape});
  EXPECT_EQ(Page(), "");
}

TEST_F(SettingsPageTest, OffersKeysOnlyForWhatTheGameCanDo) {
  OpenMenu();
  for (const char* tab : {"tab_keyboard", "tab_pad"}) {
    OpenTab(tab);
    EXPECT_NO_THROW(Shown("Car_Horn")) << tab;
    for (const char* idle :
         {"Ditonator", "OnlineListPlayers", "Car_Fire", "Car_Weapone", "Car_Nitro", "Car_Mine", "Car_Respaum"}) {
      EXPECT_THROW(Shown(idle), std::runtime_error) << tab << ": " << idle;
    }
  }
}

// Escape gives up a row's wait for a key rather than going back, and the line of hints says so while it waits.
TEST_F(SettingsPageTest, WhileARowWaitsTheHintsSayEscapeCancels) {
  OpenMenu();
  const auto hints = [] {
    std::string shown;
    for (const DeviceHints* line : scene::FindAll<DeviceHints>()) {
      for (const Ref<SceneObject>& texts : {line->keys, line->keys_waiting}) {
        if (texts && texts->IsActiveInScene()) shown += texts->Get<UiText>()->text;
      }
    }
    return shown;
  };
  for (const char* tab : {"tab_keyboard", "tab_pad"}) {
    SCOPED_TRACE(tab);
    FocusRow(tab, "Camera");
    Hold(Key::Return, 0.3s);
    ASSERT_TRUE(MenuSettingBut::waitBut);
    RunFrames();
    EXPECT_EQ(hints(), "Esc  Cancel");
    TapKeys({Key::Escape});
    ASSERT_FALSE(MenuSettingBut::waitBut);
    EXPECT_NE(hints().find("Esc  Back"), std::string::npos) << hints();
    EXPECT_EQ(Page(), "SettingsPage");
  }
}

// A keyboard row takes a key or a mouse button, a pad's row a pad's button, and each says so while it waits.
TEST_F(SettingsPageTest, AWaitingRowAsksForWhatItTakes) {
  OpenMenu();
  for (const auto& [tab, takes_keys] : {std::pair{"tab_keyboard", true}, std::pair{"tab_pad", false}}) {
    SCOPED_TRACE(tab);
    FocusRow(tab, "Camera");
    Hold(Key::Return, 0.3s);
    ASSERT_TRUE(MenuSettingBut::waitBut);
    RunFrames(2);
    const std::string asked = Shown<MenuSettingBut>("Camera").value->ui()->text;
    EXPECT_EQ(asked.find("key") != std::string::npos, takes_keys) << asked;
    EXPECT_NE(asked.find("button"), std::string::npos) << asked;
    TapKeys({Key::Escape});
  }
}

TEST_F(SettingsPageTest, AClickOnTheWaitingRowBindsTheMouseButton) {
  OpenMenu();
  FocusRow("tab_keyboard", "Camera");
  ClickOn("Camera");
  Run(0.5s);
  ClickOn("Camera");
  EXPECT_EQ(Shown("Camera").GetValue(), "Mouse0");
  EXPECT_FALSE(MenuSettingBut::waitBut);
}

// Its second click is the double-click's, and neither binds the left button nor ends the wait.
TEST_F(SettingsPageTest, ADoubleClickOnAFocusedRowWaitsForAKey) {
  OpenMenu();
  FocusRow("tab_keyboard", "Camera");
  for (const Duration gap : {Duration{}, Duration(0.25s)}) {
    SCOPED_TRACE(gap.count());
    ClickOn("Camera");
    Run(gap);
    ClickOn("Camera");
    Run(0.5s);
    EXPECT_EQ(Setting("Camera"), "C");
    ASSERT_TRUE(MenuSettingBut::waitBut);
    TapKeys({Key::V});
    EXPECT_EQ(Setting("Camera"), "V");
    EXPECT_FALSE(MenuSettingBut::waitBut);
    Shown("Camera").SetValue("C");
  }
}

// The left button also works the menu: let go away from the waiting row, it stops the wait and does what it is on.
TEST_F(SettingsPageTest, AClickAwayFromTheWaitingRowEndsTheWaitAndTheOtherButtonsBindAnywhere) {
  OpenMenu();
  OpenTab("tab_keyboard");
  const auto wait_on_camera = [&] {
    if (Focused() != "Camera") ClickOn("Camera");
    ClickOn("Camera");
    Run(0.2s);
    ASSERT_TRUE(MenuSettingBut::waitBut);
  };
  const Vec2 below_the_tabs = PointOf(Shown("tab_game").Object(), {0.5f, -8});
  for (const Vec2 place : {below_the_tabs, PointOf(Shown("Car_Horn").Object())}) {
    wait_on_camera();
    Click(place);
    RunFrames(2);
    EXPECT_FALSE(MenuSettingBut::waitBut);
    EXPECT_EQ(Setting("Camera"), "C");
  }
  EXPECT_EQ(Focused(), "Car_Horn");

  wait_on_camera();
  Click(below_the_tabs, Key::Mouse1);
  RunFrames(2);
  EXPECT_EQ(Setting("Camera"), "Mouse1");

  // A pad's row cannot take the mouse's buttons, so a click away is all that ends its wait.
  OpenTab("tab_pad");
  wait_on_camera();
  Click(below_the_tabs);
  RunFrames(2);
  EXPECT_FALSE(MenuSettingBut::waitBut);
  EXPECT_EQ(SettingsValues::me->joystick->FindValue("Camera")->GetValue(), "R_Stick");
}

TEST_F(SettingsPageTest, APadRebindsAndMapsItself) {
  using Button = VirtualPad::Button;
  OpenMenu();
  VirtualPad pad;
  Run(3.5s);
  const auto tap = [&](Button button) {
    pad.Press(button);
    Run(0.2s);
    pad.Release(button);
    Run(0.2s);
  };
  FocusRow("tab_pad", "Camera");
  for (const auto& [button, bound] : {std::pair{Button::kStart, "R_Stick"}, {Button::kA, "A"}, {Button::kB, "B"}}) {
    tap(Button::kA);
    tap(button);
    EXPECT_EQ(Shown("Camera").GetValue(), bound);
    EXPECT_FALSE(MenuSettingBut::waitBut);
    EXPECT_EQ(Focused(), "Camera");
  }
  EXPECT_TRUE(Shown<MenuSettingBut>("Camera").valueImg->IsEnabled());

  FocusRow("tab_mapping", "mapping_start");
  tap(Button::kA);
  tap(Button::kX);
  EXPECT_EQ(scene::Find<JoyStick_Mapper>()->cur, JoyStick::But::R_Trigger);
  ClickOn("mapping_stop");
  EXPECT_FALSE(JoyStick_Mapper::isMapping);
  EXPECT_NE(Focused(), "");
}

TEST_F(SettingsPageTest, SettingUpAPadWithNonePluggedInSaysToPlugOneIn) {
  OpenMenu();
  OpenTab("tab_mapping");
  ClickOn("mapping_start");
  ClickOn("mapping_start");
  EXPECT_FALSE(JoyStick_Mapper::isMapping);
  ASSERT_TRUE(PopupMessage::used);
  EXPECT_TRUE(scene::Find<PopupMessage>()->isShowing("mapping_plug_in"));
}

TEST_F(SettingsPageTest, AHeldStickMapsOneButtonAndAgainOnceItHasComeBack) {
  using enum JoyStick::But;
  OpenMenu();
  VirtualPad pad;
  Run(3.5s);
  FocusRow("tab_mapping", "mapping_start");
  pad.Press(VirtualPad::Button::kA);
  Run(0.2s);
  pad.Release(VirtualPad::Button::kA);
  Run(0.5s);  // The press that starts the run is not taken.
  const JoyStick_Mapper& mapper = *scene::Find<JoyStick_Mapper>();
  const auto text_of = [&](JoyStick::But but) {
    return JoySticks_Mapping::me().GetJoy(mapper.SelectJoy->GetValue())->mapped[static_cast<size_t>(but)];
  };

  pad.PushStick(VirtualPad::Side::kRight, {1, 0});
  Run(0.5s);
  EXPECT_EQ(mapper.cur, R_Trigger);
  EXPECT_TRUE(text_of(L_Trigger).starts_with('+')) << text_of(L_Trigger);
  for (const Vec2 rest : {Vec2{0, 0}, Vec2{-0.01f, 0}}) {  // At rest, a stick may lean either way.
    pad.PushStick(VirtualPad::Side::kRight, rest);
    Run(0.2s);
    pad.PushStick(VirtualPad::Side::kRight, {1, 0});
    Run(0.2s);
  }
  EXPECT_EQ(mapper.cur, R_Button);
  EXPECT_EQ(text_of(R_Trigger), text_of(L_Trigger));
  EXPECT_EQ(text_of(L_Button), text_of(L_Trigger));
}

TEST_F(SettingsPageTest, ALongListFollowsTheFocusTheWheelAndItsBar) {
  OpenMenu();
  FocusRow("tab_keyboard", "Human_Walk");
  MenuSroll_Area& list = *scene::Find<MenuSroll_Area>();
  EXPECT_TRUE(Shown("Human_Walk").isIntersectMaskArea(PointOf(Shown("Human_Walk").Object(), anchor::kBottom)));

  MoveMouseTo(PointOf(list.Object()));
  RunFrames();
  TurnWheel(100);
  RunFrames(2);
  EXPECT_EQ(list.scrollAlpha_100, 0);

  const float travel = (list.area_size - list.bar->handelPos->Rectangle().Size().y) * list.Object().WorldScale().y;
  Drag(PointOf(list.bar->handelPos->Object()), {0, -travel / 20}, 10);
  EXPECT_NEAR(list.scrollAlpha_100, 50, 1);
}

TEST_F(SettingsPageTest, ADragScrollsWithoutClickingAndAShortFlickNeverGoesBackwards) {
  OpenMenu();
  OpenTab("tab_keyboard");
  MenuSroll_Area& list = *scene::Find<MenuSroll_Area>();
  const Vec2 start = PointOf(list.Object(), {0.5f, 0.2f});
  MoveMouseTo(start);
  Press(Key::Mouse0);
  RunFrames();
  for (int frame = 0; frame < 40; ++frame) {
    if (frame < 10) MoveMouseBy({0, 15});
    RunFrames();
  }
  Release(Key::Mouse0);
  Run(1s);
  EXPECT_EQ(Focused(), "tab_keyboard");
  const float after_drag = list.scrollAlpha_100;
  EXPECT_GT(after_drag, 30);
  ASSERT_LT(after_drag, 100) << "The flick must have room to go on";

  Drag(start, {0, 8}, 6);
  Run(1s);
  EXPECT_GT(list.scrollAlpha_100, after_drag);

  list.scrollAlpha_100 = -20;
  for (const float expected : {-17.f, -14.3f, -11.87f}) {
    list.ManualFixedUpdate();
    EXPECT_NEAR(list.scrollAlpha_100, expected, 0.01f);
  }
  Run(1s);
  EXPECT_EQ(list.scrollAlpha_100, 0);
}

/// A window narrower than 16:9, where the settings stand on a narrower card: beside the tabs, or under them.
class SettingsOnANarrowCardTest : public SettingsPageTest, public testing::WithParamInterface<PixelSize> {
 protected:
  void OpenNarrowMenu() {
    BootOptions narrow;
    narrow.device.displays = {GetParam()};
    OpenMenu(narrow);
  }
};

// The longest Russian names at the full size of their rows' texts rather than shrunk to fit.
TEST_P(SettingsOnANarrowCardTest, TheLongestNamesAreNotShrunk) {
  OpenNarrowMenu();
  SettingsValues::me->FindValue("Language")->SetValue("ru");
  const auto shrunk_by = [](std::string_view widget) {
    const UiText& title = *Shown<MenuPress>(widget).Object().FindChild("Title")->Get<UiText>();
    return title.style.size - title.Layout().FontSize();
  };
  OpenTab("tab_graphics");
  for (const char* preset : {"Fastest", "Fantastic"}) EXPECT_LT(shrunk_by(preset), 0.1f) << preset;
  const Rect first = OnScreen(*Shown<MenuPress>("Fastest").Object().Get<UiRect>());
  const Rect last = OnScreen(*Shown<MenuPress>("Fantastic").Object().Get<UiRect>());
  EXPECT_LE(last.High().x, GetParam().width);
  EXPECT_GT(first.y, OnScreen(*Shown<MenuPress>("DistanceView").Object().Get<UiRect>()).High().y)
      << "the presets lie over the first row";
  Shown("Fastest").MakeActive(false);
  ASSERT_EQ(Focused(), "Fastest");
  TapKeys({Key::ArrowDown});
  EXPECT_EQ(Focused(), "Beautiful") << "the keys step down to the second line of presets";
  TapKeys({Key::ArrowDown});
  EXPECT_EQ(Focused(), "DistanceView");
  OpenTab("tab_keyboard");
  EXPECT_LT(shrunk_by("Car_Tormoz"), 0.1f);
}

// Every slider of the page, in Russian: its title at full size, and its track, shorter, still long enough to set it by
// a click, with its fill showing the value.
TEST_P(SettingsOnANarrowCardTest, TheSlidersTitlesAreNotShrunk) {
  OpenNarrowMenu();
  SettingsValues::me->FindValue("Language")->SetValue("ru");
  const std::pair<const char*, std::vector<const char*>> tabs[] = {
      {"tab_game", {"MouseSenc"}},
      {"tab_display", {"Resolution"}},
      {"tab_graphics", {"DistanceView", "ObjectsDencity", "TrafficDencity"}},
      {"tab_sound", {"Sound_Total", "Sound_Effects", "Sound_Music"}},
  };
  for (const auto& [tab, rows] : tabs) {
    OpenTab(tab);
    for (const char* row : rows) {
      const MenuSettingSlider& slider = Shown<MenuSettingSlider>(row);
      EXPECT_LT(slider.text->style.size - slider.text->Layout().FontSize(), 0.1f) << row;
      const Rect title = OnScreen(*slider.text->Object().Get<UiRect>());
      const Rect track = OnScreen(*slider.sliderRoot->Object().Get<UiRect>());
      EXPECT_LE(title.High().x, track.x + 0.5f) << row;
      EXPECT_GT(track.width, 100) << row;
      const Rect fill = OnScreen(*slider.slider->Object().Get<UiRect>());
      EXPECT_NEAR(fill.width, track.width * slider.GetAlpha(), 0.5f) << row << ": the fill keeps to the track";
    }
  }
  FocusRow("tab_sound", "Sound_Music");
  Click(PointOf(Shown<MenuSettingSlider>("Sound_Music").sliderRoot->Object(), {0.955f, 0.5f}));
  EXPECT_EQ(Setting("Sound_Music"), "95");
}

INSTANTIATE_TEST_SUITE_P(Windows, SettingsOnANarrowCardTest, testing::Values(PixelSize{480, 720}, PixelSize{800, 600}),
                         [](const auto& test) { return Format("{}x{}", test.param.width, test.param.height); });

}  // namespace
}  // namespace kestro
