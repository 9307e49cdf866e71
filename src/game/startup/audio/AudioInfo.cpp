/*
 * Sets a random volume and pitch; with useAsMul, 0.5 drawn for a source at 0.8 gives 0.4.
 */
#include "game/startup/audio/AudioInfo.h"

#include "engine/audio/AudioSource.h"
#include "game/core/math/mRandom.h"

namespace kestro {

void AudioInfo::Apply(AudioSource& sorce) const {
  sorce.SetVolume(mRandom::Range(MinVolume, MaxVolume) * (useAsMul ? sorce.Volume() : 1));
  sorce.SetPitch(mRandom::Range(MinPitch, MaxPitch) * (useAsMul ? sorce.Pitch() : 1));
}

}  // namespace kestro
