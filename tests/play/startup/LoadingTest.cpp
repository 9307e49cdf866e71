/*
 * Plays the loading screen against simulated time, from its start through the picture and the
 * permission to load scenes to its removal, and checks that a streaming map holds that end back.
 */
#include "StartupTest.h"
#include "engine/canvas/UiImage.h"
#include "engine/scene/Templates.h"
#include "game/startup/Loading.h"
#include "game/world/map/MapProLoader.h"

namespace kestro {
namespace {

class LoadingScreen : public StartupTest {
 protected:
  void SetUp() override {
    Start();
    templates::Require(kLoadingTemplate).Clone();
  }
  static bool ShowsPicture() { return Loading::me->img->Object().IsActiveInScene(); }
};

TEST_F(LoadingScreen, RunsItsSequenceOnceHoweverOftenItIsStarted) {
  Run(2s);
  EXPECT_FALSE(ShowsPicture());
  Loading::me->StartLoad();
  Run(1s);
  // A second start one second in must not begin the sequence anew: counted from the first, the
  // picture is up by 2 s, scenes may load by 3 s, and the screen is gone by 8 s.
  Loading::me->StartLoad();
  EXPECT_FALSE(ShowsPicture());
  Run(1s);
  EXPECT_TRUE(ShowsPicture());
  EXPECT_FALSE(Loading::me->canLoadScenes);
  Run(1s);
  EXPECT_TRUE(Loading::me->canLoadScenes);
  Run(4700ms);
  ASSERT_TRUE(Loading::me);
  EXPECT_FALSE(ShowsPicture());
  Run(300ms);
  EXPECT_FALSE(Loading::me);
}

TEST_F(LoadingScreen, StaysUpWhileTheMapIsStreaming) {
  MapProLoader::me = SceneObject::CreateTemplate("Map").Add<MapProLoader>();
  MapProLoader::skipUpdatesAfterCamMove_InstanciateBug = 0;
  Loading::me->StartLoad();
  Run(20s);
  EXPECT_TRUE(ShowsPicture());
  // With the loader gone, what is left of the sequence must play out within 2.6 s.
  MapProLoader::me = nullptr;
  EXPECT_TRUE(RunUntil([] { return !Loading::me; }, 2600ms));
}

}  // namespace
}  // namespace kestro
