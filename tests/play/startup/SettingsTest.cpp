/*
 * Checks the player's settings from the stored document to what they control: rendering, the
 * window, the mixer, key bindings and menu widgets. Tests about storage play a run inside
 * InEarlierRun, end it by quitting or crashing, and start again on the same profile. Those that
 * loop over devices or documents with different stored states empty the profile between cases,
 * since the store would otherwise carry over. Values are set and read as texts by key, so parsing
 * and replacing of bad texts are covered on the way.
 */
#include <gmock/gmock.h>

#include "StartupTest.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/UiImage.h"
#include "engine/platform/Display.h"
#include "engine/platform/Format.h"
#include "engine/platform/Process.h"
#include "engine/render/Rendering.h"
#include "game/startup/settings/SettingsBindings.h"
#include "game/startup/settings/SettingsQualityPanel.h"
#include "game/startup/settings/SettingsResolution.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/widgets/MenuSettingSlider.h"
#include "game/ui/widgets/MenuSettingText.h"

namespace kestro {
namespace {

using Preferences = StartupTest;
using testing::HasSubstr;
using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

TEST_F(Preferences, SurviveARestartAndOverrideTheirPreset) {
  // Quality stands before SSAO and Resolution, so the two single values are set on top of the
  // preset and must win over it after the restart as well.
  const Pairs chosen = {{"Language", "ru"},    {"Quality", "Beautiful"}, {"SSAO", "Low"},      {"Resolution", "70"},
                        {"Sound_Music", "35"}, {"Car_Nitro", "Q"},       {"InvMouseY", "true"}};
  InEarlierRun([&] {
    Start();
    for (const auto& [key, text] : chosen) Set(key, text);
    SettingsValues::me->Save();
  });
  Start();
  for (const auto& [key, text] : chosen) EXPECT_EQ(Get(key), text) << key;
  // The texts alone could be right while nothing was applied, so one binding and one render value
  // are read where they take effect.
  EXPECT_EQ(SettingsValues::me->keyboard->GetCode(InputBut::But::Car_Nitro), Key::Q);
  EXPECT_EQ(render::Quality().lod_bias, 2.5f);
  EXPECT_THAT(
      SettingsValues::GetDataString(),
      testing::StartsWith(R"(<Settings><User Language="ru" ShowGui="true" HardLevel="Normal" MouseSenc="100")"));
}

// A mark in the store, key_bad_settings, is set while a preset is on trial. It is there right
// after a start, gone after 51 s of play, and a run that dies while it is set makes the next one
// fall back to Fastest. A normal quit does not count against the preset, however early it comes.
TEST_F(Preferences, OnlyARunKilledSoonAfterAPresetIsAppliedFallsBackToFastest) {
  constexpr const char* kStored = R"(<Settings><Render Quality="Fantastic"/></Settings>)";
  const auto up = [] { Settings::me->Up(); };
  struct Case {
    const char* what;
    std::function<void()> play;
    Ending ending;
    const char* next_preset;
  };
  const Case cases[] = {
      {"killed at once", [] {}, Ending::kCrash, "Fastest"},
      {"killed after 49 s", [&] { RunCalling(49s, up); }, Ending::kCrash, "Fastest"},
      {"killed after 51 s", [&] { RunCalling(51s, up); }, Ending::kCrash, "Fantastic"},
      {"quit at once", [] {}, Ending::kQuit, "Fantastic"},
      {"killed just after a change",
       [&] {
         // The first preset has to pass its trial before the change; otherwise the fallback could
         // be due to it and not to the new one.
         RunCalling(51s, up);
         // An ASSERT returns from the enclosing function, here the lambda alone, so the case still
         // goes on to its next start.
         ASSERT_FALSE(store::Has(Settings::key_bad_settings));
         Set("Quality", "Beautiful");
         SettingsValues::me->Save();
         RunCalling(1s, up);
       },
       Ending::kCrash, "Fastest"},
      {"quit just after a change",
       [&] {
         RunCalling(51s, up);
         Set("Quality", "Beautiful");
         SettingsValues::me->Save();
       },
       Ending::kQuit, "Beautiful"},
  };
  for (const Case& c : cases) {
    InEarlierRun(
        [&] {
          Start({}, kStored);
          EXPECT_TRUE(store::Has(Settings::key_bad_settings)) << c.what;
          c.play();
        },
        c.ending);
    // The check is a run of its own, so that it is over before the profile is emptied for the next
    // case.
    InEarlierRun([&] {
      Start();
      EXPECT_EQ(Get("Quality"), c.next_preset) << c.what;
      EXPECT_THAT(SettingsValues::GetDataString(), HasSubstr(Format(R"(Quality="{}")", c.next_preset))) << c.what;
    });
    // A mark or preset left by this case would decide the next one. The unqualified remove_all is
    // found through the namespace of its argument, std::filesystem.
    for (const auto& file : std::filesystem::directory_iterator(Profile())) remove_all(file);
  }
}

TEST_F(Preferences, ClosingTheMainMenuProvesThePreset) {
  // This run goes through the real menu and not through Start, so the stored document is written
  // in the prepare step, before the settings are read.
  InEarlierRun(
      [&] {
        Boot({.prepare = [] {
          store::SetString(SettingsValues::kStoreKey, R"(<Settings><Render Quality="Beautiful"/></Settings>)");
        }});
        WaitForMenu();
        EXPECT_TRUE(store::Has(Settings::key_bad_settings));
        MenuEsc::needSelectWhere = false;
        MenuEsc::me->BackToGame();
        ASSERT_TRUE(RunUntil([] { return !MenuEsc::me; }));
        // The run ends as a crash right after this, so the next start can keep Beautiful only
        // because closing the menu has removed the mark.
        EXPECT_FALSE(store::Has(Settings::key_bad_settings));
      },
      Ending::kCrash);
  Start();
  EXPECT_EQ(Get("Quality"), "Beautiful");
}

TEST_F(Preferences, ABrokenDocumentGivesTheDefaults) {
  // The documents fail in different ways: nothing at all, cut off in a value, a foreign root,
  // bytes that are no XML, and well-formed ones with unknown names or numbers out of range. With
  // the version unreadable, even the plausible button B is passed over for the default; with a
  // readable one, Count is not accepted as a button.
  for (const char* stored : {"", R"(<Settings><Render Quality="Fast)", "<Other><Thing/></Other>", "\x01\xFF<<&",
                             R"(<Settings><Render Quality="Unknown" Shadow="7" ActiveDisplay="-2147483648"/>
                                <Keyboard Car_Gaz="Nope"/><JoyStickS version="two" Car_Gaz="B"/></Settings>)",
                             R"(<Settings><JoyStickS version="2" Car_Gaz="Count"/></Settings>)"}) {
    InEarlierRun([&] {
      Start({}, stored);
      // One step is taken after loading, so that the odd values also have to get through the work
      // of a frame and not just through the parser.
      SettingsValues::me->FrameStep();
      EXPECT_EQ(Get("Quality"), "Good") << stored;
      EXPECT_EQ(Get("Shadow"), "On") << stored;
      EXPECT_EQ(Get("Car_Gaz"), "W") << stored;
      EXPECT_EQ(SettingsValues::me->joystick->GetJoyBut(InputBut::But::Car_Gaz), JoyStick::But::R_Trigger) << stored;
    });
  }
}

