#include "HudTest.h"
#include "engine/platform/Display.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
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
  static std::string PopupText() { return PopupMessage::used ? Hud().popup->txtCenter->ui()->text : ""; }
};

TEST_F(HudRoot, TheSceneIsDrawnAtTheRenderScaleAndPointsKeepTheirPlace) {
  const Camera& camera = *Cam::me->engineCam;
  display::SetMode(1280, 720, false);
  for (const auto& [percent, size] :
       {std::pair{"10", PixelSize{300, 200}}, {"150", {1920, 1080}}, {"50", {640, 360}}}) {
    Render().resolution.SetValue(percent);
    RunFrames(2);
    EXPECT_EQ((PixelSize{camera.PixelWidth(), camera.PixelHeight()}), size);
    EXPECT_EQ(Hud().img->texture, camera.target);
    const Vec3 ahead = Hud().WorldToScreenPointScreen(camera.Object().PointToWorld({0, 0, 10}), false);
    EXPECT_LT(DistanceBetween(ahead, {640, 360, 10}), 0.5f);
  }
  EXPECT_GT(Hud().WorldToScreenPointScreen(camera.Object().PointToWorld({2, 0, -10}), true).x, 640);

  const auto kept = camera.target;
  Hud().UpResolution();
  EXPECT_EQ(camera.target, kept);
  display::SetMode(960, 540, false);
  RunFrames(2);
  EXPECT_EQ(camera.PixelWidth(), 480);

  Render().resolution.SetValue("100");
  EXPECT_FALSE(camera.target);
  EXPECT_FALSE(Hud().img->IsEnabled());
}

TEST_F(HudRoot, SettingsSwitchTheCamerasPathAndEffects) {
  const PostEffects& effects = *Cam::me->engineCam->Object().Get<PostEffects>();
  for (const char* key : {"SSAO", "ColorCorrection", "Aliasing", "MotionBlur"})
    Render().FindValue(key)->SetValue("Off");
  EXPECT_FALSE(effects.IsEnabled());

  Render().colorCorrection.SetValue("Medium");
  EXPECT_TRUE(effects.IsEnabled() && effects.profile->color_grading && effects.profile->bloom);
  EXPECT_FALSE(effects.profile->grain || effects.profile->motion_blur || effects.profile->ambient_occlusion);
  Render().blur.SetValue("Medium");
  EXPECT_TRUE(effects.profile->motion_blur);

  for (const bool deferred : {true, false}) {
    Render().deffered.Set(deferred);
    EXPECT_EQ(Cam::me->engineCam->ActualPath() == RenderPath::kDeferred, deferred);
    EXPECT_EQ(Settings::isActualDefferedRendering, deferred);
  }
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
  Hud().ShowPopup("Coins", 1, false);
  EXPECT_EQ(PopupText(), "Coins");
  Run(200ms);
  EXPECT_EQ(PopupText(), "") << "the same text again does not prolong it";
  EXPECT_GT(blood.color.a, 0.85f);

  Radurido::me()->SetIsPaused(false);
  Run(550ms);
  EXPECT_FALSE(blood.IsActiveAndEnabled());
}

TEST_F(HudRoot, GainsAreAnnouncedSavedAndCountedUp) {
  Money::Set(500);
  Money::Add(1000, "Test", false);
  EXPECT_EQ(store::GetString("M"), "1500");
  EXPECT_EQ(Money::GetCountForMenuEsc(), 500);
  Run(1s);
  EXPECT_NEAR(Money::GetCountForMenuEsc(), 1000, 2);
  EXPECT_EQ(PopupText(), "");
  Money::Add(1234567, "Test", true);
  EXPECT_EQ(PopupText(), "Coins + 1 234 567");

  EXPECT_FALSE(Diamonds::MinusIfHave(36, "Test", true));
  EXPECT_EQ(PopupText(), "Not enough diamonds");
  EXPECT_TRUE(MenuEsc::me);
  EXPECT_TRUE(Diamonds::MinusIfHave(35, "Test", true));
  EXPECT_EQ(store::GetString("D"), "0");
}

}  // namespace
}  // namespace kestro
