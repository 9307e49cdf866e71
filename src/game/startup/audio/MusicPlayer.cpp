/*
 * Each frame either keeps a track playing, with its volume following the position in the clip, or
 * fades the current one out and stops it. CheckNeedMusic sets the shared flag that chooses between
 * the two.
 */
#include "game/startup/audio/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/missions/MissionBase.h"

namespace kestro {
namespace {

constexpr float kFadeSeconds = 3;
constexpr float kFadeOutPerFrame = 0.005f;

}  // namespace

void MusicPlayer::CheckNeedMusic() { isNeedMusic = static_cast<bool>(MissionBase::me); }

void MusicPlayer::WhenCreated() {
  mAudio = Object().Get<AudioSource>();
  CheckNeedMusic();
}

void MusicPlayer::FrameStep() {
  if (isNeedMusic) {
    if (!mAudio->IsPlaying()) Play();
    if (!mAudio->clip) return;
    const float time = mAudio->Time();
    // Fades in and out over three seconds: 1.5 s after the start, or 1.5 s before the end, gives
    // 0.5.
    mAudio->SetVolume((time < kFadeSeconds ? time : mAudio->clip->Length() - time) / kFadeSeconds);
  } else if (mAudio->IsPlaying()) {
    // The step is per frame, so from full volume it takes 200 frames, whatever the frame rate.
    mAudio->SetVolume(mAudio->Volume() - kFadeOutPerFrame);
    if (mAudio->Volume() <= 0) mAudio->Stop();
  }
}

void MusicPlayer::Play() {
  const int count = static_cast<int>(musicsList.size());
  std::vector<int> others;
  for (int i = 0; i < count; ++i) {
    if (i != curIndex && musicsList[i]) others.push_back(i);
  }
  if (!others.empty()) curIndex = others[Random::Shared().RangeInt(0, static_cast<int>(others.size()))];
  // An empty list ends here, before it is indexed.
  if (curIndex >= count) return;
  mAudio->Stop();
  mAudio->clip = musicsList[curIndex];
  mAudio->Play();
}

}  // namespace kestro
