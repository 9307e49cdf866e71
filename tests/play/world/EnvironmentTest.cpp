// What the player sees of the real city.
#include "content/bake/city/Places.h"
#include "content/bake/city/ground/Surfaces.h"
#include "content/bake/city/scenery/Scenery.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/cars/PlayerInCar.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/lights/CarLight.h"
#include "game/world/decals/Decal.h"
#include "game/world/decals/DecalData.h"
#include "game/world/decals/GRendererSystem.h"
#include "game/world/distance/Distance.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/distance/DistanceView.h"
#include "game/world/environment/DayNight.h"
#include "game/world/environment/TreeMatFix.h"
#include "game/world/environment/WeatherManager.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/impostors/ImposterJob.h"
#include "game/world/impostors/ImposterManager.h"
#include "harness/DowntownDrive.h"
#include "harness/PlayTest.h"
#include "harness/Streets.h"

namespace kestro {
namespace {

using Preset = SettingsQuality::Types;
using But = InputBut::But;

float Brightness(Color8 color) { return (color.r + color.g + color.b) / 765.f; }

/// What a car's beams add to the road within a metre of its line, from 4 to 14 m before its nose, seen by the game's
/// camera in two pictures with and without them; and the brightest point with them.
struct BeamsOnTheRoad {
  float gain = 0, brightest = 0;
};
BeamsOnTheRoad BeamsSeen(const Bitmap& lit, const Bitmap& unlit, Vec3 road, Vec3 ahead, Vec3 aside) {
  const Camera& camera = *Cam::me->engineCam;
  BeamsOnTheRoad seen;
  int samples = 0;
  for (float forward = 4; forward <= 14; forward += 0.5f) {
    for (float across = -1; across <= 1; across += 0.25f) {
      const Vec3 at = camera.WorldToViewport(road + ahead * (forward + 2.4f) + aside * across);
      const int x = static_cast<int>(at.x * lit.width), y = static_cast<int>(at.y * lit.height);
      EXPECT_TRUE(x >= 0 && x < lit.width && y >= 0 && y < lit.height);
      if (x < 0 || x >= lit.width || y < 0 || y >= lit.height) continue;
      seen.gain += Brightness(lit.At(x, y)) - Brightness(unlit.At(x, y));
      seen.brightest = Max(seen.brightest, Brightness(lit.At(x, y)));
      ++samples;
    }
  }
  seen.gain /= Max(samples, 1);
  return seen;
}

/// How many pixels are clearly brighter in the first picture.
int BrighterPixels(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) count += Brightness(a.pixels[i]) - Brightness(b.pixels[i]) > 0.06f;
  return count;
}

class CityView : public PlayTest {
 protected:
  /// Good is drawn deferred here, so that between them the two presets show both paths.
  void BootWithPath(Preset preset) {
    BootCity(*this, preset, {.path = preset == Preset::Fastest ? RenderPath::kForward : RenderPath::kDeferred});
  }
  void Start(Preset preset) {
    BootWithPath(preset);
    eye = CamCurrent::CreateCamForLoad(nullptr, {}, {})->Object();
  }
  void Look(Vec3 from, Vec3 at) { eye->SetPose(from, Quat::Looking(at - from)); }
  void GoAndLook(Vec3 from, Vec3 at) {
    Look(from, at);
    WaitForWorld(*this);
  }
  /// The camera's own picture, without the interface.
  Bitmap Picture() {
    DrawFrame();
    RunFrames();
    Camera& camera = *Cam::me->engineCam;
    const auto usual = std::exchange(camera.target, RenderTexture::Create({640, 360}));
    render::DrawCamera(camera);
    return std::exchange(camera.target, usual)->Read();
  }
  void SetWeather(std::string_view name) {
    WeatherManager::me->MakeCurrentByName(name);
    Run(1s);
  }
  struct LitAndUnlit {
    Bitmap lit, unlit;
  };
  /// The camera's picture as it is, left under the name given, and again with the light of `lamps` taken away; the
  /// lamps shine again afterwards.
  LitAndUnlit WithAndWithout(const std::vector<Ref<Light>>& lamps, std::string_view name) {
    LitAndUnlit pictures{Picture(), {}};
    Photograph(name);
    for (const Ref<Light>& lamp : lamps) lamp->intensity = -lamp->intensity;
    pictures.unlit = Picture();
    for (const Ref<Light>& lamp : lamps) lamp->intensity = -lamp->intensity;
    return pictures;
  }
  /// With KESTRO_PICTURES set to a folder, leaves there what the screen shows now.
  void Photograph(std::string_view name) {
    if (const char* const folder = std::getenv("KESTRO_PICTURES")) SavePicture(Format("{}/{}.png", folder, name));
  }
  /// From the pavement downtown, how many more clear steps from pixel to pixel the facades show with the material
  /// value of that name, which is 1, than without it.
  float FacadeSharpening(std::string_view property = "_Crisp") {
    const places::Place kerb = KerbBeside(places::kDowntown);
    const Vec3 ahead = kerb.Rotation() * Vec3::kForward, aside = Cross(Vec3::kUp, ahead);
    const Vec3 from = kerb.position + Vec3::kUp * 1.7f - aside * 2;
    GoAndLook(from, from + aside * 14 + ahead * 9 + Vec3::kUp * 4);
    Photograph("facade_from_the_pavement");
    // Pixels of the upper half, above the passers-by, that differ clearly from the next one along or up.
    const auto sharp_steps = [&] {
      DrawFrame();
      Camera& camera = *Cam::me->engineCam;
      const auto usual = std::exchange(camera.target, RenderTexture::Create({1280, 720}));
      render::DrawCamera(camera);
      const Bitmap picture = std::exchange(camera.target, usual)->Read();
      int steps = 0;
      for (int y = picture.height / 2; y + 1 < picture.height; ++y) {
        for (int x = 0; x + 1 < picture.width; ++x) {
          const float here = Brightness(picture.At(x, y));
          steps += std::abs(here - Brightness(picture.At(x + 1, y))) > 0.08f;
          steps += std::abs(here - Brightness(picture.At(x, y + 1))) > 0.08f;
        }
      }
      return steps;
    };
    const int crisp = sharp_steps();
    std::vector<std::shared_ptr<Material>> facades;
    for (const Ref<MeshRenderer>& renderer : scene::FindAll<MeshRenderer>()) {
      for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
        if (material && material->GetFloat("_Crisp") == 1 && material->GetFloat(property) == 1)
          facades.push_back(material);
      }
    }
    EXPECT_FALSE(facades.empty());
    for (const auto& material : facades) material->SetFloat(property, 0);
    const int blurred = sharp_steps();
    for (const auto& material : facades) material->SetFloat(property, 1);
    return static_cast<float>(crisp) / std::max(blurred, 1);
  }
  template <class T>
  static Ref<T> Best(auto score) {
    return std::ranges::max(scene::FindAll<T>(), {}, [&](const Ref<T>& each) { return score(*each); });
  }

