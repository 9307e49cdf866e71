#pragma once

#include "content/bake/toolkit/Sound.h"

namespace kestro::bake {

/// Plays one note, held for `seconds`; it may ring on after that.
using Instrument = Sound (*)(float hz, float seconds);

Sound Strings(float hz, float seconds);
Sound ElectricPiano(float hz, float seconds);
Sound Marimba(float hz, float seconds);
Sound Pluck(float hz, float seconds);
Sound SoftLead(float hz, float seconds);
Sound Bass(float hz, float seconds);

Sound KickDrum();
Sound SnareDrum();
Sound HiHat(float half_life);

}  // namespace kestro::bake