TEST_F(Preferences, TextsAreClampedSnappedOrReplaced) {
  Start();
  // Each row holds key, text and result. Numbers are clamped, 144 to 120, and Resolution snaps
  // when it is close: 102 is two away from 100 and becomes 100, while 103 is three away and stays.
  // Names and booleans are matched with their case, so True reads as false. FullScreenGUI goes
  // back to true on this device even for a valid false.
  const std::array<const char*, 3> cases[] = {
      {"TargetFPS", "144", "120"},     {"TargetFPS", "fast", "20"},        {"Language", "xx", "en"},
      {"HardLevel", "hard", "Normal"}, {"Resolution", "149", "150"},       {"Resolution", "102", "100"},
      {"Resolution", "103", "103"},    {"Anisotropic", "?", "ByTexture"},  {"Aliasing", "?", "FXAA_normal"},
      {"ShowGui", "True", "false"},    {"FullScreenGUI", "false", "true"}, {"MaterialsQuality", "Null", "Maximum"}};
  for (const auto& [key, text, result] : cases) {
    Set(key, text);
    EXPECT_EQ(Get(key), result) << key << '=' << text;
  }
}

TEST_F(Preferences, TheFirstStartSuitsTheDevice) {
  using enum OperatingSystem;
  // Starts on an empty profile with the given device, so that the values come from the choice made
  // for it. Pairs is an initializer_list and does not own its elements; they live until the call
  // is over, which is long enough as nothing keeps the list.
  const auto expect = [&](DeviceDescription device, Pairs settings) {
    InEarlierRun([&] {
      Start(device);
      for (const auto& [key, text] : settings) EXPECT_EQ(Get(key), text) << key << " with " << device.memory_mb;
    });
    for (const auto& file : std::filesystem::directory_iterator(Profile())) remove_all(file);
  };
  // Resolution is a percentage of each side, so 75 of 2560 x 1440 draws 1920 x 1080.
  expect({.displays = {{2560, 1440}}},
         {{"Quality", "Good"}, {"Resolution", "75"}, {"ObjectsDencity", "104"}, {"SSAO", "Medium"}});
  expect({.graphics_name = "Intel(R) HD 520"},
         {{"Quality", "Fast"}, {"DefferedRendering", "false"}, {"ObjectsDencity", "25"}});
  expect({.graphics_name = "llvmpipe (LLVM 15)"}, {{"Quality", "Fastest"},
                                                   {"Resolution", "100"},
                                                   {"FullScrean", "false"},
                                                   {"DefferedRendering", "false"},
                                                   {"TrafficDencity", "50"}});
  expect({.system = kAndroid, .memory_mb = 3000, .displays = {{2400, 1080}}}, {{"Quality", "Fast"},
                                                                               {"Resolution", "45"},
                                                                               {"DistanceView", "17"},
                                                                               {"TargetFPS", "30"},
                                                                               {"MaterialsQuality", "Good"}});
  // 1599 MB lies just under the limit of 1600 that the texture test below pins down.
  expect({.system = kAndroid, .memory_mb = 1599},
         {{"Textures", "Half Size"}, {"FullScreenGUI", "false"}, {"MaterialsQuality", "Fastest"}});
  expect({.system = kIPhone, .dpi = 0, .displays = {{1136, 640}}}, {{"Quality", "Beautiful"}, {"Resolution", "100"}});
}

