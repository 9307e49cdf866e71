#pragma once

#include "engine/scene/Ref.h"
#include "game/startup/settings/SettingsQuality.h"
#include "harness/GameDriver.h"

namespace kestro {

class CarControl;

/// Boots the game into the street at 1280 x 720 and scale 100. Fastest draws forward, the other presets deferred.
void BootCity(GameDriver& game, SettingsQuality::Types preset, bool graphics = true);
/// Runs until everything around the camera is loaded and shown.
void WaitForWorld(GameDriver& game);

/// The player's car, on the avenue between the towers.
class DowntownDrive {
 public:
  /// Puts the car at the start, in a game that `BootCity` has booted, and waits for the street.
  explicit DowntownDrive(GameDriver& game);

  /// Keeps the car in its lane at about 70 km/h. Call it before each picture.
  void Steer();
  /// How far it has come (m).
  float Travelled() const;

  Ref<CarControl> car;
};

}  // namespace kestro
