#pragma once

#include <cstdint>
#include <map>

union SDL_Event;

namespace kestro {

/// Carries the operating system's events to `input::feed` and `process::`, and looks after the pads.
class SystemEvents {
 public:
  enum class Pads { kAll, kVirtualOnly };

  explicit SystemEvents(Pads pads);
  SystemEvents(const SystemEvents&) = delete;
  SystemEvents& operator=(const SystemEvents&) = delete;
  ~SystemEvents();

  void Poll();

 private:
  void HandlePad(const SDL_Event& event);
  void OpenPad(int device_index);
  void ClosePad(int32_t instance);

  Pads pads_;
  std::map<int32_t, int> slots_;       ///< By the library's number for an open pad.
  std::map<int32_t, unsigned> dpads_;  ///< Its d-pad's held buttons, as bits by the library's button numbers.
};

}  // namespace kestro
