/*
 * Checks the HUD and what it shows in a running game: the scaled picture of the scene, the
 * camera's effects, popups, the blood on the screen and the counters of money. Tests that need no
 * pixels read the state of the HUD, the camera and the effect profile after a few frames. Those in
 * DrawnHud draw the yard and compare pictures, for which the game is paused so that nothing but
 * the setting under test differs.
 */
#include <cstdlib>

#include "HudTest.h"
#include "engine/canvas/TextLayout.h"
#include "engine/platform/Display.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "game/actors/camera/Cam.h"
#include "game/core/Radurido.h"
#include "game/garage/Diamonds.h"
#include "game/garage/Money.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/hud/PopupMessage.h"
#include "game/ui/menus/MenuEsc.h"

namespace kestro {
namespace {

class HudRoot : public HudTest {
 protected:
  static SettingsValues::Render& Render() { return *SettingsValues::me->render; }
  // The text field may still hold the words of a popup that is over, so it counts only while one
  // is in use.
  static std::string PopupText() { return PopupMessage::used ? Hud().popup->txtCenter->ui()->text : ""; }
};

/// In a tall narrow window.
class NarrowHudRoot : public HudRoot {
 protected:
  void SetUp() override {
    BootOptions options;
    options.device.displays = {{480, 720}};
    Boot(options);
    WaitForMenu();
    // The window is set again once the menu is up, so that the narrow size holds for the street
    // and its HUD whatever the start-up made of the display.
    display::SetMode(480, 720, false);
    EnterStreet();
    WaitForHud();
  }
};

/// The same yard, drawn.
class DrawnHud : public HudRoot {
 protected:
  void SetUp() override {
    EnterYard(/*graphics=*/true);
    WaitForHud();
  }
  Bitmap Picture() {
    DrawFrame();
    DrawFrame();
    return render::ReadPicture();
  }
  // Null unless the variable is set, and then no picture is saved.
  const char* const folder = std::getenv("KESTRO_PICTURES");
  /// Pixels of which a channel differs by more than a rounding step.
  static int ChangedPixels(const Bitmap& a, const Bitmap& b) {
    int changed = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
      // The lookup by at() throws if the second picture is smaller, instead of reading past its
      // end.
      const Color8 x = a.pixels[i], y = b.pixels.at(i);
      changed += std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)}) > 2;
    }
    return changed;
  }
};

TEST_F(HudRoot, TheSceneIsDrawnAtTheRenderScaleAndPointsKeepTheirPlace) {
  const Camera& camera = *Cam::me->engineCam;
  display::SetMode(1280, 720, false);
  // The scale applies to each side: 150 percent of 1280 x 720 is 1920 x 1080. Ten percent would be
  // 128 x 72, but the size does not go below 300 x 200.
  for (const auto& [percent, size] :
       {std::pair{"10", PixelSize{300, 200}}, {"150", {1920, 1080}}, {"50", {640, 360}}}) {
    Render().resolution.SetValue(percent);
    RunFrames(2);
    EXPECT_EQ((PixelSize{camera.PixelWidth(), camera.PixelHeight()}), size);
    EXPECT_EQ(Hud().img->texture, camera.target);
    // A point straight ahead has to land in the middle of the window, not of the scaled picture.
    // The third number is its distance from the camera.
    const Vec3 ahead = Hud().WorldToScreenPointScreen(camera.Object().PointToWorld({0, 0, 10}), false);
    EXPECT_LT(DistanceBetween(ahead, {640, 360, 10}), 0.5f);
  }
  // This point lies behind the camera and to its right. Dividing by a negative depth would mirror
  // it to the left, so the call has to turn it back.
  EXPECT_GT(Hud().WorldToScreenPointScreen(camera.Object().PointToWorld({2, 0, -10}), true).x, 640);

  const auto kept = camera.target;
  // With nothing changed the same target must be kept, not replaced by a new one of equal size.
  Hud().UpResolution();
  EXPECT_EQ(camera.target, kept);
  display::SetMode(960, 540, false);
  RunFrames(2);
  // The 50 percent set last still holds and now applies to the new window, half of 960.
  EXPECT_EQ(camera.PixelWidth(), 480);

  Render().resolution.SetValue("100");
  // At full scale there is no detour through a texture, so the HUD's image, which would show it,
  // is off too.
  EXPECT_FALSE(camera.target);
  EXPECT_FALSE(Hud().img->IsEnabled());
}

