#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace kestro {

class LensFlare;
class Light;
class ParticleSystem;

/// Fades one effect out over the last quarter of its range from the camera. A server never runs it.
class DistanceView : public Component {
 public:
  float dist = 30;       ///< The range at a level-of-detail bias of 2 (m).
  float distUse = 0;     ///< The range now (m).
  float distMin = 0;     ///< Full strength nearer than this (m).
  float distMinMax = 0;  ///< The length of the fade (m).

  /// The owner's permission: without it the effect is off at any distance.
  bool canEnabled() const { return _canEnabled; }
  void SetCanEnabled(bool allowed) { _canEnabled = allowed; }
  /// Fits the range to the level-of-detail bias.
  virtual void UpLoadBias();
  /// Wakes a view that put itself to sleep on the forward path.
  void ActualRenderPathChange();

  void WhenCreated() override;

 protected:
  /// 0..1, or nothing while the effect is to be off.
  std::optional<float> Strength() const;

 private:
  bool _canEnabled = true;
};

/// Fades the light of its object. On the forward path the light is off.
class DistanceViewLight : public DistanceView {
 public:
  Ref<Light> useLight;
  float intensity = 1;  ///< At full strength; taken from the light in the first frame.

  void WhenStarted() override;
  void FrameStep() override;
  void WhenDestroyed() override;
};

/// Fades the stand-in light of its object, which shines only on the forward path, for a light that is off there.
class DistanceViewStandIn : public DistanceView {
 public:
  Ref<Light> useLight;
  float intensity = 1;  ///< At full strength; taken from the light in the first frame.

  /// Also tells the shaders, as "_LampReach", how far lamps light by their own lights on either path, so that the
  /// pools which stand in for them beyond take over there. Every lamp has the same range.
  void UpLoadBias() override;
  void WhenStarted() override;
  void FrameStep() override;
};

/// Fades the lens flare of its object.
class DistanceViewFlare : public DistanceView {
 public:
  Ref<LensFlare> flare;
  float brightness = 1;  ///< At full strength; taken from the flare.

  void WhenCreated() override;
  void FrameStep() override;
};

/// Stops the emitters on and below its object when out of range. Particles in the air live on.
class DistanceViewParticles : public DistanceView {
 public:
  std::vector<Ref<ParticleSystem>> partiles;
  bool isEnabled = true;  ///< What the emitters were last set to.

  void SetEnable(bool enable);

  void WhenCreated() override;
  void FrameStep() override { SetEnable(Strength().has_value()); }
};

}  // namespace kestro
