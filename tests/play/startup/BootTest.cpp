#include "engine/canvas/UiImage.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/core/physics/hPhysics.h"
#include "game/startup/Loading.h"
#include "game/startup/gate/AlwaysOnline.h"
#include "game/startup/gate/LoopbackMaster.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/world/environment/DayNight.h"
#include "game/world/environment/Weather.h"
#include "game/world/environment/WeatherManager.h"
#include "game/world/ground/GroundLoader.h"
#include "game/world/map/MapProLoader.h"
#include "harness/PlayTest.h"

namespace kestro {
namespace {

using Booting = PlayTest;

TEST_F(Booting, LeadsThroughTheGateAndTheLoadingScreenLiftsOnAFinishedStreet) {
  Boot();
  EXPECT_NE(scene::CurrentName(), "Misc");
  WaitForMenu();
  EXPECT_EQ(scene::CurrentName(), "Misc");
  EXPECT_EQ(AlwaysOnline::buildVersion, 1);
  EXPECT_TRUE(AlwaysOnline::me->isRecive());

  MenuEsc::needSelectWhere = false;
  MenuEsc::me->BackToGame();
  const auto shows_picture = [] { return Loading::me->img->Object().IsActive(); };
  ASSERT_TRUE(RunUntil(shows_picture));
  ASSERT_TRUE(RunUntil([&] { return !shows_picture(); }));
  RunFrames(60);
  EXPECT_TRUE(GroundLoader::isAllLoaded && MapProLoader::canControlsLoad());
  const int placed = MapProLoader::me->Used_Count;
  EXPECT_GT(placed, 100);

  Run(3s);
  EXPECT_FALSE(Loading::me);
  EXPECT_NEAR(MapProLoader::me->Used_Count, placed, placed / 50) << "The street is not built before the player's eyes";
  const Vec3 feet = InputControl::firstUser->currentPlayer()->body_pos;
  RayHit ground;
  EXPECT_TRUE(hPhysics::RaycastOnlyStatic({feet + Vec3::kUp, Vec3::kDown}, ground, 1.2f));
}

// Were the game to go on while the answer travels, it would hold for as long as the machine is busy, and every run
// would play out differently.
TEST_F(Booting, TheGateHasItsOwnStandInsAnswerInTheStepThatAsks) {
  Boot();
  ASSERT_TRUE(RunUntil([] { return AlwaysOnline::buildVersion != 0; }));
  EXPECT_TRUE(LoopbackMaster::AnswersHere());
  EXPECT_TRUE(AlwaysOnline::me->isRecive());
  EXPECT_FALSE(AlwaysOnline::isTimeScaleZero());
}

TEST_F(Booting, ALowObjectDensityThinsTheStreetAndTheFastestPresetDoesNot) {
  Boot();
  EnterStreet();
  const auto placed_at = [&](int density) {
    SettingsValues::me->render->objects_dencity.Set(density);
    Run(2s);
    return MapProLoader::me->Used_Count;
  };
  const int all = placed_at(140);
  EXPECT_EQ(placed_at(70), all);
  EXPECT_LT(placed_at(0), all - 20);
}

// Without a graphics card the twenty or so programs that the first dusk needs would be compiled as it falls, a stall of
// seconds; the loading screen draws the other weathers behind its picture instead, from where the player camera will
// stand, and gives the street back its own. The camera that shows the home is turned away here, as a start moved
// without it would leave it: what the street needs is still what he sees.
TEST_F(Booting, BehindTheLoadingPictureTheOtherWeathersAreDrawnAsHeWillSeeThemSoThatDuskFallsWithoutAStall) {
  Boot({.graphics = true, .frames_per_picture = 6});
  WaitForMenu();
  SpawnPos::camNearOfPlayerHome->Object().SetRotation(Quat::FromEuler(0, 165, 0));
  EnterStreet();
  EXPECT_EQ(Weather::lastSetCur, WeatherManager::me->cur->loaded);
  EXPECT_EQ(WeatherManager::me->cur->name, "Main");
  EXPECT_TRUE(DayNight::isNowDay);

  WeatherManager::DoRandom();
  ASSERT_EQ(WeatherManager::me->cur->name, "Dusk");
  int compiled = 0, left_out = 0;
  for (const int64_t until = render::Pictures() + 12; render::Pictures() < until;) {
    const int64_t pictures = render::Pictures();
    RunFrames(1);
    if (render::Pictures() == pictures) continue;
    compiled += render::Counters().compiled;
    left_out += render::Counters().left_out;
  }
  EXPECT_EQ(compiled, 0);
  EXPECT_EQ(left_out, 0);
}

}  // namespace
}  // namespace kestro
