#pragma once

#include "content/bake/city/Places.h"

namespace kestro {

class GameDriver;
class PlayerControl;

/// Gets a booted game past its loading screen and menu, and gives the player, who stands at home.
PlayerControl& StartPlaying(GameDriver& game);
/// Takes the player to a place, looking its way, and waits until the world there has loaded.
void TravelTo(GameDriver& game, const places::Place& place);
/// At the kerb beside a spot in a lane, out of everybody's way, facing the same way.
places::Place KerbBeside(const places::Place& lane);

}  // namespace kestro
