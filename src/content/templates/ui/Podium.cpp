#include "content/templates/ui/Menus.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/ui/menus/MenuPodium.h"

namespace kestro {

void BuildPodium(SceneObject& root) {
  auto& podium = root.Add<MenuPodium>();
  SceneObject& eye = root.AddChild("Camera", {0, 1.5f, -7});
  podium.pos_cam = eye.Add<Camera>();
  podium.camCur = eye.Add<CamCurrent>();
  podium.camCur->engineCam = podium.pos_cam;
  podium.camCur->isView = true;
  podium.camCur->layerIndex = 10;
  podium.guns = root.AddChild("Guns");
  podium.sprites = root.AddChild("Glows");
  podium.bodyCover = root.AddChild("Car");
}

}  // namespace kestro
