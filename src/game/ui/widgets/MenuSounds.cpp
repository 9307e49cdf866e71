/*
 * Plays a sound by swapping the clip on one shared audio source, that of the component created
 * last.
 */
#include "game/ui/widgets/MenuSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

void MenuSounds::Play(Kind kind) {
  if (!me_) return;
  AudioSource& source = *me_->Object().Get<AudioSource>();
  source.clip = me_->clips[static_cast<size_t>(kind)];
  source.Play();
}

}  // namespace kestro