  Ref<SceneObject> eye;
};

TEST_F(CityView, AFarTowerIsAPictureOfItselfUntilTheCameraComesNear) {
  Start(Preset::Fastest);
  GoAndLook({-700, 60, 0}, {100, 60, 0});
  const Ref<Distance> tower = Best<Distance>([](const Distance& d) { return d.lod_0.at(0)->WorldBounds().max.y; });
  const MeshRenderer& body = *tower->lod_0[0];
  const Vec3 centre = body.WorldBounds().Center(), away{-900, 0, 0};
  const auto quad_shown = [&] {
    DistanceManager::WaitForJob();
    return tower->imposter_job->meshIndex >= 0;
  };
  GoAndLook(centre + away, centre);
  ASSERT_TRUE(quad_shown());
  ASSERT_FALSE(body.IsEnabled());

  // A quarter of a circle later the skyline is still the one that the meshes give.
  for (int step = 1; step <= 180; ++step, RunFrames()) Look(centre + Quat::FromEuler(0, step / 2.f, 0) * away, centre);
  Run(3s);
  const Bitmap as_impostors = Picture();
  const float usual_distance = std::exchange(ImposterManager::instance()->minDist, kFloatMax);
  RunFrames(3);
  ASSERT_TRUE(body.IsEnabled());
  const Bitmap as_meshes = Picture();
  tower->lod_0[0]->SetEnabled(false);
  const Bitmap without = Picture();
  int covered = 0, covered_by_impostor = 0;
  const auto differ = [](Color8 a, Color8 b) { return std::abs(a.r - b.r) + std::abs(a.b - b.b) > 20; };
  for (size_t i = 0; i < without.pixels.size(); ++i) {
    if (!differ(as_meshes.pixels[i], without.pixels[i])) continue;
    ++covered;
    covered_by_impostor += differ(as_impostors.pixels[i], without.pixels[i]);
  }
  EXPECT_GT(covered, 100);
  EXPECT_GT(covered_by_impostor, covered * 0.7f);

  ImposterManager::instance()->minDist = usual_distance;
  RunFrames(3);
  bool was_quad = quad_shown();
  ASSERT_TRUE(was_quad);
  while (DistanceBetween(eye->Position(), centre) > 300) {
    Look(MoveTowards(eye->Position(), centre, 3), centre);
    RunFrames();
    // What the job decided in the last frame is on the screen now.
    ASSERT_NE(body.IsEnabled(), std::exchange(was_quad, quad_shown()));
  }
  EXPECT_TRUE(body.IsEnabled());
}

