#pragma once

#include <memory>
#include <vector>

#include "game/actors/input/InputBut.h"

namespace kestro {

/// An attached pad, as logical buttons with one fixed meaning. A static query without a pad is about all of them.
class JoyStick {
 public:
  /// `_m` and `_p` are the negative and positive half of an axis.
  enum class But {
    Unknown,
    L_Trigger,
    R_Trigger,
    L_Button,
    R_Button,
    L_Stick,
    L_Stick_X_m,
    L_Stick_X_p,
    L_Stick_Y_m,
    L_Stick_Y_p,
    R_Stick,
    R_Stick_X_m,
    R_Stick_X_p,
    R_Stick_Y_m,
    R_Stick_Y_p,
    Back,
    Start,
    A,
    B,
    Y,
    X,
    Left,
    Right,
    Up,
    Down,
    Count,
  };
  static constexpr int kCount = static_cast<int>(But::Count);
  static constexpr float deadZone = 0.24f;
  /// The mouse takes over from the pad once it has moved this far (pixels).
  static constexpr float kMouseTakesOverPixels = 10;

  /// One logical button, and the raw axis or button behind it.
  struct XBox2Engine {
    int index = 0;
    bool isAxis = false;
    bool isMinus = false;
    Key fromKeyCode = Key::None;
    float value = 0;              ///< 0..1.
    uint32_t pressedInFrame = 0;  ///< The capture in which it went down; 0 while up.
    bool wasUp = false;
    bool pressedInMenu = false;  ///< Went down while the menu was open, and plays no game button until let go.

    /// "+3" and "-3" are the halves of axis 3, and "3" is button 3; anything else maps nothing.
    void UpMapping(std::string_view text, const JoyStick& joy);
    void Capture(const JoyStick& joy);
  };

  static inline std::vector<std::unique_ptr<JoyStick>> instances;
  static inline float lastCheckJoySticks = 0;  ///< Wall-clock ms.

  const std::string name;
  const int _joyIndex;  ///< The pad's slot; -1 when it is not attached.

  explicit JoyStick(std::string_view pad_name);

  /// Polls every pad; once a frame.
  static void CaptureAll();
  static void CheckAttachedJoySticks();
  static JoyStick* GetByName(std::string_view name, bool createIfNotExits);
  /// The last input came from a pad.
  static bool lastJoy() { return last_joy_; }
  static void SetLastJoy(bool from_pad);
  /// The pointer's position jumps when the cursor is locked or freed, which is no sign that the mouse is in use.
  static void PointerJumped();

  static float GetValue(InputBut::But but, const JoyStick* joy = nullptr);
  static float GetValue(But x, const JoyStick* joy = nullptr);
  static bool GetKey(But x, const JoyStick* joy = nullptr);
  static bool GetKeyDown(But x, const JoyStick* joy = nullptr);
  static bool GetKeyUp(But x, const JoyStick* joy = nullptr);
  /// A raw axis without its dead zone.
  static float AxisVal(int index, const JoyStick& joy);

  /// For developers, from a `GuiPass`: each pad's deflected axes and held buttons.
  static void DrawDiagnostics();

  /// Binds a game button to a logical button.
  void MapButton(InputBut::But but, But setFrom);
  /// Reads this pad's mapping again.
  void UpMapping();
  void Capture();

 private:
  const XBox2Engine& Button(But x) const { return buttons.at(static_cast<size_t>(x)); }

  static inline bool last_joy_ = false;
  static inline Vec2 setJoyMousePos;  ///< Where the mouse was when `lastJoy` changed.

  uint32_t paturedCount = 1;  ///< Captures so far.
  std::array<XBox2Engine, kCount> buttons;
  std::array<But, InputBut::kCount> input_but = {};
};

}  // namespace kestro
