#pragma once

#include <deque>

#include "game/actors/input/JoyStick.h"
#include "game/core/saving/SaveLoad.h"

namespace kestro {

/// Which raw axis or button stands for each logical button, by pad name. Stored as "JoyMapping".
class JoySticks_Mapping {
 public:
  struct Joy : SaveLoad {
    std::string name;
    bool isNowAttached = false;
    std::array<std::string, JoyStick::kCount + 1> mapped;  ///< By `JoyStick::But`.

    /// With the defaults for that name.
    explicit Joy(std::string_view pad_name);
    void SaveLoad_(XmlElement& el, bool isSave) override;
  };

  std::deque<Joy> joySticks;

  /// Reads the stored mappings, and adds defaults for the attached pads that have none.
  JoySticks_Mapping();
  static JoySticks_Mapping& me();
  /// The default mapping text on this platform.
  static std::string_view XBoxDef(std::string_view joyName, JoyStick::But b);

  Joy* GetJoy(std::string_view name);
  Joy& GetOrAddJoy(std::string_view name);
  void Set(std::string_view joyName, JoyStick::But xBut, std::string_view value);
  void Save();
};

}  // namespace kestro