TEST_F(CityView, ACrossingShowsSteadilyOnBothPaths) {
  Start(Preset::Good);
  const Vec3 start = places::kDowntown.position;
  GoAndLook(start + Vec3::kUp * 2, start + Vec3::kRight * 50);
  const Ref<Decal> zebra = Best<Decal>([&](const Decal& decal) {
    return decal.data->Name().starts_with("Zebra") ? -DistanceBetween(decal.Object().Position(), start) : -kFloatMax;
  });
  const Vec3 centre = zebra->Object().Position(), from = centre + zebra->Object().Forward() * 16 + Vec3::kUp * 2;

  for (const bool deferred : {true, false}) {
    SettingsValues::me->render->deffered.Set(deferred);
    GoAndLook(from, centre);
    ASSERT_EQ(Cam::me->engineCam->ActualPath() == RenderPath::kDeferred, deferred);
    std::vector<int> painted;
    for (const float shift : {0.f, 0.03f, 0.07f, 0.12f}) {
      Look(from + zebra->Object().Forward() * shift, centre);
      zebra->SetEnabled(false);
      const Bitmap bare = Picture();
      zebra->SetEnabled(true);
      painted.push_back(BrighterPixels(Picture(), bare));
    }
    EXPECT_GT(std::ranges::min(painted), 400) << deferred;
    EXPECT_GT(std::ranges::min(painted), std::ranges::max(painted) * 0.75f) << deferred;
  }
}

TEST_F(CityView, ASkidMarksTheRoadOnTheDeferredPath) {
  BootWithPath(Preset::Good);
  DowntownDrive drive(*this);
  ASSERT_TRUE(RunUntil([&] { return drive.Steer(), drive.car->linM > 15; }));
  const Vec3 skid_start = drive.car->body_pos;
  InputBut& buttons = *drive.car->GetHandleInput()->buts;
  buttons.SetValExternal(But::Car_Gaz, 0);
  buttons.SetValExternal(But::Car_HandBreak, 1);
  Run(6s);
  eye = CamCurrent::CreateCamForLoad(nullptr, {}, {})->Object();
  GoAndLook(skid_start + Vec3::kUp * 4, skid_start + Vec3::kRight * 6);
  const Bitmap marked = Picture();
  GRendererSystem::cur->SetEnabled(false);
  EXPECT_GT(BrighterPixels(Picture(), marked), 500);
}

TEST_F(CityView, EachWeatherHasItsOwnLightAndNightLightsWindowsAndLamps) {
  BootWithPath(Preset::Good);
  DowntownDrive drive(*this);
  const auto lights_on = [](auto owner) {
    return std::ranges::count_if(Light::Running(), [&](const Light* light) { return owner(light->Object()); });
  };
  const auto street_lamp = [](const SceneObject& object) { return object.Get<DayNight>() != nullptr; };
  const auto headlamp = [](const SceneObject& object) {
    const Ref<CarLight> lamp = object.GetAbove<CarLight>();
    return lamp && !lamp->IsBack;
  };

  Environment last = render::GetEnvironment();
  EXPECT_EQ(WeatherManager::me->cur->name, "Main");
  for (const std::string_view name : {"Day", "Main", "Dusk", "Night", "Overcast"}) {
    SetWeather(name);
    const Environment& now = render::GetEnvironment();
    EXPECT_TRUE(now.sun != last.sun && now.sky != last.sky && now.fog_color != last.fog_color &&
                now.ambient_sky != last.ambient_sky)
        << name;
    const bool dark = name == "Dusk" || name == "Night";
    EXPECT_EQ(lights_on(street_lamp) > 0, dark) << name;
    EXPECT_EQ(lights_on(headlamp) > 0, dark) << name;
    last = now;
  }

  // From afar the windows are those of impostors, which were pictured by day.
  SetWeather("Day");
  eye = CamCurrent::CreateCamForLoad(nullptr, {}, {})->Object();
  GoAndLook({-500, 60, -100}, {100, 60, 0});
  const Bitmap by_day = Picture();
  SetWeather("Night");
  const auto bright_pixels = [](const Bitmap& picture) {
    return std::ranges::count_if(picture.pixels, [](Color8 color) { return Brightness(color) > 0.45f; });
  };
  const auto lit = bright_pixels(Picture());
  EXPECT_GT(lit, 300);
  EXPECT_LT(lit, bright_pixels(by_day) / 50);
}