TEST_F(HudRoot, SettingsSwitchTheCamerasPathAndEffects) {
  const PostEffects& effects = *Cam::me->engineCam->Object().Get<PostEffects>();
  for (const char* key : {"SSAO", "ColorCorrection", "Aliasing", "MotionBlur"})
    Render().FindValue(key)->SetValue("Off");
  // With no effect left the whole component is off, not merely its parts.
  EXPECT_FALSE(effects.IsEnabled());

  Render().colorCorrection.SetValue("Medium");
  EXPECT_TRUE(effects.IsEnabled() && effects.profile->color_grading && effects.profile->bloom);
  EXPECT_FALSE(effects.profile->grain || effects.profile->motion_blur || effects.profile->ambient_occlusion);
  using Smoothing = PostProfile::EdgeSmoothing;
  for (const auto& [setting, smoothing] : {std::pair{"FXAA_low", Smoothing::kQuality},
                                           {"FXAA_normal", Smoothing::kQuality},
                                           {"FXAA_hi", Smoothing::kPerformance},
                                           {"Off", Smoothing::kOff}}) {
    Render().aliasing.SetValue(setting);
    EXPECT_EQ(effects.profile->edge_smoothing, smoothing) << setting;
  }
  for (const auto& [setting, samples] : {std::pair{"Medium", 10}, {"High", 20}}) {
    Render().blur.SetValue(setting);
    EXPECT_TRUE(effects.profile->motion_blur);
    EXPECT_EQ(effects.profile->motion_blur_samples, samples) << setting;
  }

  for (const bool deferred : {true, false}) {
    Render().deffered.Set(deferred);
    // The path the camera really uses is read, as it can differ from the one it was asked for, and
    // the flag in Settings must agree with it.
    EXPECT_EQ(Cam::me->engineCam->ActualPath() == RenderPath::kDeferred, deferred);
    EXPECT_EQ(Settings::isActualDefferedRendering, deferred);
  }
}

TEST_F(HudRoot, TheMotionBlurCountsThePhysicsStepsOfAFrameAndOneBehindAStoppedMenu) {
  RunFrames(3);
  EXPECT_GE(PostEffects::motion_step_count, 1);
  MenuEsc::OpenIt();
  // Several frames are looked at, since a count that grew or fell to 0 behind the menu might still
  // be right in the first one.
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames();
    EXPECT_EQ(PostEffects::motion_step_count, 1) << "frame " << frame << " of the menu";
  }
  Radurido::me()->SetIsPaused(false);
  // The menu is closed before the next pause, because an open one would keep the count at 1.
  MenuEsc::me->BackToGame();
  RunFrames(3);
  Radurido::me()->SetIsPaused(true);
  RunFrames(2);
  EXPECT_EQ(PostEffects::motion_step_count, 0) << "a pause without the menu steps nothing";
}

TEST_F(DrawnHud, EachEffectOfTheSettingsVisiblyChangesThePicture) {
  struct Effect {
    const char* key;
    const char* value;
    int least_changed;  ///< Pixels of a 1280 x 720 picture.
  };
  // Grading and the vignette touch the whole picture; occlusion only the creases round the player's feet and the
  // block's edges; smoothing only the edges of the figure against the sky and the ground.
  constexpr Effect kEffects[] = {
      {"ColorCorrection", "Medium", 1280 * 720 / 2}, {"SSAO", "Medium", 1000}, {"Aliasing", "FXAA_normal", 500}};
  display::SetMode(1280, 720, false);
  for (const Effect& effect : kEffects) Render().FindValue(effect.key)->SetValue("Off");
  Render().blur.SetValue("Off");
  Radurido::me()->SetIsPaused(true);  // The player's idle sway would change the picture too.
  const Bitmap plain = Picture();
  // The comparisons below mean something only if two pictures of the same state are equal to begin
  // with.
  ASSERT_EQ(ChangedPixels(plain, Picture()), 0) << "a paused picture stays the same";

  for (const Effect& effect : kEffects) {
    SCOPED_TRACE(effect.key);
    Render().FindValue(effect.key)->SetValue(effect.value);
    EXPECT_GT(ChangedPixels(plain, Picture()), effect.least_changed);
    // Each effect is switched off before the next comes on, so its pixels are counted against the
    // plain picture alone.
    Render().FindValue(effect.key)->SetValue("Off");
    EXPECT_EQ(ChangedPixels(plain, Picture()), 0) << "switched off, it leaves no trace";
  }
}

