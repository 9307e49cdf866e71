#pragma once

#include <map>
#include <vector>

#include "content/bake/city/Places.h"
#include "engine/math/Random.h"
#include "engine/scene/Ref.h"
#include "harness/GameDriver.h"

namespace kestro {

class Control;
class PlayerControl;

/// Plays the running street at random with keyboard and mouse, and counts what came of it.
class RandomPlayer {
 public:
  /// What the game was seen to do, as opposed to what was tried.
  enum class Deed {
    kWalked,
    kTookCar,
    kDrove,
    kLeftCar,
    kLandedBlow,
    kPickedUpGun,
    kShot,
    kUsedSeatWheel,
    kUsedWeaponWheel,
    kOpenedMap,
    kChangedSetting,
    kChangedWeather,
    kTeleported,
    kDiedAndWoke,
    kPlayedAtNight,  ///< An activity that ended with the street at night.
    kWrecked,        ///< A car he rammed with burnt down and blew up.
  };

  RandomPlayer(GameDriver& game, uint64_t seed);

  /// Plays whole activities until `time` has passed since the start. Throws when the game is stuck.
  void PlayUntil(GameDriver::Duration time);
  int Count(Deed deed) const { return deeds_.contains(deed) ? deeds_.at(deed) : 0; }
  /// From now on the settings it changes leave the display and the pictures as they are.
  void KeepGraphics() { keep_graphics_ = true; }

  // The activities, which a scripted player may also call in an order of its own. Each starts from whatever the one
  // before has left.
  void Walk();
  void Drive();
  void Fight();
  void Shoot();
  void UseWheels();
  void BrowseMap();
  void ChangeSettings();
  void ChangeWeather();
  void Travel();
  void Die();
  void Wreck();
  void MashKeys();

  // Getting about.
  void Teleport(places::Place to);
  bool Approach(Ref<Control> target, float reach);
  bool TakeCar();
  bool GetOnFoot();
  void WaitToWake();
  void LookAt(Vec3 point);

  // The menu.
  void OpenMenu();
  void CloseMenu();
  bool ClickOn(std::string_view widget);

  /// Runs frames, and draws some of them if the game has graphics. Tells whether `condition` came true.
  bool Await(const std::function<bool()>& condition, GameDriver::Duration limit);
  void Wait(GameDriver::Duration time);

 private:
  using Activity = void (RandomPlayer::*)();
  using Condition = std::function<bool()>;

  void ChooseFromWheel(Key key, const bool& is_open, Deed deed);
  bool ChooseWeapon(const Condition& suits);
  void HoldTogether(std::initializer_list<Key> keys, GameDriver::Duration time);
  GameDriver::Duration Seconds(float least, float most) { return GameDriver::Duration(random_.Range(least, most)); }
  bool Note(Deed deed, bool done);

  GameDriver& game_;
  Random random_;
  double start_time_;              ///< Real time (s).
  std::vector<Activity> to_come_;  ///< What is left of this round, in which every activity has one turn.
  std::map<Deed, int> deeds_;
  bool keep_graphics_ = false;
};

}  // namespace kestro
