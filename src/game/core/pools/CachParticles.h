#pragma once

#include <deque>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace kestro {

class AudioInfo;
class AudioSource;
class FlipBook;
class LightCurve;
class ParticleSystem;

/// Plays one-shot effects of particles, flip books, a sound and a light, and reuses each copy when it has finished.
class CachParticles : public Component {
 public:
  /// One copy. An item stays where it is for as long as the pool lives, so a pointer to it may be kept.
  struct Item {
    std::vector<Ref<ParticleSystem>> systesm;
    std::vector<Ref<FlipBook>> uv_animators;
    Ref<const SceneObject> fromObject;  ///< The template.
    Ref<SceneObject> obj;               ///< The copy.
    Ref<AudioSource> sound;
    float baseVolume = 0;  ///< The sound's volume in the template.
    float basePitch = 1;
    Ref<AudioInfo> audioInfo;
    Ref<LightCurve> lightCurve;
    uint32_t playInFrameID = 0;  ///< It counts as playing up to this frame.
    bool isBusy = false;         ///< Set by a holder that keeps it for continuous use.

    Item(const SceneObject& from, SceneObject& pool);
    bool CanReUse() const;
    void PlayAll(Vec3 pos, Quat rot);
  };

  /// An idle copy of `of`, or a new one.
  static Item& Get(const SceneObject& of) { return me().Take(of); }
  /// Nothing is played on a server, or without a template.
  static void PlayAll(Vec3 pos, Quat rot, const SceneObject* go);
  static void PlayAll(const SceneObject& transform1, const SceneObject* go);

  /// Created under the root object on first use.
  static CachParticles& me();
  Item& Take(const SceneObject& of);

  Transient<std::deque<Item>> items;
};

/// A second pool of the same kind, for sounds.
class CachSounds : public CachParticles {
 public:
  static Item& Get(const SceneObject& of) { return me().Take(of); }
  static void PlayAll(Vec3 pos, Quat rot, const SceneObject* go);
  static void PlayAll(const SceneObject& transform1, const SceneObject* go);

  static CachSounds& me();
};

}  // namespace kestro
