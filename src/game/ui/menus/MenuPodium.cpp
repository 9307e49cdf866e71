#include "game/ui/menus/MenuPodium.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"
#include "game/actors/Control.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/core/physics/Layers.h"
#include "game/garage/EditCar_Preview.h"
#include "game/garage/EditCar_UI.h"
#include "game/garage/EditPlayer_UI.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/ui/menus/Menu_RotCamUI.h"
#include "game/ui/widgets/MenuButton.h"
#include "game/world/decals/Decal.h"
#include "game/world/environment/DayNight.h"

namespace kestro {
namespace {

// A null button counts as not pressed, so a glow whose button was not found stays at the fainter
// 0.05.
void Highlight(MeshRenderer& glow, const MenuButton* button) {
  const bool pressed = button && button->isNowPressed && button->lastUnderMouse;
  Material& material = *glow.OwnMaterial();
  material.SetMainColor(material.MainColor().WithAlpha(pressed ? 0.1f : 0.05f));
}

void ShowLayers(uint32_t mask) {
  if (Cam::me && Cam::me->engineCam) Cam::me->engineCam->layer_mask = mask;
}

}  // namespace

void MenuPodium::CheckCanVisible() {
  if (!me) return;
  const bool shown = !EditCar_UI::me && !EditPlayer_UI::me;
  me->guns->SetActive(shown);
  me->sprites->SetActive(shown);
}

Ref<SceneObject> MenuPodium::Find(const SceneObject& tr, std::string_view name) { return tr.FindDescendant(name); }

void MenuPodium::WhenCreated() {
  constexpr Vec3 kAbovePlayer{0, 100, 0};
  // Kept as the base that FrameStep multiplies; scaling the current value instead would compound
  // from frame to frame.
  baseFovY = camCur->engineCam->field_of_view;
  pos_cam->SetEnabled(false);
  const Ref<InputControl> user = InputControl::GetFirstUser();
  Object().SetPosition(user && user->current ? user->current->body_pos + kAbovePlayer : kAbovePlayer);
  for (Decal* decal : Object().GetAllBelow<Decal>(Inactive::kInclude)) decal->EnableAlwaysActiveAndVisible();
}

void MenuPodium::WhenEnabled() {
  me = this;
  ShowLayers(layers::Mask(layers::kPodium));  // The stage may stand inside a tower.
  render::SetPicturesApart(true);             // Its programs and the street's wait for each other.
}

void MenuPodium::WhenDisabled() {
  ShowLayers(layers::kViewMask);
  render::SetPicturesApart(false);
  // Another podium may have been enabled meanwhile, and its `me` must stay.
  if (me == this) me = nullptr;
}

void MenuPodium::FrameStep() {
  camCur->engineCam->field_of_view = baseFovY * Menu_RotCamUI::GetCamFovyAcpect();
  const auto preview = Object().Get<EditCar_Preview>();
  bodyCover->SetActive(!preview || !preview->car);
  // Adds only the time that scaling took away: in a 16 ms frame that is 16 - 0 = 16 while paused,
  // and 16 - 16 = 0 at normal speed.
  figure->Advance(timing::UnscaledFrameTime() - timing::FrameTime());
  lamps->SetActive(!DayNight::isNowDay);
  FindButtons();
  if (!butPlayer) return;
  Highlight(*humanSprite, butPlayer);
  Highlight(*carSprite, butCar);
  Highlight(*gunSprite, butGun);
}

// The search is repeated each frame until all three buttons are found, and then never again. It
// needs an open menu, so the pointers may still be null after the call.
void MenuPodium::FindButtons() {
  if (!MenuEsc::me || (butPlayer && butCar && butGun)) return;
  const auto button = [](std::string_view name) -> Ref<MenuButton> {
    const Ref<SceneObject> object = Find(MenuEsc::me->Object(), name);
    return object ? object->Get<MenuButton>() : nullptr;
  };
  butPlayer = button("But_Player");
  butCar = button("But_Car");
  butGun = button("But_Gun");
}

}  // namespace kestro