TEST_F(CityView, TheAfternoonTurnsToDuskAndDuskToNight) {
  Start(Preset::Fastest);
  std::vector<std::string> seen{WeatherManager::me->cur->name};
  for (int change = 0; change < 5; ++change) {
    WeatherManager::DoRandom();
    seen.push_back(WeatherManager::me->cur->name);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Main", "Dusk", "Night", "Overcast", "Day", "Main"}));
}

TEST_F(CityView, FromTheAirAtNightTheStreetsBeyondTheLampsOwnRangeAreLit) {
  Start(Preset::Fastest);
  GoAndLook({-200, 250, -300}, places::kDowntown.position);
  SceneObject& far_lamps = *GroundLoader::me->lod->FindChild(std::string(bake::kLampsFromAfarNode));
  const auto lit_by_them = [&] {
    const Bitmap with = Picture();
    far_lamps.SetActive(false);
    const Bitmap without = Picture();
    far_lamps.SetActive(true);
    return BrighterPixels(with, without);
  };
  EXPECT_EQ(lit_by_them(), 0) << "by day";
  Photograph("downtown_from_the_air_by_day");
  SetWeather("Night");
  EXPECT_GT(lit_by_them(), 1500);
  Photograph("downtown_from_the_air_at_night");
  far_lamps.SetActive(false);
  Photograph("downtown_from_the_air_at_night_with_only_the_lamps_in_range");
}

TEST_F(CityView, FromTheAirEveryBuildingWithinEightHundredMetresIsShown) {
  constexpr Vec3 kEye{-350, 350, -350};
  constexpr float kNear = 800;  // Well beyond a street's sight, and less than any building's own range.
  Start(Preset::Fastest);
  GoAndLook(kEye, places::kDowntown.position);
  DistanceManager::WaitForJob();
  RunFrames(2);
  Photograph("downtown_and_harbour_from_the_air");
  std::vector<Ref<Distance>> shown = scene::FindAll<Distance>();
  std::erase_if(shown, [](const Ref<Distance>& each) {
    const bool drawn = std::ranges::any_of(each->lod_0, &MeshRenderer::IsEnabled);
    return !drawn && !(each->imposter_job && each->imposter_job->meshIndex >= 0);
  });
  int buildings = 0, missing = 0;
  for (const bake::Placement& placed : bake::Scenery::Island().placements) {
    if (placed.type->kind != bake::ObjectType::Kind::kBuilding || DistanceBetween(placed.position, kEye) > kNear) {
      continue;
    }
    ++buildings;
    missing += std::ranges::none_of(shown, [&](const Ref<Distance>& each) {
      return DistanceBetween(each->Object().Position().XZ(), placed.position.XZ()) < 0.5f;
    });
  }
  EXPECT_GT(buildings, 300);
  EXPECT_EQ(missing, 0);
}

TEST_F(CityView, AFarCarLotLiesWhollyOverTheGroundBeneathIt) {
  const Vec3 lot = places::kCarLot.position;
  Start(Preset::Fastest);
  GoAndLook(lot + Vec3{-150, 110, -120}, lot);
  // Each ground renderer's materials, and the same with only the raised layers' ones or none at all.
  struct Slots {
    Ref<MeshRenderer> renderer;
    MeshRenderer::Materials all, raised, none;
  };
  std::vector<Slots> ground;
  for (const Ref<MeshRenderer>& each : scene::FindAll<MeshRenderer>()) {
    const std::string& name = each->Object().Name();
    if (name != "Asphalt" && name != "Paving" && name != "Stone" && name != "Grass" && name != "Sand" && name != "Rock")
      continue;
    Slots& slots = ground.emplace_back(each, each->SharedMaterials());
    for (const auto& material : slots.all) slots.raised.push_back(material->depth_offset != 0 ? material : nullptr);
    slots.none.resize(slots.all.size());
  }
  ASSERT_FALSE(ground.empty());
  const auto draw = [&](auto Slots::*materials) {
    for (Slots& slots : ground) slots.renderer->SetSharedMaterials(slots.*materials);
    return Picture();
  };
  const auto differ = [](Color8 a, Color8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) > 12; };
  // Pixels of the patches are those that their layers change; there nothing beneath may show through.
  const auto shown_through = [&] {
    const Bitmap raised = draw(&Slots::raised), bare = draw(&Slots::none), all = draw(&Slots::all);
    int covered = 0, through = 0;
    for (size_t i = 0; i < all.pixels.size(); ++i) {
      if (!differ(raised.pixels[i], bare.pixels[i])) continue;
      ++covered;
      through += differ(all.pixels[i], raised.pixels[i]);
    }
    EXPECT_GT(covered, 2000);
    return through;
  };
  EXPECT_LT(shown_through(), 40);
  Photograph("car_lot_from_afar");

  // Without the layers' depth offsets the ground beneath flickers through, which shows that the pictures can tell.
  std::map<Material*, float> offsets;
  for (const Slots& slots : ground) {
    for (const auto& material : slots.all) offsets.try_emplace(material.get(), material->depth_offset);
  }
  for (const auto& [material, offset] : offsets) material->depth_offset = 0;
  EXPECT_GT(shown_through(), 400);
  Photograph("car_lot_from_afar_without_depth_offsets");
  for (const auto& [material, offset] : offsets) material->depth_offset = offset;
}

