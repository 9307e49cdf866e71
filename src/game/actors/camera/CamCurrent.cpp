/*
 * Keeps the enabled camera sources in a list and elects from it the one shown and the one streamed
 * around. Enabling appends a source, disabling erases it, and both rerun the election, which tells
 * hCamera once both results are settled.
 */
#include "game/actors/camera/CamCurrent.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"

namespace kestro {

void CamCurrent::WhenEnabled() {
  if (wasEnabled) return;
  wasEnabled = true;
  if (!engineCam) {
    // Marks the camera as borrowed, so the check below leaves the player's camera enabled.
    nowDisableCam = true;
    engineCam = Cam::me->currentForPlayer->engineCam;
    Cam::me->PlacePlayerSource();
  }
  if (!nowDisableCam) engineCam->SetEnabled(false);
  listCams.push_back(this);
  UpCurCam();
}

void CamCurrent::OnRemove() {
  if (!wasEnabled) return;
  wasEnabled = false;
  std::erase(listCams, this);
  UpCurCam();
}

void CamCurrent::UpCurCam() {
  curView = curSceneLoad = nullptr;
  for (const Ref<CamCurrent>& source : listCams) {
    // On equal layers `>=` lets the later entry win.
    if (source->isView && (!curView || source->layerIndex >= curView->layerIndex)) curView = source;
    if (source->isSceneLoad && (!curSceneLoad || source->layerIndex >= curSceneLoad->layerIndex)) curSceneLoad = source;
  }
  hCamera::UpdateCamerasInfo();
}

Ref<CamCurrent> CamCurrent::CreateCamForLoad(SceneObject* setParent, Vec3 setPos, Quat setRot) {
  SceneObject& object = SceneObject::Create("CameraLoad");
  // Inactive until engineCam is set, or WhenEnabled would borrow the player's camera.
  object.SetActive(false);
  object.SetParent(setParent);
  object.SetPose(setPos, setRot);
  CamCurrent& source = object.Add<CamCurrent>();
  source.isView = source.isSceneLoad = true;
  source.engineCam = object.Add<Camera>();
  source.engineCam->SetEnabled(false);
  object.SetActive(true);
  return source;
}

}  // namespace kestro
