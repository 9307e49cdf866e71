#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class AudioClip;
class AudioSource;

/// Plays random tracks on its object's `AudioSource` while a mission or a race is on.
class MusicPlayer : public Component {
 public:
  static inline bool isNeedMusic = false;

  std::vector<std::shared_ptr<AudioClip>> musicsList;  ///< Empty entries are skipped.
  int curIndex = 0;                                    ///< The track played last.

  /// Call it when a mission or a race starts or ends.
  static void CheckNeedMusic();
  /// Starts another track, or the same one when it is the only one.
  void Play();

  void WhenCreated() override;
  void FrameStep() override;

 private:
  Ref<AudioSource> mAudio;
};

}  // namespace kestro
