#pragma once

#include <array>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class InputControl;
class JoyStick;
class Touchs;

/// The button values of one controller. Players, bots and remote peers all steer an actor by writing them.
class InputBut : public Component {
 public:
  enum class But {
    Unknown,
    Camera,
    EnterToVehice,
    VehicleBegin,
    Car_Gaz,
    Car_Tormoz,
    Car_Left,
    Car_Right,
    Car_Fire,
    Car_Weapone,
    Car_HandBreak,
    Car_Nitro,
    HumanBegin,
    Human_Up,
    Human_Down,
    Human_Left,
    Human_Right,
    Human_Fire,
    Human_Weapone,
    Human_Jump,
    Human_Walk,
    HumanEnd,
    CarShop,
    Ditonator,
    Car_Mine,
    Car_Respaum,
    OnlineListPlayers,
    Car_Horn,
    Car_ForkLiftUp,
    LockUnlock,
    Count,
  };
  static constexpr int kCount = static_cast<int>(But::Count);
  /// A button is pressed above this value.
  static constexpr float kPressed = 0.3f;

  struct KeyValue {
    Key keyBoardKode = Key::None;
    float value = 0;

    bool isPressed() const { return value > kPressed; }
  };

  /// An order to head for a point.
  struct Move2Point {
    bool enabled = false;
    Vec3 point;
    float ange_dead_zone = 0;
  };

  /// Hears a controller's buttons; `state` is that controller.
  class IEvent {
   public:
    virtual ~IEvent() = default;
    virtual void EventButStart(But but, InputControl& state) = 0;
    virtual void EventButEnd(But but, InputControl& state) = 0;
    virtual void EventButChange(But but, InputControl& state) = 0;
  };

  bool isJoyInput = true;       ///< Pads are polled.
  bool isInputKeyBoard = true;  ///< Keyboard and mouse are polled.
  bool isInputBlocked = false;  ///< Polling releases every button.
  std::array<KeyValue, kCount> ButValue;
  JoyStick* inputFromJoy = nullptr;  ///< The pad to read; null for the sum of all.
  Ref<InputControl> input;
  Vec2 dPadValue;  ///< The touch d-pad: x to the left, y up.
  Move2Point move2point;

  /// The HUD's touch controls, if it has any.
  static Ref<Touchs> touchs();
  /// The look axes without a controller, for menus.
  static float GetAxisStatic(bool isHorizontal);
  static bool isNeedSend2ServerButChange(But but);

  /// With the d-pad's share for the four walking buttons.
  float GetVal(But but) const;
  bool isPressed(But but) const { return Of(but).isPressed(); }
  /// Positive to the left.
  float GetHorizontal() const { return GetVal(But::Human_Left) - GetVal(But::Human_Right); }
  float GetVertical() const { return GetVal(But::Human_Up) - GetVal(But::Human_Down); }
  /// The look axes: mouse, right stick and touch drag.
  float GetAxis(bool isHorizontal) const;
  /// The share of the look axes that glides on after it stops: the stick's and the touch drag's, not the mouse's.
  float GetGlidingAxis(bool isHorizontal) const;

  void SetButKeyCode(But but, Key key) { ButValue.at(static_cast<size_t>(but)).keyBoardKode = key; }
  /// Stores a value and, online, sends it.
  void OwnerSetButValue(But b, float set);
  void SetValExternal(But but, float val) { OwnerSetButValue(but, val); }
  /// Stores a value and raises its events; whether it changed. An unknown index or a value that is not finite is
  /// ignored.
  bool ButChange(int index, float value);
  void SetMoveSpeed(float speed_km_h);
  void SetMoveToPoint(bool enabled, Vec3 point, float ange_dead_zone);
  /// Polls keyboard, mouse, touch controls and pads.
  void mUpdate();

  void EventButStart(But but) { Raise(&IEvent::EventButStart, but); }
  void EventButChange(But but) { Raise(&IEvent::EventButChange, but); }
  void EventButEnd(But but) { Raise(&IEvent::EventButEnd, but); }

  void WhenCreated() override;

 private:
  const KeyValue& Of(But but) const { return ButValue[static_cast<size_t>(but)]; }
  float Poll(But but, const Touchs* touch_controls) const;
  bool IsKeyHeld(But but) const;
  void Raise(void (IEvent::*event)(But, InputControl&), But but);
};

}  // namespace kestro
