/*
 * Turns a drag into an orbit of the camera around a shown object. A frame first settles whether a
 * mouse press or a finger may turn the view, then adds its motion to the yaw and pitch, poses a
 * chain of nodes from those angles and the object's box, and at last moves the engine camera
 * there, closer in when a wall stands behind it. The order counts, as each step reads what the one
 * before it has just written. The ignore areas take part through a static list that the press test
 * searches.
 */
#include "game/ui/menus/Menu_RotCamUI.h"

#include <algorithm>

#include "engine/canvas/UiGraphic.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputBut.h"
#include "game/actors/touch/Touchs.h"
#include "game/core/help/nHelpRects.h"
#include "game/core/input/hInput.h"
#include "game/core/physics/Layers.h"
#include "game/garage/CarGarageUI.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/ui/widgets/MenuSliderPanel.h"

namespace kestro {

void Menu_RotCamIgnore::WhenEnabled() {
  rect = Object().Get<UiRect>();
  instances.push_back(this);
}

bool Menu_RotCamIgnore::isIntersect(Vec2 point) {
  return std::ranges::any_of(instances, [&](const auto& area) { return nHelp::isMouseIntersect(*area->rect, point); });
}

// A 1600x1200 screen gives 0.75 / 0.5625 = 1.33, so 60 degrees become 80. At 16:9 and wider the
// factor stays 1.
float Menu_RotCamUI::GetCamFovyAcpect() { return Max(1, display::Size().y / display::Size().x / (9.f / 16)); }

void Menu_RotCamUI::WhenCreated() {
  mainRect = Object().Get<UiRect>();
  SceneObject& camera = cam->engineCam->Object();
  // Without a parent the pose set in PlaceCamera is not affected by the menu's own transform. It
  // also means that the camera no longer goes down with this object, hence WhenDestroyed.
  camera.SetParent(nullptr);
  camera.SetLocalPose({}, {});
  camera.SetLocalScale(Vec3::kOne);
  if (const auto image = Object().Get<UiGraphic>()) image->SetEnabled(false);
  pitchCam.SetParentNode(&rootCam);
  nodeCam.SetParentNode(&pitchCam);
  FrameStep();
}

void Menu_RotCamUI::WhenDestroyed() {
  if (cam && cam->engineCam && !cam->engineCam->Object().Parent()) cam->engineCam->Object().Destroy();
}

void Menu_RotCamUI::FrameStep() {
  // The place is judged once, as the button goes down, so a drag may leave the rectangle and go on
  // turning.
  if (input::WentDown(Key::Mouse0)) isMousePressOnUI = TurnsAt(input::MousePosition());
  if (!input::IsHeld(Key::Mouse0)) isMousePressOnUI = false;
  FollowFinger();
  Turn();
  PoseNodes();
  PlaceCamera();
}

bool Menu_RotCamUI::TurnsAt(Vec2 point) const {
  return nHelp::isMouseIntersect(*mainRect, point) && !Menu_RotCamIgnore::isIntersect(point) &&
         !MenuSliderPanel::IsUnderMouse(point) && !CarGarageUI::isNowAlignVinil;
}

void Menu_RotCamUI::FollowFinger() {
  constexpr float kGain = 0.3f;
  if (const TouchPoint touch = hInput::TouchByFingerId(touchs_fingerId); nHelp::isPressed(touch)) {
    // The exchange stores the new position and yields the old one, which leaves the motion since
    // the last frame.
    touchs_velocity = Touchs::GetVelicityInches(touch.position - std::exchange(touchs_lastPos, touch.position)) * kGain;
    return;
  }
  touchs_fingerId = TouchPoint::kNoFinger;
  touchs_velocity = {};
  for (const TouchPoint& touch : input::Touches()) {
    if (touch.phase != TouchPoint::Phase::kBegan || !TurnsAt(touch.position)) continue;
    touchs_fingerId = touch.finger;
    // Starting from the touch's own position keeps the view from jumping on the next frame.
    touchs_lastPos = touch.position;
    return;
  }
}

void Menu_RotCamUI::Turn() {
  constexpr float kDegreesPerUnit = 10, kLowestPitch = -40, kHighestPitch = 24;
  Vec2 turn = touchs_velocity;
  // The mouse axes count only while no finger turns the view, so that one drag is not added twice.
  if (isMousePressOnUI && touchs_fingerId == TouchPoint::kNoFinger) {
    turn += Vec2{InputBut::GetAxisStatic(true), InputBut::GetAxisStatic(false)};
  }
  turn = turn * kDegreesPerUnit * SettingsValues::User::MouseSenc::curAlpha;
  curCamYaw += turn.x;
  curCamPitch = Clamp(curCamPitch + turn.y, kLowestPitch, kHighestPitch);
}

void Menu_RotCamUI::PoseNodes() {
  // The camera is aimed once it has been swung up or down, so that it looks at the same point from every height.
  rootCam.SetLocalTransform({});
  pitchCam.SetLocalTransform({});
  rootCam.SetYaw(curCamYaw);
  pitchCam.SetPitch(curCamPitch);
  nodeCam.SetPos(cam_pos + Scale({0, body_aabb.GetMax().y, body_aabb.GetMax().z}, aabb_scale));
  nodeCam.SetRotW(Quat::Looking(Vec3{0, body_aabb.GetCenter().y + cam_look_at_y, 0} - nodeCam.GetPosW()));
  // Moved last: the aim above is worked out around the origin, and an earlier move would put the
  // camera's world position off by `target_pos`.
  rootCam.SetPos(target_pos);
}

void Menu_RotCamUI::PlaceCamera() {
  constexpr float kClearance = 0.5f;  // From a wall (m).
  const Quat rotation = nodeCam.GetRotW();
  const Vec3 forward = rotation * Vec3::kForward;
  float distance = nodeCam.GetPos().Length();
  // The pivot lies on the line of sight, as far ahead as the camera stands from its parent node.
  // The ray runs from there back towards the camera.
  const Vec3 pivot = nodeCam.GetPosW() + forward * distance;
  const auto wall =
      physics::CastRay({pivot, -forward}, distance + kClearance, {layers::Mask(layers::kIgnoreDirectionalLight)});
  // With a distance of 4 and a wall at 4.3 the ray of 4.5 still hits, and the camera comes in to
  // 3.8.
  if (wall) distance = wall->distance - kClearance;
  cam->engineCam->Object().SetPose(pivot - forward * distance, rotation);
  hCamera::SetFovY_CheckVR(*cam->engineCam, camFovy * GetCamFovyAcpect(), false);
}

}  // namespace kestro
