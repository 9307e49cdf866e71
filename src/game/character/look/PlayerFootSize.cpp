/*
 * When enabled, gives the character above it a foot height in metres.
 */
#include "game/character/look/PlayerFootSize.h"

#include "game/character/PlayerControl.h"
#include "game/character/PlayerPhysics.h"

namespace kestro {

void PlayerFootSize::WhenEnabled() {
  constexpr float kClearance = 0.03f;
  if (const Ref<PlayerControl> player = Object().GetAbove<PlayerControl>()) {
    // A 2 cm sole gives 0.02 + 0.03 = 0.05.
    player->physics->cur_foots_size_y = sizeSm / 100 + kClearance;
  }
}

}  // namespace kestro