TEST_F(Preferences, TheStartingTrafficDensityGivesAsMuchTrafficAsWhenItIsSetAgain) {
  Start();
  ASSERT_EQ(Get("TrafficDencity"), "50");
  const float at_start = SettingsValues::Render::TrafficDencity::alpha;
  // Going through 0 makes the second 50 a real change, so the value is worked out again instead of
  // being left as it was at the start.
  Set("TrafficDencity", "0");
  Set("TrafficDencity", "50");
  EXPECT_FLOAT_EQ(at_start, SettingsValues::Render::TrafficDencity::alpha);  // It was 0.5 against 0.65.
  EXPECT_FLOAT_EQ(at_start, 0.65f);
}

TEST_F(Preferences, TexturesAreHalvedOnALowMemoryDeviceAndWithoutAGraphicsCard) {
  // The limit counts the largest mip levels left out, and one level less halves each side of a
  // texture. The cases enclose the memory limit between 1599 and 1600 MB; the last one shows that
  // a stored Full Size does not lift the limit of a software rasteriser.
  const struct {
    DeviceDescription device;
    std::optional<std::string> stored;
    int mip_limit;
  } cases[] = {{{.memory_mb = 1599}, {}, 1},
               {{.memory_mb = 1600}, {}, 0},
               {{.graphics_name = "Intel(R) HD 520"}, {}, 0},
               {{.graphics_name = "llvmpipe (LLVM 15)"}, {}, 1},
               {{.graphics_name = "llvmpipe (LLVM 15)"}, R"(<Settings><Render Textures="Full Size"/></Settings>)", 1}};
  for (const auto& [device, stored, mip_limit] : cases) {
    InEarlierRun([&] {
      // The value is reset by hand, so that a limit left by the case before cannot pass for this
      // one's.
      render::Quality().mip_limit = 0;
      Start(device, stored);
      EXPECT_EQ(render::Quality().mip_limit, mip_limit) << device.memory_mb << " MB, " << device.graphics_name;
    });
    for (const auto& file : std::filesystem::directory_iterator(Profile())) remove_all(file);
  }
}

