/*
 * Decides in each AfterFrameStep whether a projector is drawn and how opaque it is. WhenCreated
 * first gives it a material of its own and measures its box. IsShown tests density and distance,
 * then the camera's planes, and works out the opacity last.
 */
#include "game/world/environment/ProjectorCulling.h"

#include "engine/render/BoxProjector.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/hCamera.h"
#include "game/character/PlayerControl.h"
#include "game/core/time/nTime.h"
#include "game/startup/settings/Settings.h"

namespace kestro {

void ProjectorCulling::Init() {
  playerControl = Object().GetAbove<PlayerControl>();
  pr = Object().Get<BoxProjector>();
}

void ProjectorCulling::WhenCreated() {
  if (!pr) Init();
  isPlayer = static_cast<bool>(playerControl);
  if (!pr) return LogError("ProjectorCulling without a projector on {}", Name());
  if (pr->material) {
    // Cloned because the fade writes the main colour, which would otherwise change for every
    // projector sharing the material.
    mat = pr->material->Clone();
    mat->name = pr->material->name + "_Clone";
    mat->SetMainColor({1, 0, 0, 1});
    pr->material = mat;
  } else {
    const Ref<SceneObject> parent = Object().Parent();
    LogError("Projector have no mat, name {} p.name {}", Name(), parent ? parent->Name() : "");
  }
  const float height = pr->half_height, width = height * pr->aspect;
  // Planes at 0.5 and 4.5 put the centre 2.5 forward and make the box 4 deep.
  center = {0, 0, (pr->near_plane + pr->far_plane) / 2};
  size = {2 * width, 2 * height, pr->far_plane - pr->near_plane};
  AfterFrameStep();
}

float ProjectorCulling::ViewDistance() const {
  constexpr float kLeast = 20;
  // A DisnaceView of 40 with a bias of 1 gives 40 * 0.5 + 20 = 40 m.
  return DisnaceView * render::Quality().lod_bias * 0.5f + kLeast;
}

void ProjectorCulling::AfterFrameStep() {
  if (!pr) return;
  if (const bool shown = IsShown(); pr->IsEnabled() != shown) pr->SetEnabled(shown);
}

bool ProjectorCulling::IsShown() {
  constexpr int kNoShadowsUpTo = 4, kNoPeoplesShadowsUpTo = 19;
  constexpr float kNoticeable = 0.01f, kFaint = 0.02f;
  const float distance = hCamera::GetMinDist(Object().Position());
  const bool in_range = isUsedInMenu || distance < ViewDistance();
  const int density = Settings::objects_dencity;
  if (density <= kNoShadowsUpTo && !isUsedInMenu) return false;
  // `&&` binds before `?:`, so at densities 5 to 19 a person's shadow needs the menu, while
  // another needs only to be in range.
  if (density <= kNoPeoplesShadowsUpTo && isPlayer ? !(in_range && isUsedInMenu) : !in_range) return false;

  if (!isUsedInMenu) {
    const Quat rotation = Object().Rotation();
    // Adds up the turned axes without their signs to enclose the rotated box: a quarter turn about
    // the up axis swaps the x and z sizes.
    const Vec3 reach = Abs(rotation * Vec3::kRight) * size.x + Abs(rotation * Vec3::kUp) * size.y +
                       Abs(rotation * Vec3::kForward) * size.z;
    if (!hCamera::cameraPlanes.Touches(Bounds::Around(Object().Position() + rotation * center, reach))) return false;
  }
  const float opacity = Opacity(distance);
  if (std::abs(curOpacity - opacity) <= kNoticeable) return true;
  curOpacity = opacity;
  if (mat) mat->SetMainColor({1, 1, 1, opacity});
  return curOpacity >= kFaint;
}

float ProjectorCulling::Opacity(float distance) const {
  constexpr float kFadingShare = 0.2f, kSeatingMs = 1000;
  if (isUsedInMenu) return 1;
  const float view = ViewDistance(), ramp = kFadingShare * view;
  // With a view of 40 m the ramp is 8 m: full at 32 m, (4 / 8) squared = 0.25 at 36 m, and 0 from
  // 40 m.
  float opacity = Square(Clamp(view - distance, 0.f, ramp) / ramp);
  if (playerControl) {
    const float seated_for = Clamp01((nTime::GameThisFrame - playerControl->change_parent_time) / kSeatingMs);
    // Half a second after a change both branches take off 0.5, but with a parent the loss grows to
    // 1 and without one it shrinks to 0. The result can be negative.
    opacity -= playerControl->parent_control ? seated_for : 1 - seated_for;
  }
  return opacity;
}

}  // namespace kestro