TEST_F(DrawnHud, MotionBlurLeavesTheCharacterAndWhatIsRoundItAloneWhileTheCameraTurns) {
  display::SetMode(1280, 720, false);
  Render().blur.SetValue("High");
  // Twenty frames of steady turning, so that the blur is that of a camera in full motion.
  for (int frame = 0; frame < 20; ++frame) {
    MoveMouseBy({20, 0});
    DrawFrame();
  }
  Radurido::me()->SetIsPaused(true);  // A paused picture keeps the blur of the last motion.
  const Bitmap turning = Picture();
  if (folder) SavePicture(Format("{}/turning.png", folder));
  // The scene is frozen, so the blur is the one thing that differs between the two pictures.
  Render().blur.SetValue("Off");
  const Bitmap still = Picture();

  // On the yard's plain floor a smear of the floor alone changes nothing; what would change is the character, or the
  // floor round it that takes its colours. What stands on the horizon is smeared as it should be.
  const Camera& camera = *Cam::me->engineCam;
  const Vec3 chest = camera.WorldToViewport(player->body_pos + Vec3::kUp);
  const Vec3 ahead = camera.Object().DirectionToWorld(Vec3::kForward);
  // A point a kilometre away at the height of the camera itself lies practically on the horizon,
  // whichever way the camera is tilted. Multiplying by 720 turns its share of the picture into a
  // row.
  const float horizon = camera.WorldToViewport(camera.Object().Position() + Vec3{ahead.x, 0, ahead.z} * 1000).y * 720;
  constexpr int kReach = 150;
  const int middle_x = chest.x * 1280, middle_y = chest.y * 720;
  int changed = 0, pixels = 0;
  // A square round the chest, cut off at the edges of the picture and ten rows short of the
  // horizon, where smearing is allowed. The horizon is a float, so the type of min is given.
  for (int y = std::max(middle_y - kReach, 0); y <= std::min<int>(middle_y + kReach, horizon - 10); ++y) {
    for (int x = std::max(middle_x - kReach, 0); x <= std::min(middle_x + kReach, 1279); ++x, ++pixels) {
      const Color8 a = turning.At(x, y), b = still.At(x, y);
      changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
    }
  }
  // Guards against a test that passes because it looked at nothing. The full square has 301 x 301
  // = 90601 pixels, so more than half of it must be left after the cuts.
  EXPECT_GT(pixels, 50000);
  // Fewer than one pixel in a thousand may differ, at most 90 of a full square.
  EXPECT_LT(changed, pixels / 1000);
}

TEST_F(HudRoot, APauseFreezesTheBloodButNotAPopup) {
  const UiImage& blood = *Hud().imgBlood;
  player->MinusLive(player->body_pos, 20, nullptr);
  Hud().ShowPopup("Coins", 1, false);
  Run(150ms);
  EXPECT_TRUE(blood.IsActiveAndEnabled());
  EXPECT_NEAR(blood.color.a, 1, 0.12f);

  Radurido::me()->SetIsPaused(true);
  Run(700ms);
  // The popup was shown for 1 s and 0.85 s have passed, 0.7 s of them paused. If the pause held it
  // back, or the same text started it anew, it would still be there 0.2 s later.
  Hud().ShowPopup("Coins", 1, false);
  EXPECT_EQ(PopupText(), "Coins");
  Run(200ms);
  EXPECT_NE(PopupText(), "Coins") << "the same text again does not prolong it";
  // After 0.9 s of pause the blood has barely faded, though 0.7 s of play are enough to remove it,
  // as the end of this test shows.
  EXPECT_GT(blood.color.a, 0.85f);

  Radurido::me()->SetIsPaused(false);
  Run(550ms);
  EXPECT_FALSE(blood.IsActiveAndEnabled());
}

