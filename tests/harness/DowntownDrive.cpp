#include "harness/DowntownDrive.h"

#include "content/bake/city/Places.h"
#include "game/actors/CreateUserInput.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/vehicles/CarControl.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"
#include "harness/ProvingGround.h"
#include "game/vehicles/physics/CarPh.h"
#include "content/templates/MiscScene.h"
#include "engine/scene/Scene.h"
#include "game/actors/camera/CamCurrent.h"

namespace kestro {
namespace {

constexpr places::Place kStart = places::kDowntown;

void BuildCityWithoutPlayer(SceneObject& scene) {
  BuildMiscScene(scene);
  scene.GetBelow<CreateUserInput>()->SetEnabled(false);
}

}  // namespace

void BootCity(GameDriver& game, SettingsQuality::Types preset, bool graphics) {
  game.Boot({.graphics = graphics, .scene = "City", .prepare = [] { scene::Register("City", BuildCityWithoutPlayer); }});
  game.RunFrames(2);
  SettingsValues::Render& settings = *SettingsValues::me->render;
  settings.quality.SetType(preset);
  settings.deffered.Set(preset != SettingsQuality::Types::Fastest);
  settings.resolution.SetValue("100");
}

void WaitForWorld(GameDriver& game) {
  game.RunFrames(2);
  GroundLoader::CamWasMovedFar();
  const auto complete = [] { return GroundLoader::isAllLoaded && MapProLoader::canControlsLoad(); };
  if (!game.RunUntil(complete)) throw std::runtime_error("The world never became complete");
  game.Run(2s);
}

DowntownDrive::DowntownDrive(GameDriver& game) {
  const Ref<CamCurrent> scout = CamCurrent::CreateCamForLoad(nullptr, kStart.position, kStart.Rotation());
  WaitForWorld(game);
  car = SpawnDrivenCar("Lexi", kStart.position);
  car->Align(kStart.position, kStart.Rotation(), 5);
  game.RunFrames(2);
  scout->Object().Destroy();
  WaitForWorld(game);
}

void DowntownDrive::Steer() {
  constexpr float kSpeed = 70 / kMpsToKmh, kLookAhead = 30;
  const Vec3 goal = kStart.position + kStart.Rotation() * Vec3::kForward * (Travelled() + kLookAhead);
  const float to_the_right = SignedAngle(car->body_dir, goal - car->body_pos.WithY(0), Vec3::kUp) / 20;
  InputBut& buttons = *car->GetHandleInput()->buts;
  buttons.SetValExternal(InputBut::But::Car_Gaz, car->linM < kSpeed);
  buttons.SetValExternal(InputBut::But::Car_Left, Clamp01(-to_the_right));
  buttons.SetValExternal(InputBut::But::Car_Right, Clamp01(to_the_right));
}

float DowntownDrive::Travelled() const { return Dot(car->body_pos - kStart.position, kStart.Rotation() * Vec3::kForward); }

}  // namespace kestro