TEST_F(Preferences, ASoftwareRasteriserLeavesStoredSettingsAlone) {
  // Without a stored document the same kind of device starts with Fastest, as the test of first
  // starts shows, so Beautiful can come only from the store.
  Start({.graphics_name = "llvmpipe"}, R"(<Settings><Render Quality="Beautiful"/></Settings>)");
  EXPECT_EQ(Get("Quality"), "Beautiful");
}

// A window that full screen replaced comes back; a run that began in full screen opens three quarters of the display.
TEST_F(Preferences, LeavingFullScreenGivesBackTheWindowOrOpensOneOfThreeQuarters) {
  struct Case {
    const char* stored;
    Vec2 window;
  };
  // With no stored settings the run begins in full screen, and three quarters of 1920 x 1080 make
  // 1440 x 810. The other case begins in a window, which gets its size by hand and must come back
  // with it.
  for (const auto& [stored, window] :
       {Case{"", {1440, 810}}, Case{R"(<Settings><Render FullScrean="false"/></Settings>)", {1280, 720}}}) {
    SCOPED_TRACE(stored);
    InEarlierRun([&] {
      Start({.displays = {{1920, 1080}}}, stored);
      // The mode is looked at after a step of the settings, so that a stored choice has had its
      // turn.
      SettingsValues::me->FrameStep();
      if (!display::IsFullScreen()) {
        display::SetMode(1280, 720, false);  // As the player drew it.
        Set("FullScrean", "true");
      }
      ASSERT_TRUE(display::IsFullScreen());
      Set("FullScrean", "false");
      EXPECT_FALSE(display::IsFullScreen());
      EXPECT_EQ(display::Size(), window);
    });
    for (const auto& file : std::filesystem::directory_iterator(Profile())) remove_all(file);
  }
}

TEST_F(Preferences, WithoutADisplayOrADpiTheModeStaysAndTheMeasuresAreFinite) {
  Start({.dpi = 0});
  // Without a dpi the measure falls back on 96: the diagonal of 1280 x 720 is about 1468.6 pixels,
  // which makes 15.3 inches.
  EXPECT_NEAR(SettingsResolution::Inches(), 15.3f, 0.05f) << "1280 x 720 at 96 dpi";
  // A size unlike the one the run began with, so that a mode set by the next step would show.
  display::SetMode(800, 600, false);
  process::SetArguments({"-batchmode"});
  SettingsValues::me->FrameStep();
  EXPECT_TRUE(std::isfinite(SettingsResolution::actualDpi));
  EXPECT_EQ(display::Size(), (Vec2{800, 600}));
}

