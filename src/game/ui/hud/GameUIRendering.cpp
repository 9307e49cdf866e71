// The half of GameUI that sets up the main camera: its target, its path and its effects.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/hVR.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/hud/GameUI.h"
#include "game/world/distance/DistanceView.h"

namespace kestro {

namespace {

using Render = SettingsValues::Render;

Ref<Camera> MainCamera() { return Cam::me ? Cam::me->engineCam : nullptr; }

// Asks for the path from the settings, then reads back the one the camera really uses, which may
// differ. Fog, the shared flag and the distance views follow the real path.
void ChoosePath(Camera& camera) {
  camera.path = Settings::isDefferedRendering ? RenderPath::kDeferred : RenderPath::kForward;
  const bool deferred = camera.ActualPath() == RenderPath::kDeferred;
  camera.deferred_fog = deferred;
  // The exchange stores the new state and yields the old one, so the costly search through the
  // scene runs only when the path flips.
  if (std::exchange(Settings::isActualDefferedRendering, deferred) == deferred) return;
  for (const Ref<DistanceView>& view : scene::FindAll<DistanceView>()) view->ActualRenderPathChange();
}

// Relies on the levels being declared in rising order. At Medium on Android, with
// isWorkOnBattarey() true, grading and vignette are on, while bloom, eye adaptation and the three
// effects reserved for High are off.
void ChooseColorEffects(PostProfile& profile, Render::Level level) {
  const bool rich = level >= Render::Level::Medium;
  profile.color_grading = level != Render::Level::Off;
  profile.vignette = rich;
  profile.bloom = rich && !Platform::isWorkOnBattarey();
  profile.eye_adaptation = rich && !Platform::isAndroid();
  profile.screen_reflections = profile.grain = profile.chromatic_aberration = level == Render::Level::High;
}

PostProfile::EdgeSmoothing SmoothingFor(Render::EdgeSmoothing setting) {
  using enum PostProfile::EdgeSmoothing;
  if (setting == Render::EdgeSmoothing::Off) return kOff;
  // Settings other than Off and FXAA_hi all end up as kQuality, and so would a newly added one.
  return setting == Render::EdgeSmoothing::FXAA_hi ? kPerformance : kQuality;
}

}  // namespace

void GameUI::SetCameraPostProcces(std::shared_ptr<PostProfile> profile) {
  if (profile == curPostProcces) return;
  // Copied, because the parameter is moved from below. The request is remembered even when no
  // camera can take it, and a null profile leaves the camera's present one in place.
  curPostProcces = profile;
  const Ref<Camera> camera = MainCamera();
  const Ref<PostEffects> effects = camera ? camera->Object().Get<PostEffects>() : nullptr;
  if (effects && profile) effects->profile = std::move(profile);
}

void GameUI::UpResolution() {
  const Ref<Camera> camera = MainCamera();
  if (NetManagerTools::isCommandLineArgBatchmode() || !camera || !camera->IsEnabled() || !SettingsValues::me || !img) {
    return;
  }
  SettingsResolution::lastCenterOfScreen = {static_cast<float>(display::Width() / 2),
                                            static_cast<float>(display::Height() / 2)};
  const Vec2 size = rectUI()->Size() * SettingsResolution::GetAlpha();
  // An image of 1280 by 720 with a factor of 0.5 asks for 640 by 360. The minimums then apply to
  // width and height separately, so they can change the proportions.
  CheckSize(*camera, std::max(ToInt(size.x), SettingsResolution::minW),
            std::max(ToInt(size.y), SettingsResolution::minH));
  // Follows CheckSize(), which may have replaced or dropped the target.
  img->texture = target;
  img->SetEnabled(target != nullptr);
  ChoosePath(*camera);
  UpPostEffects(*camera);
  PlaceCanvas();
}

void GameUI::CheckSize(Camera& camera, int width, int height) {
  if (!Settings::isUseRender2Texture()) {
    camera.target = target = std::shared_ptr<RenderTexture>();
    return;
  }
  // The camera is compared too, so a new main camera receives a target even when the size has not
  // changed.
  if (target && camera.target == target && target->Width() == width && target->Height() == height) return;
  camera.target = target =
      RenderTexture::Create({.width = width, .height = height, .depth = true}, "MainRenderTexture");
  LogInfo("Resize w {} h {} screenW {} imgW {}", width, height, display::Width(), rectUI()->Size().x);
}

void GameUI::UpPostEffects(Camera& camera) const {
  constexpr int kMediumBlurSamples = 10, kHighBlurSamples = 20;
  const Ref<PostEffects> effects = camera.Object().Get<PostEffects>();
  if (!effects || !effects->profile) return;
  const Render& settings = *SettingsValues::me->render;
  // The settings are written into the shared profile itself, so other holders of it see them as
  // well. After a change of profile, UpResolution() has to run to bring the new one in line.
  PostProfile& profile = *effects->profile;
  profile.motion_blur = settings.blur.isEnabled() && !disableMotionBlurFlyCam;
  profile.motion_blur_samples =
      settings.blur.CurType() == Render::BlurLevel::Medium ? kMediumBlurSamples : kHighBlurSamples;
  profile.ambient_occlusion = settings.ssao.isEnabled();
  profile.edge_smoothing = SmoothingFor(settings.aliasing.CurType());
  ChooseColorEffects(profile, settings.colorCorrection.CurType());
  // Vignette, bloom and the other colour effects need no test of their own, since each of them
  // requires a level at which grading is on.
  effects->SetEnabled(profile.ambient_occlusion || profile.motion_blur || profile.color_grading ||
                      settings.aliasing.isEnabled());
}

void GameUI::PlaceCanvas() {
  constexpr float kVirtualScreenWidth = 1.3f, kVirtualScreenDistance = 1.3f;  // (m)
  const bool in_world = hVR::isVirtualScreen();
  const Vec2 size = rectUI()->Size();
  // The layout stays in pixels and only the scale turns them into metres: an image 1300 pixels
  // wide gets 0.001 and so spans 1.3 m. On an ordinary screen the scale, anchor and position all
  // return to neutral, which undoes an earlier placement in the world.
  const float scale = in_world ? kVirtualScreenWidth / size.x : 1;
  ui->Get<Canvas>()->space = in_world ? Canvas::Space::kWorld : Canvas::Space::kScreen;
  rectUI()->SetAnchoredPosition(in_world ? Vec2{-size.x, size.y} / 2 : Vec2{});
  ui->SetLocalScale({scale, scale, 1});
  ui->SetLocalPosition(in_world ? Vec3{-0.5f / size.x, 0, kVirtualScreenDistance} : Vec3{});
}

}  // namespace kestro