TEST_F(HudRoot, APauseWithoutTheMenuSaysSoUntilItEnds) {
  const std::string paused = Localize::ReplaceAll("#[game_paused]");
  Tap(Key::KeypadEnter);
  RunFrames(2);
  ASSERT_TRUE(Radurido::me()->isPaused());
  EXPECT_EQ(PopupText(), paused) << "the game stands still without a word";
  // Much longer than a popup with a time of its own would last.
  Run(30s);
  EXPECT_EQ(PopupText(), paused);

  Tap(Key::Escape);
  Run(500ms);
  EXPECT_EQ(PopupText(), "") << "the menu says where the player is";
  // Leaving the menu also ends the pause that was there before it, and the message must not come
  // back.
  Tap(Key::Escape);
  Run(1s);
  EXPECT_FALSE(Radurido::me()->isPaused());
  EXPECT_EQ(PopupText(), "");

  // A pause ended by the key that began it takes its message along at once, without waiting for a
  // time to run out.
  Tap(Key::KeypadEnter);
  RunFrames(2);
  Tap(Key::KeypadEnter);
  RunFrames(2);
  EXPECT_FALSE(Radurido::me()->isPaused());
  EXPECT_EQ(PopupText(), "");
}

// In a tall narrow window the long Russian word for a pause breaks into lines inside a panel that keeps clear of the
// window's edges, rather than running from one edge to the other.
TEST_F(NarrowHudRoot, ALongPopupBreaksIntoLinesWithinTheWindow) {
  // The language is set before the pause, so that the popup is made with the long word.
  SettingsValues::me->user->language.SetValue("ru");
  Tap(Key::KeypadEnter);
  RunFrames(2);
  const UiText& text = *Hud().popup->txtCenter->ui();
  ASSERT_EQ(PopupText(), Localize::ReplaceAll("#[game_paused]"));
  const Rect panel = OnScreen(*Hud().popup->centerRoot->Get<UiRect>()), window(0, 0, 480, 720);
  EXPECT_GE(panel.x, 8);
  EXPECT_LE(panel.High().x, 480 - 8);
  EXPECT_TRUE(window.Contains(panel.Low()) && window.Contains(panel.High()));
  EXPECT_GT(text.Layout().Lines().size(), 1u);
  // The text is laid out in fractions of a pixel, so one pixel is allowed for rounding.
  EXPECT_LE(text.Layout().Size().x, text.Rectangle().Size().x + 1);
  EXPECT_LE(text.Layout().Size().y, text.Rectangle().Size().y + 1) << "a line runs out of the panel";
  // The pause is ended first, as its message would otherwise be the one on show.
  Tap(Key::KeypadEnter);
  RunFrames(2);
  Hud().ShowPopup("Coins", 1, false);
  EXPECT_EQ(Hud().popup->txtCenter->ui()->Layout().Lines().size(), 1u) << "a short one stays on one line";
}

TEST_F(HudRoot, GainsAreAnnouncedSavedAndCountedUp) {
  Money::Set(500);
  Money::Add(1000, "Test", false);
  EXPECT_EQ(store::GetString("M"), "1500");
  // The store has the new sum at once, while the counter of the menu still stands at the old one
  // and climbs: after a second it has made half of the way from 500 to 1500.
  EXPECT_EQ(Money::GetCountForMenuEsc(), 500);
  Run(1s);
  EXPECT_NEAR(Money::GetCountForMenuEsc(), 1000, 2);
  // The last argument decides whether the gain is announced; it was false here and is true for the
  // next one.
  EXPECT_EQ(PopupText(), "");
  Money::Add(1234567, "Test", true);
  EXPECT_EQ(PopupText(), "Coins + 1 234 567");

  // A refusal takes nothing: the 35 asked for next are still there, and they are the whole stock,
  // as the stored 0 shows.
  EXPECT_FALSE(Diamonds::MinusIfHave(36, "Test", true));
  EXPECT_EQ(PopupText(), "Not enough diamonds");
  // The refusal has also opened the menu.
  EXPECT_TRUE(MenuEsc::me);
  EXPECT_TRUE(Diamonds::MinusIfHave(35, "Test", true));
  EXPECT_EQ(store::GetString("D"), "0");
}

}  // namespace
}  // namespace kestro
