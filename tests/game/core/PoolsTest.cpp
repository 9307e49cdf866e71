/*
 * Borrows copies of templates from the two pools, gives them back in different ways and checks by
 * address whether the next Get hands out the same item. A CachObj copy may be given back at once
 * or left to fade until its particles are gone, while a CachParticles item is judged by the frame
 * it was played in and by its busy flag. Changes to the `smoke` template have to come before the
 * first Get of a test, since the copies are made from it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/pools/CachObj.h"
#include "game/core/pools/CachParticles.h"
#include "game/core/time/nTime.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

class Pools : public SceneTest {
 protected:
  Pools() { smoke.Add<ParticleSystem>().burst = 3; }

  SceneObject& smoke = SceneObject::CreateTemplate("Smoke");
};

TEST_F(Pools, ACopyThatFadesOutIsReusedOnlyWhenItsParticlesHaveDied) {
  CachObj::Item& first = CachObj::Get(smoke);
  RunFrames(5);
  first.ReturnToCach_WaitPartiles();
  EXPECT_TRUE(first.obj->IsActive());
  // This second copy is never given back, so at the end `first` is the one that can be free.
  EXPECT_NE(&CachObj::Get(smoke), &first);
  RunFrames(90);
  EXPECT_EQ(&CachObj::Get(smoke), &first);
  EXPECT_TRUE(first.obj->Get<ParticleSystem>()->emitting);
}

TEST_F(Pools, AFireThatGoesOutFallsSilentAndRoarsAgainWhenReused) {
  AudioSource& roar = smoke.Add<AudioSource>();
  roar.clip = AudioClip::Silence(2);
  // A looping clip does not end by itself, so silence after the return must come from the pool.
  roar.loop = roar.play_when_enabled = true;
  CachObj::Item& fire = CachObj::Get(smoke);
  RunFrames(5);
  ASSERT_TRUE(fire.obj->Get<AudioSource>()->IsPlaying());
  fire.ReturnToCach_WaitPartiles();
  EXPECT_FALSE(fire.obj->Get<AudioSource>()->IsPlaying());
  RunFrames(90);
  ASSERT_EQ(&CachObj::Get(smoke, /*auto_enable=*/false), &fire);
  fire.SetActive(true);
  EXPECT_TRUE(fire.obj->Get<AudioSource>()->IsPlaying());
}

TEST_F(Pools, ACopyDestroyedWithItsBorrowedParentIsSkipped) {
  SceneObject& car = SceneObject::Create("Car");
  CachObj::Item& lost = CachObj::Get(smoke);
  CachObj::Item& kept = CachObj::Get(smoke);
  // As a child of the car the copy dies with it, while its pool item lives on and must cope with
  // both kinds of return below.
  lost.obj->SetParent(&car);
  car.DestroyNow();
  CachObj::AllByTypeReturnToCach<ParticleSystem>();
  lost.ReturnToCach();
  EXPECT_FALSE(kept.obj->IsActive());
  EXPECT_EQ(&CachObj::Get(smoke), &kept);
}

TEST_F(Pools, AnObjectIsAdoptedOnce) {
  SceneObject& stray = *smoke.Clone();
  CachObj::ReturnToCach(stray, smoke);
  ExpectError("Already exists in CachObj Smoke");
  CachObj::ReturnToCach(stray, smoke);
  EXPECT_EQ(CachObj::Get(smoke).obj, &stray);
  // The stray is still lent out here. Had it been entered twice, this second Get would hand it out
  // again.
  EXPECT_NE(CachObj::Get(smoke).obj, &stray);
}

TEST_F(Pools, AnEffectIsBusyForFiveFramesAndWhileItIsHeld) {
  const SceneObject& flash = SceneObject::CreateTemplate("Flash");
  CachParticles::Item& item = CachParticles::Get(flash);
  item.PlayAll({}, {});
  // Moving the frame counter by hand stands for waiting: played in frame n, the item is still
  // taken in n + 5 and free in n + 6.
  nTime::curFrameID += 5;
  EXPECT_FALSE(item.CanReUse());
  ++nTime::curFrameID;
  EXPECT_EQ(&CachParticles::Get(flash), &item);
  item.isBusy = true;
  EXPECT_NE(&CachParticles::Get(flash), &item);
}

}  // namespace
}  // namespace kestro
