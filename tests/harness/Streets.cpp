/*
 * Gets the player into the street and from place to place, running frames until the world has
 * caught up, and works out where the kerb is beside a lane. `StartPlaying` comes first, as
 * travelling needs a player and a camera.
 */
#include "harness/Streets.h"

#include "content/bake/city/plan/StreetPlan.h"
#include "content/bake/city/plan/Terrain.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/spawn/PlayerTeleport.h"
#include "game/startup/Loading.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/world/ground/GroundLoader.h"
#include "harness/GameDriver.h"

namespace kestro {

PlayerControl& StartPlaying(GameDriver& game) {
  // The user can exist before it controls an actor, so both are tested.
  const auto has_player = [] { return InputControl::firstUser && InputControl::firstUser->current; };
  if (!game.RunUntil([&] { return has_player() && GroundLoader::isAllLoaded; })) {
    throw std::runtime_error("The player never appeared");
  }
  Loading::DestoryIfExists();
  game.RunFrames(2);
  if (MenuEsc::me) MenuEsc::me->BackToGame();
  return *InputControl::firstUser->currentPlayer();
}

void TravelTo(GameDriver& game, const places::Place& place) {
  const Ref<PlayerTeleport> trip = PlayerTeleport::CreatGo("Trip");
  trip->Object().SetPose(place.position, place.Rotation());
  trip->Init(false, true, nullptr);
  if (!game.RunUntil([&] { return trip->WasFinish(); })) throw std::runtime_error("The player never arrived");
  // The trip must outlive the wait, which asks it whether it has finished.
  trip->Object().DestroyNow();
  Cam::me->ResetRotation(place.Rotation());
}

places::Place KerbBeside(const places::Place& lane) {
  constexpr float kFromKerb = 1.6f;
  const Vec2 spot = lane.position.XZ();
  // The nearest road is the one whose middle line passes closest to the spot.
  const bake::Road& road = *std::ranges::min_element(bake::StreetPlan::Island().roads, {},
                                                     [&](const bake::Road& r) { return r.middle.DistanceTo(spot); });
  // How far to step to the right to stand 1.6 m beyond the road's edge. With a half width of 6 m
  // and a lane 3 m from the middle, that is 6 + 1.6 - 3 = 4.6 m. This counts on the lane being to
  // the right of the middle line, seen along its heading.
  const float aside = road.Profile().half_width + kFromKerb - road.middle.DistanceTo(spot);
  const Vec2 point = spot + bake::RightOf(bake::Heading(lane.yaw)) * aside;
  return {bake::terrain::OnStreet(point) + Vec3::kUp * places::kKerbHeight, lane.yaw};
}

}  // namespace kestro
