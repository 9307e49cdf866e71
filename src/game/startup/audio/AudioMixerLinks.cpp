/*
 * Turns percentages into decibels and sets them on the three mixer groups.
 */
#include "game/startup/audio/AudioMixerLinks.h"

#include "engine/math/Scalar.h"
#include "game/startup/services/Ads.h"
#include "game/ui/menus/MenuEsc.h"

namespace kestro {

void AudioMixerLinks::UpVolume(bool enableIt, float setTotal, float setEffects, float setMusic) const {
  const bool covered = MenuEsc::me || Ads::nowVisible;
  audio::SetGroupDecibels(master, Db(enableIt ? setTotal / 100 : 0));
  audio::SetGroupDecibels(effects, Db(covered ? 0 : setEffects / 100));
  audio::SetGroupDecibels(music, Db(covered ? 0 : setMusic / 100));
}

// Level 1 gives 0 dB and level 0 gives kSilentDecibels. The fifth root bends the curve: 0.5 gives
// about 13% of the silent value.
float AudioMixerLinks::Db(float v) { return (1 - std::pow(Clamp01(v), 0.2f)) * audio::kSilentDecibels; }

}  // namespace kestro
