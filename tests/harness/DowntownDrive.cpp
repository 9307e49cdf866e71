/*
 * Boots the city with a chosen quality and steers a car along a straight line through it. The city
 * comes first; the constructor then loads the surroundings, clones the car and hands it to the
 * first user, and MoveTo takes it to another start. Steer sets the pedals and the wheel from the
 * car's present state, so it has to be called again as the drive goes on.
 */
#include "harness/DowntownDrive.h"

#include <stdexcept>
#include <utility>

#include "content/bake/city/Places.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/core/physics/Layers.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"

namespace kestro {

void BootCity(GameDriver& game, SettingsQuality::Types preset, CityBoot how) {
  // The game's state is static, and a second city in one process is drawn thinner than the first: some of the first
  // one's world is never loaded again.
  static bool booted = false;
  if (std::exchange(booted, true)) throw std::logic_error("The city can be booted only once in a process");
  game.Boot({.graphics = how.graphics});
  game.WaitForMenu();
  SettingsValues::Render& settings = *SettingsValues::me->render;
  settings.quality.SetType(preset);
  // Comes after the preset, so that an explicit path has the last word; without one the preset's
  // choice stands.
  if (how.path) settings.deffered.Set(how.path == RenderPath::kDeferred);
  settings.resolution.SetValue("100");
  game.EnterStreet();
}

void WaitForWorld(GameDriver& game) {
  game.RunFrames(2);
  GroundLoader::CamWasMovedFar();
  const auto complete = [] { return GroundLoader::isAllLoaded && MapProLoader::canControlsLoad(); };
  if (!game.RunUntil(complete)) throw std::runtime_error("The world never became complete");
  game.Run(2s);
}

DowntownDrive::DowntownDrive(GameDriver& game) : game_(game) {
  // The scout camera loads the world at the start before there is a car to stand on it. It goes
  // once the user has the car, and the world is then awaited again.
  const Ref<CamCurrent> scout = CamCurrent::CreateCamForLoad(nullptr, start_.position, start_.Rotation());
  WaitForWorld(game);
  SceneObject& object = *templates::Require("Actors/Cars/Lexi").Clone();
  object.SetActive(true);
  car = object.Get<CarControl>();
  car->Align(start_.position, start_.Rotation(), 5);
  InputControl& user = *InputControl::GetFirstUser();
  user.buts->isInputKeyBoard = user.buts->isJoyInput = false;
  user.current->SetParentControl(car);
  game.RunFrames(2);
  scout->Object().Destroy();
  WaitForWorld(game);
}

void DowntownDrive::MoveTo(const places::Place& start) {
  start_ = start;
  car->Align(start_.position, start_.Rotation(), 5);
  WaitForWorld(game_);
  car->Align(start_.position, start_.Rotation(), 5);  // Now on the ground that has loaded there.
  game_.RunFrames(2);
}

void DowntownDrive::Steer() {
  constexpr float kSpeed = 70 / kMpsToKmh, kLookAhead = 30;
  // The goal lies on the line from the start, 30 m beyond the progress made, so a car that has
  // drifted aside is drawn back to it. An angle of 10 degrees gives half lock, 20 or more the full
  // one.
  const Vec3 goal = start_.position + start_.Rotation() * Vec3::kForward * (Travelled() + kLookAhead);
  const float to_the_right = SignedAngle(car->body_dir, goal - car->body_pos.WithY(0), Vec3::kUp) / 20;
  // Like a driver, it keeps its distance from a car ahead in its lane.
  constexpr float kGap = 12, kSeen = 30;
  const Ray ahead(car->body_pos + Vec3::kUp * 0.6f, car->body_dir);
  const std::optional<RayHit> next =
      physics::CastRay(ahead, kSeen, {.layers = physics::LayerBit(layers::kCar), .skipped_body = car->body.Get()});
  // The distance grows with speed: at 15 m/s the throttle is released under 27 m, while the brake
  // comes in only under 12 m.
  const bool close = next && next->distance < kGap + car->linM;
  InputBut& buttons = *car->GetHandleInput()->buts;
  buttons.SetValExternal(InputBut::But::Car_Gaz, !close && car->linM < kSpeed);
  buttons.SetValExternal(InputBut::But::Car_Tormoz, close && next->distance < kGap);
  buttons.SetValExternal(InputBut::But::Car_Left, Clamp01(-to_the_right));
  buttons.SetValExternal(InputBut::But::Car_Right, Clamp01(to_the_right));
}

float DowntownDrive::Travelled() const {
  // Only progress along the start's direction counts; it is negative behind the start.
  return Dot(car->body_pos - start_.position, start_.Rotation() * Vec3::kForward);
}

}  // namespace kestro
