/*
 * Checks how the current weather changes when presets arrive late, when time passes and when a
 * name is asked for. The fixture makes a loader with three bundles, and Deliver gives one of them
 * its asset and then answers those who wait, so a test decides when each arrives. Main is
 * delivered in the set-up and is the weather at the start.
 */
#include "engine/render/Light.h"
#include "game/core/time/nTime.h"
#include "game/world/distance/DistanceView.h"
#include "game/world/environment/DayNight.h"
#include "game/world/environment/Weather.h"
#include "game/world/environment/WeatherManager.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/packages/DownloadAssetBundle.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

/// Three presets in bundles that arrive when the test says so.
class Presets : public SceneTest {
 protected:
  void SetUp() override {
    nTime::GameThisFrame = 0;
    GroundLoader::isAllLoaded = true;
    DownloadAssetBundle& loader = SceneObject::CreateTemplate("Loader").Add<DownloadAssetBundle>();
    DownloadAssetBundle::me = loader;
    DownloadAssetBundle::useDirectLinksAndLinksLoaded = false;  // As a live loader's creation does.
    for (const char* name : {"Day", "Main", "Night"}) {
      Bundle& bundle = *(bundles[name] = loader.GetBundleByGUID(name, false));
      bundle.fname = Format("Weather/{}.bundle", name);
      loader.renderSettings.push_back(&bundle);
    }
    manager = SceneObject::Create("Weather").Add<WeatherManager>();
    RunFrames();
    Deliver("Main");
  }
  void Deliver(const std::string& name) {
    SceneObject& preset = SceneObject::CreateTemplate(name);
    preset.Add<Light>(LightType::kSun);
    preset.Add<Weather>().IsNight = name == "Night";
    bundles[name]->mainAsset = preset;
    // The asset must be set first, as this answers those waiting for it.
    bundles[name]->AnswerRequests();
  }
  static std::string Suns() {
    std::string names;
    for (const Light* light : Light::Running()) names += light->Name();
    return names;
  }

  std::map<std::string, Bundle*> bundles;
  Ref<WeatherManager> manager;
};

TEST_F(Presets, TheOldSunShinesUntilTheChosenOneArrivesAndALateOneStaysDark) {
  GroundLoader::isAllLoaded = false;
  manager->MakeCurrentByName("Night");
  RunFrames();
  EXPECT_TRUE(bundles["Night"]->loadDelegates.empty()) << "the ground comes first";
  GroundLoader::isAllLoaded = true;
  RunFrames(2);
  manager->MakeCurrentByName("Night");
  // Asking twice for the same preset leaves one request.
  EXPECT_EQ(bundles["Night"]->loadDelegates.size(), 1u);

  manager->MakeCurrentByName("Day");
  Deliver("Night");
  // Night is no longer the chosen one when it arrives, so the old sun stays until Day is there.
  EXPECT_EQ(Suns(), "Main(Clone)");
  Deliver("Day");
  EXPECT_EQ(Suns(), "Day(Clone)");
  EXPECT_EQ(render::GetEnvironment().sun, Weather::lastSetCur->ourLight);
}

TEST_F(Presets, TheyFollowEachOtherEveryNineMinutesOrAfterSixOnRequest) {
  const auto at_minute = [&](float minute) {
    nTime::GameThisFrame = minute * 60'000;
    manager->UpdateSwitchByTime();
    return manager->cur->name;
  };
  EXPECT_EQ(at_minute(8.9f), "Main");
  EXPECT_EQ(at_minute(9.1f), "Night");
  EXPECT_EQ(at_minute(15), "Night");
  // At minute 15 Night has lasted at most 5.9 minutes, under the six that a request needs, so this
  // one changes nothing. The next comes after 6.1.
  WeatherManager::RandomIfNeed();
  EXPECT_EQ(at_minute(15.2f), "Night");
  WeatherManager::RandomIfNeed();
  // No preset has this name, so the order must go on undisturbed from the list's last, Night, to
  // its first, Day.
  manager->MakeCurrentByName("Blizzard");
  EXPECT_EQ(at_minute(24), "Day");
}

TEST_F(Presets, NightLightsAreAllowedOnlyAtNight) {
  SceneObject& lamp = SceneObject::CreateTemplate("Lamp");
  lamp.Add<DayNight>().nightLight = lamp.Add<DistanceView>();
  const Ref<DistanceView> light = lamp.Clone()->Get<DistanceView>();
  EXPECT_FALSE(light->canEnabled());
  manager->MakeCurrentByName("Night");
  // A choice takes effect when its preset has arrived; Main below needs no delivery, having had it
  // in the set-up.
  Deliver("Night");
  EXPECT_TRUE(light->canEnabled());
  manager->MakeCurrentByName("Main");
  EXPECT_FALSE(light->canEnabled());
}

}  // namespace
}  // namespace kestro
