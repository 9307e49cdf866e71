#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

#include "engine/audio/Audio.h"

namespace kestro {

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
  // A pile-up can add up to more than full scale: the limiter turns it down for that moment rather than clip.
  constexpr ALCint kLimited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Adopt(alcOpenDevice(nullptr), kLimited);
}

/// Without the limiter, so that what goes past full scale can be measured.
std::unique_ptr<SoundDevice> SoundDevice::OpenOffline() {
  // clang-format off
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                ALC_FREQUENCY, audio::kOfflineSampleRate, 0};
  // clang-format on
  return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

std::unique_ptr<SoundDevice> SoundDevice::Adopt(void* device, const int* attributes) {
  if (!device) return nullptr;
  auto opened = std::make_unique<SoundDevice>();
  opened->device_ = device;
  ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
  if (!context) return nullptr;
  opened->context_ = context;
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);  // The mixer weighs distance itself, since it has to rank the sources by it.
  alGenSources(kVoiceCount, opened->voices_.data());
  opened->spare_sources_.resize(kFadeCount);
  alGenSources(kFadeCount, opened->spare_sources_.data());
  return opened;
}

SoundDevice::~SoundDevice() {
  if (context_) {
    for (Fade& fade : fades_) spare_sources_.push_back(fade.source);
    alDeleteSources(kVoiceCount, voices_.data());
    alDeleteSources(static_cast<ALsizei>(spare_sources_.size()), spare_sources_.data());
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void SoundDevice::Start(int voice, const std::shared_ptr<AudioClip>& clip, double time) {
  alSourceStop(voices_[voice]);
  alSourcei(voices_[voice], AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  clips_[voice] = clip;
  alSourcef(voices_[voice], AL_SEC_OFFSET, static_cast<float>(time));
  alSourcePlay(voices_[voice]);
}

void SoundDevice::Stop(int voice) {
  // The library eases every change of gain over its next stretch of sound, but ends a stopped source at once. So the
  // voice hands its source to a fade, which turns it down to nothing and stops it once the turning down has surely
  // been mixed, and takes a spare source for itself.
  constexpr float kFadeSeconds = 0.06f;  // Some periods of the library's mixing.
  ALint state = AL_STOPPED;
  alGetSourcei(voices_[voice], AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING && !spare_sources_.empty()) {
    alSourcef(voices_[voice], AL_GAIN, 0);
    fades_.push_back({voices_[voice], std::move(clips_[voice]), kFadeSeconds});
    voices_[voice] = spare_sources_.back();
    spare_sources_.pop_back();
    return;
  }
  alSourceStop(voices_[voice]);
  alSourcei(voices_[voice], AL_BUFFER, AL_NONE);
  clips_[voice] = nullptr;
}

void SoundDevice::EndFades(float seconds) {
  std::erase_if(fades_, [&](Fade& fade) {
    if (std::exchange(fade.begun, true)) fade.seconds_left -= seconds;
    if (fade.seconds_left > 0) return false;
    alSourceStop(fade.source);
    alSourcei(fade.source, AL_BUFFER, AL_NONE);
    spare_sources_.push_back(fade.source);
    return true;
  });
}

void SoundDevice::Adjust(int voice, const Hearing& hearing) {
  alSourcef(voices_[voice], AL_GAIN, hearing.gain);
  alSourcef(voices_[voice], AL_PITCH, hearing.pitch);
  alSourcei(voices_[voice], AL_LOOPING, hearing.loop);
  // The library's listener stays at the origin, and looks along -z. A point beside it would be silent in the far ear,
  // and a car that drives past would leap from one ear to the other: at a unit's distance, a body as wide leaves the
  // far ear about a third of the near one, as a head does, and turns the sound smoothly from side to side. What is
  // heard alike everywhere comes from straight ahead.
  constexpr float kWidth = 1;
  const Vec3 direction = hearing.direction == Vec3::kZero ? Vec3::kForward : hearing.direction;
  alSource3f(voices_[voice], AL_POSITION, direction.x, direction.y, -direction.z);
  alSourcef(voices_[voice], AL_SOURCE_RADIUS, kWidth);
}

std::optional<double> SoundDevice::Time(int voice) const {
  ALfloat time = 0;
  ALint state = AL_STOPPED;
  alGetSourcef(voices_[voice], AL_SEC_OFFSET, &time);
  alGetSourcei(voices_[voice], AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) return std::nullopt;
  return time;
}

void SoundDevice::ReleaseUnused(float seconds) {
  EndFades(seconds);
  std::erase_if(buffers_, [](const auto& entry) {
    const Buffer& buffer = entry.second;
    if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.name);
    return buffer.clip.expired();
  });
}

void SoundDevice::MixOffline(std::span<float> samples) {
  alcRenderSamplesSOFT(static_cast<ALCdevice*>(device_), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

unsigned SoundDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
  Buffer& buffer = buffers_[clip.get()];
  if (buffer.name != 0) return buffer.name;
  buffer.clip = clip;
  const std::vector<int16_t> samples = clip->Decode();
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, clip->ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(std::span(samples).size_bytes()), clip->SampleRate());
  return buffer.name;
}

}  // namespace kestro
