/*
 * Copies the scene-load camera's planes, pose and lens into static fields, and sets up the lens
 * and start position of cameras. Distance, direction and visibility tests read those fields
 * without touching the camera, so their answers are as fresh as the last UpdateCamerasInfo.
 * InitStartPose fills in the position before that.
 */
#include "game/actors/camera/hCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/hVR.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/core/Radurido.h"
#include "game/ui/menus/MenuPodium.h"
#include "game/world/environment/BlurBehind.h"

namespace kestro {

void hCamera::UpdateCamerasInfo() {
  // With no camera the previous values stay in place, so readers never see a half-filled state.
  if (!CamCurrent::curSceneLoad || !CamCurrent::curSceneLoad->engineCam) return;
  const Camera& camera = *CamCurrent::curSceneLoad->engineCam;
  FrustumPlanes(camera, cameraPlanes);
  firstCamPos = camera.Object().Position();
  firstCamDir = camera.Object().Forward();
  fieldOfView = camera.field_of_view;
  pixelHeight = static_cast<float>(camera.PixelHeight());
}

void hCamera::FrustumPlanes(const Camera& cam, Frustum& arr) { arr = cam.ViewFrustum(); }

// The podium limit wins over the view: first person gets a far plane of 1500, but 100 while only
// the podium shows. A headset ignores fovY.
void hCamera::SetFovY_CheckVR(Camera& cam, float fovY, bool isFirstPersion) {
  const bool headset = hVR::isVrNoVirtualScreen(), from_the_head = headset || isFirstPersion;
  const bool podium_only = MenuPodium::me && !BlurBehind::lastAddedDisabler_RenderSettings;
  cam.field_of_view = headset ? 60 : fovY;
  cam.near_plane = from_the_head ? kNearPlaneAtTheHead : kNearPlane;
  cam.far_plane = podium_only ? 100 : from_the_head ? 1500 : 5000;
}

void hCamera::InitStartPose() {
  if (!Cam::me || !Radurido::me()) return;
  firstCamPos = Radurido::me()->lastEditorCamPos;
  for (const Ref<SpawnPos>& point : SpawnPos::instances) {
    // The first matching point wins; otherwise the last editor position stands.
    if (!Radurido::RealGame || !point || point->type != SpawnPos::Type::Only_Player1) continue;
    firstCamPos = point->Object().Position();
    break;
  }
  Cam::me->ParentTr->SetPosition(firstCamPos);
  // Until there is an actor to follow, this is the pose that the world is streamed around.
  if (!Cam::me->camSetupForControl) Cam::me->last_set_tr.tr.pos = firstCamPos;
}

void hCamera::SetFirstCamPos(Vec3) { LogError("SetFirstCamPos not use now, replace with CamCurrent"); }

}  // namespace kestro
