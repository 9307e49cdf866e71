#pragma once

#include <optional>

#include "content/bake/city/Places.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/startup/settings/SettingsQuality.h"
#include "harness/GameDriver.h"

namespace kestro {

class CarControl;

struct CityBoot {
  bool graphics = true;
  /// Unless given, the path that a first start on this machine takes, which no preset changes: forward without a
  /// graphics card.
  std::optional<RenderPath> path;
};
/// Boots the game into the street at 1280 x 720 and scale 100, as a first start does, with `preset` then chosen.
/// Throws `std::logic_error` when called a second time in a process.
void BootCity(GameDriver& game, SettingsQuality::Types preset, CityBoot how = {});
/// Runs until everything around the camera is loaded and shown.
void WaitForWorld(GameDriver& game);

/// The player's car, on the avenue between the towers.
class DowntownDrive {
 public:
  /// Puts the car at the start, in a game that `BootCity` has booted, and waits for the street.
  explicit DowntownDrive(GameDriver& game);

  /// Puts the car at the start of another lane, facing along it, and waits for the world there.
  void MoveTo(const places::Place& start);
  /// Keeps the car in its lane at about 70 km/h, and a gap to the car ahead. Call it before each picture.
  void Steer();
  /// How far it has come from its start (m).
  float Travelled() const;

  Ref<CarControl> car;

 private:
  GameDriver& game_;
  places::Place start_ = places::kDowntown;
};

}  // namespace kestro
