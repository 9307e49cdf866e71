#pragma once

#include <memory>
#include <vector>

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"

namespace kestro {

struct Flare;
struct PostProfile;

/// One look of sky and light. Its object also holds its sun.
class Weather : public Component {
 public:
  /// The ambient light is three colours by the way that a surface faces, or `ambientLight` all round.
  enum class AmbientMode { kGradient, kFlat };

  /// The sky's property that blends its horizon into the fog.
  static constexpr std::string_view _AlphaToUserRealFog = "_AlphaToUserRealFog";

  static inline Ref<Weather> lastSetCur;
  static inline std::vector<Ref<Weather>> instances;

  bool IsNight = false;
  std::shared_ptr<PostProfile> postProcces;  ///< Without one the camera keeps its own.
  Color miniMapColor = Color::kWhite;

  AmbientMode ambientMode = AmbientMode::kGradient;
  Color ambientSkyColor, ambientEquatorColor, ambientGroundColor;
  Color ambientLight;
  float ambientIntensity = 1;
  float reflectionIntensity = 1;
  float flareStrength = 1;
  float haloStrength = 1;

  FogMode fogMode = FogMode::kExponential;
  Color fogColor;
  float fogDensity = 0;        ///< (1/m)
  float fogStartDistance = 0;  ///< Of linear fog (m).
  float fogEndDistance = 0;    ///< Of linear fog (m).

  std::shared_ptr<Material> skybox;
  Transient<std::shared_ptr<Material>> skybox_game;  ///< The copy that is drawn and faded.
  Ref<Light> ourLight;
  std::shared_ptr<const Flare> lightFlare;  ///< The sun's flare, also while that is switched off.

  /// Lights the world with this preset.
  void MakeCurrent();
  void SetFlareEnable(bool on);
  /// Takes its values from the lighting that is in force.
  void FromLighting();

  void WhenCreated() override { Prepare(); }
  void WhenDestroyed() override;

 private:
  /// Once. The manager is created before its children, and may apply one before that is created itself.
  void Prepare();
  void ApplyLighting() const;
  void RefreshViews() const;
  Routine BlendSkyIntoFog();

  Transient<RoutineId> blend_;
};

}  // namespace kestro