TEST_F(CityView, FromTheAirTheHospitalsPictureShowsItsSigns) {
  const Vec3 cross_on_the_wards{0, 30.1f, 6.6f};  // In the hospital's own frame.
  Start(Preset::Fastest);
  const Ref<Distance> hospital =
      Best<Distance>([](const Distance& each) { return each.Object().Name().starts_with("Hospital") ? 1 : 0; });
  ASSERT_TRUE(hospital->Object().Name().starts_with("Hospital"));
  const Vec3 cross = hospital->Object().PointToWorld(cross_on_the_wards);
  // Far enough for the hospital to be a picture, and near enough for the signs' own range.
  GoAndLook(cross + Vec3{200, 150, 30}, cross);
  DistanceManager::WaitForJob();
  RunFrames(2);
  ASSERT_TRUE(hospital->imposter_job && hospital->imposter_job->meshIndex >= 0);

  // The cross's green, in the square of the picture around it.
  const auto green_round_the_cross = [&] {
    const Bitmap picture = Picture();
    const Vec3 viewport = Cam::me->engineCam->WorldToViewport(cross);  // A picture's rows, too, start at the bottom.
    const int x = viewport.x * picture.width, y = viewport.y * picture.height;
    int green = 0;
    for (int row = Max(0, y - 8); row < Min(picture.height, y + 8); ++row) {
      for (int column = Max(0, x - 8); column < Min(picture.width, x + 8); ++column) {
        const Color8 pixel = picture.At(column, row);
        green += pixel.g > pixel.r + 40 && pixel.g > pixel.b + 20;
      }
    }
    return green;
  };
  const int as_impostor = green_round_the_cross();
  Photograph("hospital_from_the_air");
  const float usual_distance = std::exchange(ImposterManager::instance()->minDist, kFloatMax);
  RunFrames(3);
  ASSERT_TRUE(std::ranges::any_of(hospital->lod_0, &MeshRenderer::IsEnabled));
  const int as_mesh = green_round_the_cross();
  ImposterManager::instance()->minDist = usual_distance;
  EXPECT_GT(as_mesh, 10);
  EXPECT_GT(as_impostor, as_mesh * 0.6f);
}

