#include "content/templates/environment/WeatherPresets.h"

#include "content/templates/world/Streaming.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/Templates.h"
#include "game/world/environment/Weather.h"

namespace kestro {
namespace {

/// Colours are 0xRRGGBB.
struct Look {
  std::string_view name;
  bool night = false;  ///< Lamps, headlamps and windows are lit.
  float stars = 0;
  struct {
    float height, heading;  ///< Degrees above the horizon, and of the way that it shines.
    uint32_t color;
    float intensity, size;
    float shadow = 1;  ///< How dark its shadows are, from 0 to 1.
  } sun;
  struct {
    uint32_t sky, equator, ground;
    float intensity;
  } ambient;
  struct {
    uint32_t zenith, horizon, cloud, cloud_shade;
    float cloud_cover;
  } sky;
  struct {
    uint32_t color;
    float density;
  } fog;
  uint32_t map_tint = 0xffffff;
};

/// In the order of the game's day, which starts in the afternoon.
constexpr Look kLooks[] = {
    {.name = "Main",
     .sun = {29, 71, 0xffd9a2, 1.12f, 2.6f},
     .ambient = {0xa9b6dc, 0xaeaec2, 0x968474, 1},
     .sky = {0x3470c6, 0xbcd6e6, 0xfff0d6, 0xb7b2c8, 0.42f},
     .fog = {0xeee0cb, 0.00042f}},
    // The sun on the horizon, and the lamps coming on.
    {.name = "Dusk",
     .night = true,
     .stars = 0.2f,
     .sun = {7, 112, 0xffbe8c, 0.8f, 3.2f},
     .ambient = {0x8d8fc4, 0xb89aa2, 0x7a6660, 0.78f},
     .sky = {0x3a4c8c, 0xf7a871, 0xffc9a0, 0x8a6f92, 0.4f},
     .fog = {0xe0ab8e, 0.00048f},
     .map_tint = 0xe0c8c0},
    {.name = "Night",
     .night = true,
     .stars = 1,
     .sun = {36, -70, 0xa0b8ff, 0.08f, 3.4f, 0.6f},
     .ambient = {0x7f92cc, 0x8a8cb4, 0x8c7a70, 0.18f},
     .sky = {0x070d24, 0x22315a, 0x3c4766, 0x1b2138, 0.3f},
     .fog = {0x30345a, 0.00045f},
     .map_tint = 0x8f9cc4},
    // A grey day: a low sheet of cloud, soft light from all round, faint shadows and a thicker haze.
    {.name = "Overcast",
     .sun = {48, 20, 0xe8ecf2, 0.42f, 2.2f, 0.35f},
     .ambient = {0xc2cad6, 0xb9bec6, 0x8f8d88, 1.12f},
     .sky = {0x7d8ba0, 0xc9cfd7, 0xe4e7ec, 0x8d95a4, 1.25f},
     .fog = {0xc3c8cf, 0.0009f},
     .map_tint = 0xd8dce2},
    {.name = "Day",
     .sun = {60, -35, 0xfff6e4, 0.86f, 2.2f},
     .ambient = {0xaabbdb, 0xb4bbc9, 0x948d82, 1},
     .sky = {0x2a6fdb, 0xa3cff5, 0xffffff, 0xb4c3da, 0.3f},
     .fog = {0xc6def2, 0.0004f}},
};

std::shared_ptr<Material> SkyOf(const Look& look) {
  const std::shared_ptr<Material> sky = Material::Create("Sky");
  sky->SetColor("_Zenith", Color::Hex(look.sky.zenith));
  sky->SetColor("_Horizon", Color::Hex(look.sky.horizon));
  sky->SetColor("_CloudColor", Color::Hex(look.sky.cloud));
  sky->SetColor("_CloudShade", Color::Hex(look.sky.cloud_shade));
  sky->SetFloat("_CloudCover", look.sky.cloud_cover);
  sky->SetFloat("_SunSize", look.sun.size);
  sky->SetFloat("_Stars", look.stars);
  return sky;
}

void BuildPreset(SceneObject& root, const Look& look) {
  root.SetLocalRotation(Quat::FromEuler(look.sun.height, look.sun.heading, 0));
  Light& sun = root.Add<Light>(LightType::kSun);
  sun.color = Color::Hex(look.sun.color);
  sun.intensity = look.sun.intensity;
  sun.shadow_strength = look.sun.shadow;
  if (!look.night) sun.flare = Flare::Sun();

  Weather& weather = root.Add<Weather>();
  weather.IsNight = look.night;
  weather.miniMapColor = Color::Hex(look.map_tint);
  weather.ambientSkyColor = Color::Hex(look.ambient.sky);
  weather.ambientEquatorColor = Color::Hex(look.ambient.equator);
  weather.ambientGroundColor = Color::Hex(look.ambient.ground);
  weather.ambientIntensity = look.ambient.intensity;
  weather.fogColor = Color::Hex(look.fog.color);
  weather.fogDensity = look.fog.density;
  weather.skybox = SkyOf(look);
  weather.postProcces = std::make_shared<PostProfile>();
  // Lamps and windows glow at night, though they are no brighter than a sunlit wall.
  if (look.night) weather.postProcces->bloom_threshold = 0.6f;
}

}  // namespace

std::vector<std::string> WeatherPaths() {
  std::vector<std::string> paths;
  for (const Look& look : kLooks) paths.push_back(Format("{}{}", kRenderSettingsFolder, look.name));
  return paths;
}

void RegisterWeather() {
  for (size_t i = 0; i < std::size(kLooks); ++i) {
    templates::Register(WeatherPaths()[i], [&look = kLooks[i]](SceneObject& root) { BuildPreset(root, look); });
  }
}

}  // namespace kestro
