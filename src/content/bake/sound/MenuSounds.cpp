/*
 * Synthesises the menu's three sounds and hands each to `WriteSound`: a very short struck tick for
 * focus, and pairs of marimba notes for click and back. The tick is normalised well below the
 * pairs.
 */
#include "content/bake/sound/MenuSounds.h"

#include "content/bake/sound/Instruments.h"
#include "content/bake/sound/SoundPaths.h"

namespace kestro::bake {
namespace {

/// Two quick soft notes: rising says "on", falling says "back".
Sound Step(float first_note, float second_note) {
  constexpr float kGap = 0.05f;
  // The second note enters at `kGap`, just as the first one's held time ends.
  return Marimba(NoteHz(first_note), kGap)
      .Decay(0.03f)
      .Mix(Marimba(NoteHz(second_note), kGap).Decay(0.05f), 1, kGap)
      .Reverb(0.3f, 0.15f)
      .Normalize(0.35f);
}

}  // namespace

void BakeMenuSounds(const Output& output) {
  const Sound tick = Sound::Struck(0.07f, {{NoteHz(88), 1, 0.008f}, {NoteHz(100), 0.25f, 0.004f}}).Normalize(0.16f);
  WriteSound(output, sound_paths::kMenuFocus, tick);
  WriteSound(output, sound_paths::kMenuClick, Step(76, 83));
  WriteSound(output, sound_paths::kMenuBack, Step(76, 69));
}

}  // namespace kestro::bake
