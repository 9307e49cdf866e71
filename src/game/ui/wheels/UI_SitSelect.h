#pragma once

#include <vector>

#include "game/character/cars/PlayerEnterTo.h"
#include "game/ui/wheels/Wheel.h"

namespace kestro {

/// The seat wheel. Holding the enter button shows a car's seats and exits, and releasing it takes the one that is lit.
/// A tap takes the best seat, or leaves the car.
class UI_SitSelect : public Wheel {
 public:
  /// The names are those of the sectors' images, and the keys of their captions.
  enum class Type { Sit_f_l, Sit_f_r, Sit_b_l, Sit_b_r, Exit_l, Exit_r, Count };

  /// One sector.
  struct It {
    Ref<UiImage> img;
    Type type = Type::Count;
    Ref<UiImage> sterring;    ///< Optional: marks the driver's seat.
    Ref<UiRect> selectPoint;  ///< What the marker is measured against.
    bool canUse = true;
    Ref<Control> last_enter_to;  ///< The car that it was last filled for.
    Ref<Sitdown> sit_down;
    Ref<Control> who_sit_here;

    It(UiImage& image, Type sector_type);

    /// `Count` for one who sits in no car.
    static Type GetCurSitType(const Control& player);
    /// The seat across the car.
    static Type NegaiveSize(Type type1);

    /// Fills and shows the sector for a car; without one it is cleared and hidden.
    void UpAcitve(Control* enterTo, const Control* player);
    bool canEnterHereInOnline(PlayerEnterTo::Side playerSide) const;
    Vec2 GetAncoredPosition() const;
    void doEvent(const InputControl* inputControl) const;

   private:
    void UpSterringEnable() const;
    void PlyaerWaitSitHere(PlayerControl& player) const;
    void MoveOrLeave(PlayerControl& player) const;
  };

  static inline bool isStartSelect = false;  ///< It is open, if perhaps not yet shown.

  std::vector<It> items;                ///< In the order of their types.
  const It* lastSelectImage = nullptr;  ///< The lit one.

  static SitID Type2SitID(Type type);

  void SetVisible(bool b, InputControl* input);
  /// Fills the sectors for the car that the player sits in or stands beside; `is_Auto_Action` also performs the tap.
  void UpVisibleBySubType(bool is_Auto_Action);

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDisabled() override;

 private:
  const It* BestSeat(const PlayerControl& player, const Control& car) const;
  void UpSelectImg();

  float openTime = 0;          ///< Wall-clock ms.
  bool showAfterTime = false;  ///< The button has been held for too long to be a tap.
};

}  // namespace kestro