// The light from below is dim, so a canopy's underside must not be painted much darker again, or it shows as a slab.
TEST_F(CityView, ATreeSeenFromBelowIsNoDarkSlab) {
  Start(Preset::Fastest);
  GoAndLook(places::kDowntown.position + Vec3::kUp * 2, places::kDowntown.position + Vec3{0, 2, 10});
  const Ref<TreeMatFix> tree = Best<TreeMatFix>([](const TreeMatFix& each) {
    const bool broadleaf = each.Object().Name().starts_with("StreetTree");
    return broadleaf ? -DistanceBetween(each.Object().Position(), places::kDowntown.position) : -kFloatMax;
  });
  const Vec3 foot = tree->Object().Position(), eye_at = foot + Vec3{2.5f, 1.6f, 0};
  Look(eye_at, foot + Vec3::kUp * 6);
  const Bitmap picture = Picture();
  Photograph("tree_from_below");
  float sum = 0;
  int leaves = 0;
  for (const Color8 pixel : picture.pixels) {
    if (pixel.g <= pixel.r + 10 || pixel.g <= pixel.b + 10) continue;
    sum += Brightness(pixel);
    ++leaves;
  }
  ASSERT_GT(leaves, std::ssize(picture.pixels) / 4);
  EXPECT_GT(sum / leaves, 0.2f);  // With the old, darker paint they came to 0.18.
}

// Without a graphics card the textures are kept at half size, which a facade a few metres off magnifies two to four
// times. The signs' letters are drawn from their distance whatever these values are, so only the windows, their
// frames and the goods count here: a ratio of 1.39 with the letters among them came to 1.13 without.
TEST_F(CityView, AFacadeSeenFromThePavementKeepsTheEdgesOfItsWindows) {
  Start(Preset::Fastest);
  EXPECT_GT(FacadeSharpening(), 1.08f);
}

TEST_F(CityView, AtNightOnTheDeferredPathAFacadeKeepsTheEdgesOfItsWindows) {
  Start(Preset::Good);
  SetWeather("Night");
  EXPECT_GT(FacadeSharpening(), 1.06f);  // 1.10 when the letters went out of the count.
}

TEST_F(CityView, AtNightTheFramesOfLitPanesAndTheGoodsBehindThemKeepTheirEdges) {
  Start(Preset::Fastest);
  SetWeather("Night");
  EXPECT_GT(FacadeSharpening("_PaneMask"), 1.06f);  // 1.24 when it was written, 1.10 without the letters.
}

TEST_F(CityView, TheConesOfTheStuntYardAreAllShownFromAcrossTheYard) {
  Start(Preset::Fastest);
  const Vec3 middle = places::kStuntYard.position, edge = middle + Vec3{-82, 1.4f, 0};
  GoAndLook(edge, middle);
  DistanceManager::WaitForJob();
  RunFrames(2);
  Photograph("stunt_yard");
  int cones = 0;
  float farthest = 0;
  for (const Ref<Distance>& each : scene::FindAll<Distance>()) {
    if (!each->Object().Name().starts_with("CourseCone")) continue;
    ++cones;
    farthest = Max(farthest, DistanceBetween(each->Object().Position(), edge));
    EXPECT_TRUE(each->lod_0.at(0)->IsEnabled()) << DistanceBetween(each->Object().Position(), edge) << " m away";
  }
  EXPECT_GE(cones, 20);
  EXPECT_GT(farthest, 140);
}

TEST_F(CityView, AtNightTheHeadlampsLightAPoolOnTheRoadWithoutBleachingIt) {
  BootWithPath(Preset::Good);
  const Ref<CarControl> car = DowntownDrive(*this).car;
  SetWeather("Night");
  const Vec3 ahead = car->body_dir, aside = Cross(Vec3::kUp, ahead), road = car->body_pos.WithY(0);
  eye = CamCurrent::CreateCamForLoad(nullptr, {}, {})->Object();
  GoAndLook(road - ahead * 5 - aside * 2 + Vec3::kUp * 8, road + ahead * 9);
  const std::vector<Ref<Light>> beams = car->Object().GetAllBelow<Light>();
  ASSERT_EQ(beams.size(), 2u);
  const auto [lit, unlit] = WithAndWithout(beams, "headlamp_pool");

  const BeamsOnTheRoad seen = BeamsSeen(lit, unlit, road, ahead, aside);
  EXPECT_GT(seen.gain, 0.05f);
  EXPECT_LT(seen.brightest, 0.75f);  // Under the first, harsher beam the lane marking in the pool came to 0.86.
}

