#pragma once

#include <vector>

#include "engine/animation/AnimatorKey.h"
#include "game/actors/Control.h"
#include "game/character/CarExitType.h"
#include "game/core/math/nNode.h"

namespace kestro {

class PlayerControl;

/// Walks a character to a car's door, gets it into the seat, and poses it there.
class PlayerEnterTo : public Component {
 public:
  using CarExitType = kestro::CarExitType;
  /// Where a character stands beside a car. In front of it or behind it is `Middle`.
  enum class Side { Left, Right, Middle };

  static constexpr AnimatorKey car_exit_type_ID = "car_exit_type";
  /// How far below the hips the clips of getting in and out put the ground, for somebody of the skeleton's height (m).
  static constexpr float kClipSeatHeight = 0.54f;
  /// E picks a car within 8 m, and one that passed at speed is soon far beyond that: running after it down the street
  /// out of the player's hands helps nobody. The margin keeps the long way round a lorry, a hedge or a garden wall to
  /// the far door (m, on the ground from the car's middle).
  static constexpr float kLetGoDistance = 14;

  Ref<PlayerControl> player;
  Ref<Control> enter_to_control;  ///< The car being walked to.
  Ref<Sitdown> sit_data;          ///< The seat being entered or sat in.
  Ref<Sitdown> need_2_sit;        ///< The seat to move over to.
  SitID sitID;                    ///< The seat that was asked for.
  SitID needPeresadkaAfterSitID;  ///< The seat to move over to once seated.
  bool needExitAfterSwithSit = false;
  bool need_move2point = false;  ///< Still walking to the entry point.
  // Game times (ms).
  float enter_to_control_time = 0;  ///< When the entering animation began; 0 without one.
  float start_exit_from_control_time = 0;

  void Init(PlayerControl& character);
  /// Nothing when the car has no such seat.
  static Ref<Sitdown> FindSeat(const Control& car, SitID id);

  /// The nearest car within reach, passing over a burning wreck for any other car in reach.
  Ref<Control> CanInterTo() const;
  Side GetSideByCar(const Control& car) const;
  /// Prefers the driver's seat, then one on the character's side. Invalid when none fits.
  SitID GetNearSitFreePlace(const Control& car, bool onlyFreeSeats) const;
  /// Whether the car has that seat and he would have room to stand at its door: no wall or other car in the way.
  bool CanGetInBy(const Control& car, SitID id) const;
  /// Starts walking to a seat, to move over to `setNeedPeresadkaAfterSit` if that is valid.
  void SetSitTo(Control& setControl, SitID setSit, SitID setNeedPeresadkaAfterSit = {});
  /// Takes the data's car, seat and exit type as the goal. An invalid seat means the driver's.
  void InitSitDataForControl(const Control::SetParentData& data);
  /// Draws how the seat's occupant, if any, is to be pulled out.
  void InitExitType();
  CarExitType exitType() const { return _exitType; }
  void SetExitType(CarExitType value);
  void ShowExitTypeInAnimator();
  /// One physics step of the walk.
  void UpEnterTo();
  /// Ends the walk.
  void ResetInterTo(CarExitType exitType = CarExitType::Def);
  /// The server's decision on a client's request. It may give another seat than the one asked for.
  bool TrySetParentByThisData(Control::SetParentData& data) const;
  int MinusOneIfRightSit() const;

  /// Puts a seated character's view into its seat.
  void UpdateViewPos();

  /// Moves over to another seat of the same car, once that is free.
  void SwithSit(SitID to_sit, bool setNeedExitAfterSwithSit);
  void UpNeed2Sit();
  void PeresadkaEnd();
  void NowInCar();
  void closeDoorIfNeed(const Control::SetParentData& data, const Control* wasParent);

  void WhenDisabled() override;

 private:
  /// Whether the walk to the car ends: a ragdoll, a firm push away from it, or a car gone from reach.
  bool isNeedIgnore() const;
  bool UpMove2Point();
  void WalkOn(float distance_left);
  void GlideToEntryPoint();
  void ResetUpValue();
  /// `alpha` runs from 0 to 1 while the character gets in or out.
  void UpPosRot(const Control& car, float alpha);
  Vec3 EntryOffset() const { return EntryOffset(MinusOneIfRightSit() == 1); }
  Vec3 EntryOffset(bool left_seat) const;
  /// How much shorter his legs are than the clips' (m); negative for somebody taller than the skeleton.
  float ClipLegsShortfall() const;
  Vec3 EntryPoint() const;
  /// False when no way within `kLetGoDistance` of the car leads to its door.
  bool UpdatePath();
  bool isFreeAndCanEnter();
  void RequestSeat();
  float CaclGroundY(Vec3 car_position, Quat car_rotation, Vec3 offset);

  CarExitType _exitType = CarExitType::Def;
  Vec3 enter_pos_in_vehice;      ///< The entry point in the car's frame.
  bool hook_is_traktor = false;  ///< A tractor's wheels keep the character further from it.
  float start_time = 0;          ///< When the walk began (game ms).
  Vec3 diffWhenSitPos;           ///< How far the body still was from the entry point; eased out while entering.
  float _lastSetUpValue = 0;     ///< The walking speed last asked of the controller (km/h).
  std::vector<Vec3> _corners;    ///< What is left of the path.
  float path_time_ = 0;          ///< When the path was found (game ms); 0 without one.
  float calcGroundYTime = 0;     ///< When the ground under the seat was last measured (game ms)...
  float calcGroundYVal = 0;      ///< ...and how far down it was (m).
};

}  // namespace kestro
