/*
 * Creates the shared generator while the program's static objects are set up.
 */
#include "game/core/math/mRandom.h"

#include <chrono>

namespace kestro::mRandom {
namespace {

uint32_t CalendarSeed() {
  using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The low 32 bits of these 100 ns ticks wrap after about 429 seconds.
  return static_cast<uint32_t>(std::chrono::duration_cast<Tick>(now).count());
}

}  // namespace

Random rd(CalendarSeed());

}  // namespace kestro::mRandom
