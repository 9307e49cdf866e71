/*
 * Checks the black screen fade and the mission music against game time. The fade tests add a
 * screen and holders that keep it black, then step it by hand and read its state and the image's
 * colour. The music tests swap the player's track list for silent clips of known length and watch
 * the audio source's clip, volume and playing flag.
 */
#include "StartupTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/UiImage.h"
#include "game/net/NetManager.h"
#include "game/startup/FadeUI.h"
#include "game/startup/audio/MusicPlayer.h"

namespace kestro {
namespace {

class Fade : public StartupTest {
 protected:
  using enum FadeUI::FadeState;

  void SetUp() override { Start(); }
  void AddScreen() {
    SceneObject& screen = SceneObject::Create("Screen");
    image = UiImage::AddTo(UiRect::AddTo(screen, "Fade"), Color::kWhite);
    screen.Add<FadeUI>();
  }
  // Plain running is not enough here: the screen moves on through ManualUpdate, which is called
  // along the way.
  void Pass(Duration time) {
    RunCalling(time, [] { FadeUI::me->ManualUpdate(); });
  }
  // The speeds are set on a template, so the clone already has them when it comes to life. A
  // larger value is slower.
  static SceneObject& Hold(float speed) {
    SceneObject& design = SceneObject::CreateTemplate("Holder");
    auto& holder = design.Add<FadeUI::RequaredFade>();
    holder.radeSpeed = holder.unfadeSpeed = speed;
    return *design.Clone();
  }

  Ref<UiImage> image;
};

TEST_F(Fade, TheGameOpensFromBlack) {
  AddScreen();
  // Nearly half of the time has passed with the image still at 0.812, so most of the lifting falls
  // in the second half.
  Pass(600ms);
  EXPECT_NEAR(image->color.a, 0.812f, 0.01f);
  Pass(650ms);
  EXPECT_EQ(FadeUI::fadeState, Unfaded);
  EXPECT_FALSE(image->Object().IsActive());
}

TEST_F(Fade, TheLatestHolderSetsThePaceAndTheLastOneReleases) {
  AddScreen();
  SceneObject& slow = Hold(2);
  SceneObject& quick = Hold(0.5f);
  Pass(650ms);
  EXPECT_EQ(FadeUI::fadeState, Faded);
  EXPECT_EQ(image->color, Color::kBlack);

  // Deactivating a holder releases it just as destroying does, but the slow one still keeps the
  // screen black.
  quick.SetActive(false);
  EXPECT_EQ(FadeUI::fadeState, Faded);
  slow.DestroyNow();
  // The pace is now that of the slow holder, the last to go: with 2 the screen is still lifting
  // after 2300 ms and clear by 2500.
  Pass(2300ms);
  EXPECT_EQ(FadeUI::fadeState, MoveToUnfade);
  Pass(200ms);
  EXPECT_EQ(FadeUI::fadeState, Unfaded);
}

TEST_F(Fade, AServerNeverFades) {
  NetManager::SetCurState(NetManager::CurState::Server);
  AddScreen();
  Hold(1);
  EXPECT_EQ(FadeUI::fadeState, Unfaded);
  EXPECT_FALSE(image->Object().IsActive());
}

TEST_F(Fade, AHolderMayOutliveTheScreen) {
  AddScreen();
  SceneObject& holder = Hold(1);
  // With the screen gone first, the holder has nothing left to release. The test passes if
  // destroying it does no harm.
  FadeUI::me->Object().DestroyNow();
  holder.DestroyNow();
}

class Music : public StartupTest {
 protected:
  // The player exists only after Start, and the list is replaced before music is asked for, so
  // that the first pick comes from the test's tracks.
  void StartWith(std::vector<std::shared_ptr<AudioClip>> tracks) {
    Start();
    const Ref<MusicPlayer> player = scene::Find<MusicPlayer>();
    player->musicsList = std::move(tracks);
    source = player->Object().Get<AudioSource>();
    MusicPlayer::isNeedMusic = true;
  }

  Ref<AudioSource> source;
};

TEST_F(Music, TracksFadeAndAlternateUntilTheMissionEnds) {
  StartWith({AudioClip::Silence(10, "First"), nullptr, AudioClip::Silence(10, "Last")});
  Run(1500ms);
  EXPECT_EQ(source->clip->Name(), "Last");
  EXPECT_NEAR(source->Volume(), 0.5f, 0.02f);
  // Nine seconds into a ten-second track the volume is already falling. Five seconds later the
  // other clip plays, and the null entry between them has been passed over.
  Run(7500ms);
  EXPECT_NEAR(source->Volume(), 0.33f, 0.02f);
  Run(5s);
  EXPECT_EQ(source->clip->Name(), "First");

  MusicPlayer::isNeedMusic = false;
  // Music fades out rather than stopping dead: it still plays after 195 frames and has ended by
  // 205.
  RunFrames(195);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(10);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Music, AnEmptyListIsSilentAndASingleTrackRepeats) {
  StartWith({});
  Run(1s);
  EXPECT_FALSE(source->IsPlaying());
  scene::Find<MusicPlayer>()->musicsList = {AudioClip::Silence(2)};
  // Three seconds outlast the two-second clip, so it must have started again.
  Run(3s);
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace kestro
