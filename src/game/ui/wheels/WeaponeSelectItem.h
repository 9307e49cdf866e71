#pragma once

#include "game/ui/wheels/WeaponeSelect.h"
#include "game/ui/widgets/MenuPress.h"

namespace kestro {

class CarControl;
class Control;
class PlayerControl;
class Weapone;

/// One item of the weapon wheel. Its type decides where it shows and what it does. A pointer can also press it.
class WeaponeSelectItem : public MenuPress {
 public:
  enum class SubTypes {
    Unknown,
    Human_Skin,
    Human_Faint,
    Human_Car_Delivery,
    Human_Cam,
    Car_Catapulta,
    Car_Respaum,
    Car_Fix,
    Car_Nitro,
    Car_Weapones,
    Car_Ghost,
    Car_Paint,
    Car_Cam,
    BeginWeapones,
    Player_Hand,
    Player_Gun,
    Player_Uzi,
    Player_Ak47,
    Player_Bomb,
    Player_Detonator,
    Player_Chainsaw,
    Car_Weapone_Rocket,
    Car_Weapone_Bullets,
    Car_Weapone_Mine,
    EndWeapone,
    Car_Radio,
    Player_GunShop,
    Count,
  };

  static inline bool canUseCanDelivery = false;

  std::string SubTypeStr;  ///< The name of its type.
  std::string txt;         ///< The key of its caption.
  int cost = 0;            ///< Coins.
  SubTypes subType = SubTypes::Unknown;
  Ref<UiImage> image;    ///< The icon. That of a radio item names its station.
  Ref<UiImage> NearImg;  ///< Its slot.

  /// `Unknow` for a type that never shows.
  WeaponeSelect::SubType Group() const;
  bool needFor(const WeaponeSelect& wheel, const InputControl* input) const;
  /// The slot's first child becomes the item's hit rectangle.
  void SetNearImg(UiImage& slot);
  /// Charges the price and runs the item; without the coins it does nothing.
  void doEvent(InputControl* input);

  /// Puts a car beside a player, as soon as the pool has one.
  static Routine DeliveryCar(Ref<Control> player);

  void MakeActive(bool isMouseKlick) override;
  void isNowPressedChanget() override { isUnderMouseChanget(); }
  void isUnderMouseChanget() override;
  void WhenCreated() override;

 private:
  bool IsWeapon() const { return subType > SubTypes::BeginWeapones && subType < SubTypes::EndWeapone; }
  const std::type_info& GetWeaponeType() const;
  Ref<Weapone> FindWeapon(const Control& control) const;
  bool isExistsWeapone(const Control* control) const;
  void CarRadioChange() const;
  void PlayerWeaponeSelect(Control& control) const;
  void RunOnFoot(InputControl& input, PlayerControl& human) const;
  void RunInCar(const InputControl& input, CarControl& car) const;

  Ref<WeaponeSelect> wheel_;
};

}  // namespace kestro