/// Each drawing path.
class CityViewOnEachPath : public CityView, public testing::WithParamInterface<Preset> {
 protected:
  /// Boots the city at the preset and seats him in the home car, as a new player's first E does.
  CarControl* InTheHomeCar() {
    BootWithPath(GetParam());
    PlayerControl& player = *InputControl::firstUser->currentPlayer();
    Run(1s);
    Tap(Key::E);
    if (!RunUntil([&] { return player.InCar->carState() == PlayerInCar::CarState::InCar; }, 12s)) return nullptr;
    return player.parent_control->ToCar();
  }
};
INSTANTIATE_TEST_SUITE_P(Paths, CityViewOnEachPath, testing::Values(Preset::Fastest, Preset::Good),
                         [](const auto& preset) { return std::string(EnumName(preset.param)); });

TEST_P(CityViewOnEachPath, AtNightTheEyeBesideALampSeesItsPoolWholeAsLitAsphalt) {
  Start(GetParam());
  const Vec3 kerb = KerbBeside(places::kDowntown).position;
  GoAndLook(kerb + Vec3::kUp * 20, kerb);
  SetWeather("Night");
  const Ref<DayNight> bulb = Best<DayNight>([&](const DayNight& each) {
    const bool placed = each.nightLight && each.Object().IsActiveInScene();
    return placed ? -DistanceBetween(each.Object().Position(), kerb) : -kInfinity;
  });
  ASSERT_TRUE(bulb->nightLight && bulb->Object().IsActiveInScene());
  // Just behind the middle of its pool on the road, looking down into it, so that the middle lies behind the eye.
  const Vec3 middle = bulb->Object().Position().WithY(kerb.y);
  const Vec3 ahead = (middle - bulb->Object().Parent()->Position()).WithY(0).Normalized();
  Look(middle - ahead + Vec3::kUp * 1.7f, middle + ahead * 1.5f);
  // The lowest quarter of the picture, the road nearest to the eye.
  const auto lowest = [](const Bitmap& picture) {
    return Bitmap{picture.width,
                  picture.height / 4,
                  {picture.pixels.begin(), picture.pixels.begin() + std::ssize(picture.pixels) / 4}};
  };
  const Bitmap lit = lowest(Picture());
  Photograph(Format("beside_a_lamp_{}", EnumName(GetParam())));
  bulb->nightLight->SetCanEnabled(false);
  bulb->nightStandIn->SetCanEnabled(false);
  const Bitmap unlit = lowest(Picture());
  EXPECT_GT(BrighterPixels(lit, unlit), 0.95f * lit.width * lit.height);
  float brightness = 0;
  for (const Color8 pixel : lit.pixels) brightness += Brightness(pixel) / lit.pixels.size();
  // Under the pool of added lamplight on top of the lamp's own light, the asphalt came to 0.72, a pale cream.
  EXPECT_LT(brightness, 0.55f);
}

// The home car driven into its drive, nose to the pale pavement.
TEST_P(CityViewOnEachPath, AtNightTheHomeCarsHeadlampsLightThePavingWithoutBleachingIt) {
  CarControl* const seated = InTheHomeCar();
  ASSERT_TRUE(seated);
  CarControl& car = *seated;
  const Vec3 drive{-531.5f, places::kKerbHeight, -201.6f};  // 5 m back from the kerb, facing the street.
  car.body->SetPose(drive + Vec3::kUp * (car.buttomY + 0.05f), Quat::FromEuler(0, 90, 0));
  car.body->SetVelocity({});
  car.UpBodyInfo();
  Run(3s);  // For the camera to come round behind it.
  SetWeather("Night");
  const std::vector<Ref<Light>> beams = car.Object().GetAllBelow<Light>();
  ASSERT_EQ(beams.size(), 2u);
  const auto [lit, unlit] = WithAndWithout(beams, Format("home_car_at_night_{}", EnumName(GetParam())));
  int brightened = 0, white = 0;
  for (size_t i = 0; i < lit.pixels.size(); ++i) {
    if (Brightness(lit.pixels[i]) - Brightness(unlit.pixels[i]) < 0.06f) continue;
    ++brightened;
    white += Brightness(lit.pixels[i]) > 0.85f;
  }
  // Passing cars' lamps move the count by a quarter: a 25th of the picture with two lit cars going by, a 34th with
  // none.
  EXPECT_GT(brightened, std::ssize(lit.pixels) / 40);
  // The pool on the paving came to an oval of near white, a tenth of what the beams lit on either path.
  EXPECT_LT(white, brightened / 50);
}

