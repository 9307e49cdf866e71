/*
 * Moves a loading camera in a straight line over the world at a fixed speed, and leaves it to the
 * caller's function to run the frames between moves.
 */
#include "harness/IslandCrossing.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"
#include "harness/GameDriver.h"

namespace kestro {
namespace {

constexpr Vec3 kWest = {-1000, 3, 0}, kEast = {1000, 3, 0};
constexpr float kSpeed = 50;  // (m/s)

}  // namespace

IslandCrossing::IslandCrossing(GameDriver& game) {
  game.EnterStreet();
  const Ref<CamCurrent> source = CamCurrent::CreateCamForLoad(nullptr, kWest, Quat::Looking(kEast - kWest));
  camera_ = source->Object();
  GroundLoader::CamWasMovedFar();
  if (!game.RunUntil([] { return GroundLoader::isAllLoaded && MapProLoader::canControlsLoad(); })) {
    throw std::runtime_error("The world never became complete");
  }
}

void IslandCrossing::ThereAndBack(const std::function<void()>& run_frame) {
  for (const Vec3 goal : {kEast, kWest}) {
    camera_->LookAt(goal);
    // The exact comparison can end the loop because `MoveTowards` stops on the goal instead of
    // passing it. Each move is about 0.83 m, so 2000 m take about 2400 calls each way.
    while (camera_->Position() != goal) {
      camera_->SetPosition(MoveTowards(camera_->Position(), goal, kSpeed * timing::kPhysicsStep));
      run_frame();
    }
  }
}

}  // namespace kestro