TEST_F(Preferences, VolumesReachTheMixerWithinItsRange) {
  Start({}, R"(<Settings><Sound Sound_Total="50" Sound_Effects="-5" Sound_Music="900"/></Settings>)");
  // Half the volume is not half the amplitude, which would be -6.02 dB: it comes out at a gain of
  // about 0.30. The other two stored volumes lie outside the range and end at its limits, -80 and
  // 0 dB.
  EXPECT_NEAR(audio::GroupDecibels(AudioGroup::kMaster), -10.36f, 0.01f);
  EXPECT_EQ(audio::GroupDecibels(AudioGroup::kEffects), -80);
  EXPECT_EQ(audio::GroupDecibels(AudioGroup::kMusic), 0);
  Set("Sound_Enabled", "false");
  EXPECT_EQ(audio::GroupDecibels(AudioGroup::kMaster), -80);
}

TEST_F(Preferences, SettingsConfigureTheWidgetsNamedAfterThem) {
  Start();
  // The object carries the setting's name, and FindValue gets the widget itself, so this covers
  // the way from a widget to its setting. The widget type cannot be deduced from the arguments,
  // which is why the calls below spell out operator().
  const auto bound = []<class Widget>(const char* name) -> Widget& {
    Widget& widget = SceneObject::CreateTemplate(name).Add<Widget>();
    SettingsValues::me->FindValue(widget)->Init(widget);
    return widget;
  };
  EXPECT_THAT(bound.operator()<MenuSettingText>("TargetFPS").values,
              testing::ElementsAre("30", "45", "60", "90", "120"));
  EXPECT_EQ(bound.operator()<MenuSettingSlider>("Resolution").max, 150);
  EXPECT_FALSE(bound.operator()<MenuSettingText>("ActiveDisplay").Object().IsActive());
}

// Fewer programs for more work a pixel: the higher presets keep more ways of drawing at once, the lower ones draw more
// pictures a second.
TEST_F(Preferences, FromGoodUpProgramsBranchWhereTheLowerPresetsKeepAProgramEachWay) {
  Start();
  // Fast comes a second time after Fantastic, to show that going down switches the branching off
  // again and does not just leave it at its first value.
  for (const auto& [preset, branch] :
       {std::pair{"Fastest", false}, {"Fast", false}, {"Good", true}, {"Fantastic", true}, {"Fast", false}}) {
    Set("Quality", preset);
    EXPECT_EQ(render::Quality().branch_within_programs, branch) << preset;
  }
}

TEST_F(Preferences, ThePresetPanelAppliesMarksAndSavesItsChoice) {
  Start();
  SceneObject& page = SceneObject::CreateTemplate("Presets");
  SettingsQualityPanel& panel = page.Add<SettingsQualityPanel>();
  // The buttons are wired by hand, each with an image below it that serves as the mark of the
  // current preset. This has to be done before WhenEnabled and Pressed, which work on these
  // fields.
  for (auto* button : {&panel.fastest, &panel.fast, &panel.good, &panel.buteffull, &panel.fantastic}) {
    *button = page.AddChild("Button").Add<MenuButton>();
    UiImage::AddTo(UiRect::AddTo((*button)->Object(), "Current"), Color::kRed);
  }
  panel.WhenEnabled();
  panel.Pressed(*panel.fantastic);
  // The press moves the mark at once; the preset itself follows in the panel's own step.
  EXPECT_EQ(panel.fantastic->Object().GetBelow<UiImage>()->color, panel.curColor);
  EXPECT_EQ(panel.good->Object().GetBelow<UiImage>()->color, panel.notCur);
  RunFrames();  // The mark is drawn before the preset is applied.
  panel.FrameStep();
  EXPECT_EQ(render::Quality().shadow_distance, 200);
  EXPECT_THAT(SettingsValues::GetDataString(), HasSubstr(R"(Quality="Fantastic")"));
}

}  // namespace
}  // namespace kestro
