/*
 * Announces scenes built by registered functions and checks in what order and under which
 * conditions they are loaded. Each builder adds its name to one string, and Schedule asks for the
 * next load on each of 40 frames.
 */
#include "WorldTest.h"
#include "engine/platform/Process.h"
#include "game/core/time/nTime.h"
#include "game/world/scenes/SceneLoaded.h"
#include "game/world/scenes/Scenes.h"

namespace kestro {
namespace {

class SubScenes : public WorldTest {
 protected:
  Scenes& Announce(const std::string& name, int priority) {
    scene::Register(name, [this, name](SceneObject& holder) {
      built += name;
      holder.AddChild("Marker").Add<SceneLoaded>();
    });
    return Place<Scenes>([&](Scenes& announcement) {
      announcement.sceneName = name;
      announcement.priority = priority;
    });
  }
  void Schedule() {
    for (int frame = 0; frame < 40; ++frame) {
      nTime::UpTime();
      Scenes::CheckOnLoad();
      Run(1);
    }
  }

  std::string built;
};

TEST_F(SubScenes, LoadOneAtATimeByPriorityAndPlace) {
  Announce("D", 0).canDefferedLoadInEditor = true;
  Announce("C", 3);
  Announce("A", 1);
  Announce("B", 1);
  Announce("E", 0).bounds = Bounds::Around({500, 0, 0}, {100, 100, 100});
  Announce("F", 99).canDefferedLoadInEditor = true;
  Place<Scenes>([](Scenes& missing) { missing.sceneName = "Nowhere"; });
  Schedule();
  // A and B with priority 1 go before C with 3, and D with 0 comes after them. E and F wait until
  // the camera has moved, and "Nowhere", which was never registered, holds up none of the others.
  EXPECT_EQ(built, "ABCD");

  hCamera::firstCamPos = {450, 0, 0};
  EXPECT_FALSE(Scenes::needLoad("F"));
  EXPECT_TRUE(Scenes::nowBusy());
  Schedule();
  EXPECT_EQ(built, "ABCDFE");
  EXPECT_TRUE(Scenes::needLoad("F"));
}

TEST_F(SubScenes, OneThatIsPresentIsNotLoadedTwice) {
  const Scenes& announcement = Announce("A", 1);
  scene::LoadNow("A", scene::LoadMode::kAdditive);
  Schedule();
  EXPECT_TRUE(announcement.isLoaded);
  EXPECT_EQ(built, "A");
}

TEST_F(SubScenes, AServerLoadsEachAsItIsAnnounced) {
  process::SetArguments({"-RunAsServer"});
  // Nothing is scheduled here, so the announcement alone must load it, even at priority 99.
  Announce("A", 99);
  process::SetArguments({});
  EXPECT_TRUE(SceneLoaded::isLoad("A"));
}

}  // namespace
}  // namespace kestro