// Driven onto the park's lawn, the beams light the grass before the car as they light a road.
TEST_P(CityViewOnEachPath, AtNightTheHeadlampsLightTheGrassOfThePark) {
  CarControl* const seated = InTheHomeCar();
  ASSERT_TRUE(seated);
  CarControl& car = *seated;
  // On the lawn across the park's middle path, facing along it.
  car.Align(places::kHome.position + Vec3{140, 0, 40}, Quat::FromEuler(0, 90, 0), 5);
  Run(2s);
  SetWeather("Night");
  WaitForWorld(*this);
  const std::vector<Ref<Light>> beams = car.Object().GetAllBelow<Light>();
  ASSERT_EQ(beams.size(), 2u);
  const auto [lit, unlit] = WithAndWithout(beams, Format("headlamps_on_grass_{}", EnumName(GetParam())));
  EXPECT_GT(BrighterPixels(lit, unlit), std::ssize(lit.pixels) / 50);
}

TEST_F(CityView, AtNightOnTheForwardPathALampLightsTheWallBehindIt) {
  Start(Preset::Fastest);
  const places::Place kerb = KerbBeside(places::kDowntown);
  const Vec3 ahead = kerb.Rotation() * Vec3::kForward, aside = Cross(Vec3::kUp, ahead);
  GoAndLook(kerb.position + Vec3::kUp * 20, kerb.position);
  SetWeather("Night");
  const Ref<DayNight> bulb = Best<DayNight>([&](const DayNight& each) {
    const bool placed = each.nightLight && each.Object().IsActiveInScene();
    return placed ? -DistanceBetween(each.Object().Position(), kerb.position) : -kInfinity;
  });
  // From the far side of the street, the facade behind the lamp and the pavement before it.
  const Vec3 foot = bulb->Object().Position().WithY(kerb.position.y);
  GoAndLook(foot - aside * 12 - ahead * 4 + Vec3::kUp * 1.7f, foot + aside * 4 + Vec3::kUp * 2.5f);
  const Bitmap lit = Picture();
  Photograph("wall_behind_a_lamp");
  const auto switch_lamps = [](bool on) {
    for (const Ref<DayNight>& lamp : DayNight::instances) {
      for (const Ref<DistanceView>& view : {lamp->nightLight, lamp->nightStandIn}) {
        if (view) view->SetCanEnabled(on);
      }
    }
  };
  switch_lamps(false);
  const Bitmap unlit = Picture();
  switch_lamps(true);
  EXPECT_GT(BrighterPixels(lit, unlit), lit.width * lit.height / 8);
}

TEST_F(CityView, AtNightOnTheForwardPathThePlayersHeadlampsLightTheRoadWhateverBeamsAreNearer) {
  BootCity(*this, Preset::Fastest);
  const Ref<CarControl> car = DowntownDrive(*this).car;
  const Vec3 ahead = car->body_dir, aside = Cross(Vec3::kUp, ahead), road = car->body_pos.WithY(0);
  // Two cars coming the other way on either side, beside the street lamps, whose beams lie nearer to the chase camera
  // than his own and light the road before him.
  for (const float side : {-1.f, 1.f}) {
    SceneObject& other = *templates::Require("Actors/Cars/Lexi").Clone();
    other.SetActive(true);
    other.Get<CarControl>()->Align(road + ahead * 22 + aside * (side * 3), Quat::Looking(-ahead), 5);
  }
  SetWeather("Night");
  const std::vector<Ref<Light>> beams = car->Object().GetAllBelow<Light>();
  ASSERT_EQ(beams.size(), 2u);
  const auto [lit, unlit] = WithAndWithout(beams, "own_headlamps_among_others");

  const BeamsOnTheRoad seen = BeamsSeen(lit, unlit, road, ahead, aside);
  // When his beams were left to brighten the finished picture, they added 0.016 where the others' already shone.
  EXPECT_GT(seen.gain, 0.025f);
  // The others' beams, laid over his as if his had lit the asphalt white, turned it cream: 0.88.
  EXPECT_LT(seen.brightest, 0.75f);
}

}  // namespace
}  // namespace kestro
