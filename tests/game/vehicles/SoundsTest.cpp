/*
 * Checks a car's horn and crash sounds by stepping time and reading the volume and state of the
 * audio sources. The sources get silent clips one second long, so a source that has started is
 * still busy a few steps later.
 */
#include "TestTrack.h"
#include "engine/audio/AudioSource.h"
#include "game/vehicles/CarData.h"
#include "game/vehicles/sound/CarSound.h"
#include "game/vehicles/sound/CarSoundCollision.h"

namespace kestro {
namespace {

using Sounds = TestTrack;

TEST_F(Sounds, TheHornFadesInAndOutAndThenCostsNothing) {
  SceneObject& model_horn = SceneObject::CreateTemplate("Horn");
  AddSound(model_horn);
  SceneObject::Create("Shared").Add<CarData>().horns = {model_horn};
  CarSound& sound = car->Object().Add<CarSound>();
  sound.SetEnableHorn(true);
  // Two steps bring the volume to 0.4, and three steps without the horn are enough to fade it out,
  // stop the source and disable the component.
  Wait(2.f / 60);
  EXPECT_NEAR(sound.horn->Volume(), 0.4f, 0.01f);
  sound.SetEnableHorn(false);
  Wait(3.f / 60);
  EXPECT_FALSE(sound.horn->IsPlaying());
  EXPECT_FALSE(sound.IsEnabled());
}

TEST_F(Sounds, CrashesBorrowIdleSourcesAtMostEveryEightyMilliseconds) {
  SceneObject& pool = SceneObject::CreateTemplate("Crashes");
  for (int i = 0; i < 2; ++i) {
    SceneObject& source = pool.AddChild("Crash");
    source.Add<CarSoundCollision>().sound = AddSound(source);
  }
  const auto sources = pool.Clone()->GetAllBelow<AudioSource>();
  // All three arrive at the same moment. 249 must neither take a source nor start the waiting
  // time, 2500 plays at volume 0.5, and 5000 comes too soon after it.
  for (const float impulse : {249, 2500, 5000}) CarSoundCollision::NewImpact(impulse, {}, *car);
  EXPECT_EQ(sources[0]->Volume(), 0.5f);
  EXPECT_FALSE(sources[1]->IsPlaying());
  // Six steps, longer than the 80 ms but shorter than the clip: the first source is still busy and
  // the second has to be taken.
  Wait(0.1f);
  CarSoundCollision::NewImpact(9000, {}, *car);
  EXPECT_TRUE(sources[1]->IsPlaying());
}

}  // namespace
}  // namespace kestro
