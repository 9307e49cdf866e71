/*
 * Plays the guns as a player would, with mouse and keys, and checks rounds, reloads, saves, damage
 * and the flight of shots. The fixture's helpers build on one another: Arm puts a gun in his
 * hands, BoneOf finds a spot on a Victim, and FireOnceAt turns the view there with AimAt and
 * spends a round. The tests about saves first play an earlier run and then enter the yard again,
 * so what they check has been through the store. Damage is read as what is missing from a health
 * of 100, which Victim sets.
 */
#include "content/bake/city/Places.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Process.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "game/actors/camera/Cam.h"
#include "game/garage/GunShop_Item.h"
#include "game/ui/menus/AskBoxUI.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/weapons/Weapone.h"
#include "game/weapons/WeaponeInfo.h"
#include "game/weapons/held/PlayerWeaponeBase.h"
#include "game/weapons/shots/Shots.h"
#include "harness/YardTest.h"

namespace kestro {

namespace {

class Guns : public YardTest {
 protected:
  // The weapon returned is whichever is selected after 1.2 s, so it belongs to the name given only
  // if taking it also selects it.
  Weapone& Arm(std::string_view name) {
    GunShop_Item::Take(name);
    Run(1.2s);
    return *player->selectWeapone;
  }

  /// Moves the mouse until the middle of the screen is on the point.
  void AimAt(Vec3 point) {
    constexpr float kPixelsPerDegree = 2;
    // The eye moves as the view turns, so the angle left is measured again on each pass rather
    // than turned through in one go. At 2 pixels a degree, 10 degrees to the side is a move of 20
    // pixels.
    for (int i = 0; i < 30; ++i) {
      const SceneObject& eye = Cam::me->engineCam->Object();
      const Vec3 wanted = Quat::Looking(point - eye.Position()).Euler(), now = eye.Rotation().Euler();
      MoveMouseBy(Vec2{AngleDifference(now.y, wanted.y), -AngleDifference(now.x, wanted.x)} * kPixelsPerDegree);
      RunFrames();
    }
  }

  // Holds the button until the clip's count drops, then lets go, so a gun that fires slowly spends
  // one round. A failed ASSERT here leaves this helper, not the test that called it.
  void FireOnceAt(Vec3 point) {
    AimAt(point);
    const int rounds = player->selectWeapone->itemCount();
    Press(Key::Mouse0);
    ASSERT_TRUE(RunUntil([&] { return player->selectWeapone->itemCount() < rounds; }, 1s));
    Release(Key::Mouse0);
    Run(0.2s);
  }

  PlayerControl& Victim(Vec3 position) {
    auto& victim = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, position, 180));
    victim.SetLive(100);
    Run(1s);
    return victim;
  }

  // A culled animator may hold an old pose. Posing is forced on, and advancing by zero seconds
  // brings the bones up to date without moving the animation on.
  static Vec3 BoneOf(PlayerControl& person, HumanBone bone) {
    person.animator->culling = AnimatorCulling::kAlwaysPose;
    person.animator->Advance(0);
    return person.animator->Bone(bone)->Position();
  }
};

TEST_F(Guns, EachIsPickedUpFiredEmptyAndReloaded) {
  EnterYard();
  // The pickup is an index into places::kPickups, and the reserve is the count before the first
  // reload. The times are for a whole clip with the button held: 12 rounds in 3.6 s is one each
  // 0.3 s.
  const struct {
    int pickup, clip, reserve;
    float seconds_to_empty;
  } kGuns[] = {{0, 12, 72, 3.6f}, {1, 25, 125, 2}, {2, 32, 160, 3.2f}};
  for (const auto& expected : kGuns) {
    const places::Pickup& pickup = places::kPickups[expected.pickup];
    SCOPED_TRACE(pickup.weapon);
    PutAt(*player, pickup.position - kYard);
    ASSERT_TRUE(RunUntil([&] { return player->selectWeapone->iconText == pickup.weapon; }, 1s));
    // Steps off the pickup before the rounds are counted.
    PutAt(*player, {});
    Run(1s);
    Weapone& gun = *player->selectWeapone;
    EXPECT_EQ(gun.itemCount(), expected.clip);

    const double start = timing::GameTime();
    Press(Key::Mouse0);
    ASSERT_TRUE(RunUntil([&] { return gun.itemCount() == 0; }, 6s));
    Release(Key::Mouse0);
    EXPECT_NEAR(timing::GameTime() - start, expected.seconds_to_empty, 0.5);
    Run(1s);
    EXPECT_EQ(gun.itemCount(), 0) << "The clip is full only when the reload has played out";
    Run(1s);
    EXPECT_EQ(gun.itemCount(), expected.clip);
    // One reload moves a whole clip out of the reserve: 72 - 12 leaves 60 for the first gun.
    EXPECT_EQ(gun.itemAdditionalsCount(), expected.reserve - expected.clip);
  }
}

TEST_F(Guns, AreStillOwnedAfterARestart) {
  InEarlierRun([&] {
    EnterYard();
    Arm("Ak47").SetItemCount(7);
    Arm("Gun");
  });
  EnterYard();
  // The default weapon comes first, then the two in the order they were taken.
  ASSERT_EQ(player->weapones.size(), 3u);
  EXPECT_EQ(player->weapones[1]->iconText, "Ak47");
  EXPECT_EQ(player->weapones[1]->itemCount(), 7);
  EXPECT_EQ(player->selectWeapone->iconText, "Gun");
}

TEST_F(Guns, KeepTheRoundsFiredJustBeforeQuitting) {
  InEarlierRun([&] {
    EnterYard();
    Arm("Gun");
    FireOnceAt({0, 1, 10});
  });
  EnterYard();
  // One round is gone from a clip of 12.
  EXPECT_EQ(player->selectWeapone->itemCount(), 11) << "the shot came back";
}

TEST_F(Guns, AreGoneOnceAllSavesAreErased) {
  InEarlierRun([&] {
    EnterYard();
    Arm("Gun");
    MenuEsc::me_cached->RemoveAllSaveFiles();
    scene::Find<AskBoxUI>()->Yes();
    EXPECT_TRUE(process::IsQuitRequested());
  });
  EnterYard();
  EXPECT_EQ(player->weapones.size(), 1u);
  EXPECT_TRUE(player->selectWeapone->isDefWeapone());
}

class CorruptSave : public Guns, public testing::WithParamInterface<std::string> {};

TEST_P(CorruptSave, IsReportedOnceAndTheGameGoesOn) {
  InEarlierRun([&] {
    Boot();
    store::SetString("ownWeapone", GetParam());
  });
  // The error has to be announced before EnterYard, during which the broken save is read.
  ExpectError("fail to load OwnWeapone");
  EnterYard();
  EXPECT_TRUE(player->selectWeapone->isDefWeapone());
}
// The two values fail at different stages: the first has characters that base64 does not know,
// while the second decodes well but is XML cut off inside an attribute.
INSTANTIATE_TEST_SUITE_P(Guns, CorruptSave, testing::Values("not base64!", ToBase64("<root><weapone name=")));

TEST_F(Guns, HurtByBodyPartAndAreStoppedByAWall) {
  EnterYard();
  Arm("Gun");
  // A shot's force is drawn at random, so each part takes several.
  const auto damage_to = [&](HumanBone bone) {
    float damage = 0;
    for (int shot = 0; shot < 6; ++shot) {
      PlayerControl& victim = Victim({0.5f, 0, 6});
      player->selectWeapone->FillFull();
      FireOnceAt(BoneOf(victim, bone) + Vec3::kUp * (bone == HumanBone::kHead ? 0.08f : -0.1f));
      damage += 100 - victim.live();
      victim.Object().DestroyNow();
    }
    return damage;
  };
  const float shin = damage_to(HumanBone::kLeftLowerLeg), chest = damage_to(HumanBone::kChest);
  EXPECT_GT(shin, 0);
  EXPECT_GT(chest, shin * 1.2f);
  EXPECT_GT(damage_to(HumanBone::kHead), chest * 1.2f);
  // The wall at z 4 stands between the shooter and the victim at z 6.
  AddBlock({0, 2, 4}, {10, 4, 0.2f});
  EXPECT_EQ(damage_to(HumanBone::kChest), 0);
}

// On a software rasteriser a picture may take six logic frames, and a quick click can begin and end within one.
// A touch pad's tap, or a quick click, lets go before the next picture at any frame rate.
TEST_F(Guns, AClickMadeWithinOnePictureFiresOnceAtAnyFrameRate) {
  EnterYard();
  const Weapone& pistol = Arm("Gun");
  for (const int frames_per_picture : {1, 2, 6}) {
    const int rounds = pistol.itemCount();
    Press(Key::Mouse0);
    Release(Key::Mouse0);
    // Sixty logic frames pass whatever the rate: 60 pictures of one, 30 of two or 10 of six.
    for (int picture = 0; picture < 60 / frames_per_picture; ++picture) RunSlowPicture(frames_per_picture);
    EXPECT_EQ(pistol.itemCount(), rounds - 1) << frames_per_picture << " logic frames a picture";
  }
}

// A second click that comes as the first shot's recoil ends, while the gun is being lowered, is one shot, not two.
TEST_F(Guns, EachOfTwoClicksAsTheRecoilEndsFiresOneRound) {
  constexpr int kRecoilFrames = 18;  // Twelve rounds in 3.6 s of held fire; it is lowered from 0.8 of it on.
  EnterYard();
  Weapone& pistol = Arm("Gun");
  for (const int frames_per_picture : {1, 3}) {
    // Gaps run from 15 to 30 frames, on both sides of the recoil's end at 18. Steps of three from
    // 15 stay multiples of three, so the division into pictures below loses no frames.
    for (int gap = kRecoilFrames - 3; gap <= kRecoilFrames + 12; gap += frames_per_picture) {
      Run(1s);
      const int rounds = pistol.itemCount();
      for (int click = 0; click < 2; ++click) {
        Press(Key::Mouse0);
        Release(Key::Mouse0);
        for (int picture = 0; picture < gap / frames_per_picture; ++picture) RunSlowPicture(frames_per_picture);
      }
      Run(1s);
      EXPECT_EQ(rounds - pistol.itemCount(), 2) << gap << " frames apart, " << frames_per_picture << " a picture";
      // The next pass spends two rounds. With only two left it would empty the clip, and a reload
      // would spoil the count.
      if (pistol.itemCount() < 3) pistol.FillFull();
    }
  }
}

TEST_F(Guns, WhileFiringHeFacesWhereTheViewLooks) {
  EnterYard();
  Arm("Gun");
  const auto body_off_the_view = [&] {
    const float view = Cam::me->engineCam->Object().Rotation().Euler().y;
    return std::abs(AngleDifference(player->body_rot.Euler().y, view));
  };
  AimAt(kYard + Vec3{8, 1, 0});
  // Holding a gun alone does not turn him: only a shot does.
  EXPECT_GT(body_off_the_view(), 60);
  Press(Key::Mouse0);
  Run(0.3s);
  EXPECT_LT(body_off_the_view(), 5);
  // The button is still down, so he has to follow the view as it swings to his other side.
  AimAt(kYard + Vec3{-8, 1, 2});
  EXPECT_LT(body_off_the_view(), 5);
  Release(Key::Mouse0);
}

// It was carried across his body, its muzzle a good 40 degrees to his left, while the view looked ahead over him.
TEST_F(Guns, BetweenShotsTheRifleIsCarriedTowardsWhereHeFaces) {
  EnterYard(true);
  Arm("Ak47");
  const auto aside = [&] {
    // The barrel's direction in the body's own axes, where +z is straight ahead: a muzzle at x 1,
    // z 1 is 45 degrees aside. Either side counts alike.
    const Vec3 muzzle =
        player->body_rot_inv * player->selectWeapone.As<PlayerWeaponeBase>()->weaponeInfo->firePoint->Forward();
    return std::abs(std::atan2(muzzle.x, muzzle.z)) * kRadToDeg;
  };
  Run(1s);
  EXPECT_LT(aside(), 20) << "standing";
  for (const bool running : {false, true}) {
    Press(Key::W);
    if (running) Press(Key::LeftShift);
    Run(1s);
    float sum = 0;
    // Ten samples six frames apart average out the swing of his stride.
    for (int sample = 0; sample < 10; ++sample, RunFrames(6)) sum += aside();
    EXPECT_LT(sum / 10, 20) << (running ? "running" : "walking");
    Release(Key::LeftShift);
    Release(Key::W);
  }
}

TEST_F(Guns, CrackAWindowAndHitTheDriverBehindIt) {
  EnterYard();
  Arm("Gun");
  CarControl& car = *Spawn(ControlArray::Type::Car, {0.5f, 0.7f, 7}, 180).ToCar();
  PlayerControl& driver = Victim({10, 0, 0});
  driver.SetParentControl(&car);
  Run(3s);
  SceneObject& wall = AddBlock({0, 2, 3}, {10, 4, 0.2f});
  // Found anew for each shot, as the head may have moved since the last.
  const auto middle_of_the_head = [&] { return BoneOf(driver, HumanBone::kHead) + Vec3::kUp * 0.08f; };
  FireOnceAt(middle_of_the_head());
  EXPECT_EQ(driver.live(), 100);
  wall.DestroyNow();
  FireOnceAt(middle_of_the_head());
  EXPECT_LT(driver.live(), 100);
  // The first shot ended at the wall, so just the second has cracked a pane.
  EXPECT_EQ(std::ranges::count_if(car.windows, [](auto& window) { return window->shotsCount > 0; }), 1);
}

TEST_F(Guns, AShotThatStopsInTheDriverLeavesThePaneBehindHimWhole) {
  EnterYard();
  Arm("Gun");
  // Whichever order the car lists its meshes in, only the glass before the head cracks.
  for (const bool reversed : {false, true}) {
    CarControl& car = *Spawn(ControlArray::Type::Car, {0.5f, 0.7f, 7}, 180).ToCar();
    // Turns round the order in which the car's meshes are tried, so a result that hung on that
    // order would differ between the passes.
    if (reversed) std::ranges::reverse(car.weaponeCollisonMeshes);
    PlayerControl& driver = Victim({10, 0, 0});
    driver.SetParentControl(&car);
    Run(3s);
    FireOnceAt(BoneOf(driver, HumanBone::kHead) + Vec3::kUp * 0.08f);
    EXPECT_LT(driver.live(), 100);
    for (const auto& window : car.windows) {
      const bool front = window->Object().Name() == "Pane_Front";
      EXPECT_EQ(window->shotsCount, front ? 1 : 0) << window->Object().Name() << (reversed ? ", reversed" : "");
    }
    car.Object().DestroyNow();
    driver.Object().DestroyNow();
    Run(0.5s);
  }
}

TEST_F(Guns, AMissSlowsDownAndEndsAndNonsenseNeverStarts) {
  EnterYard();
  Shots& shots = *Shots::me;
  // A speed that never falls below the slowest would fly for ever, and a mass that is not a number would reach the
  // forces of whatever it hits.
  const struct {
    Vec3 pos, dir;
    float speed, mass;
  } kNonsense[] = {{kYard, Vec3::kZero, 400, 5},     {kYard, {0, NAN, 1}, 400, 5},
                   {{NAN, 0, 0}, Vec3::kUp, 400, 5}, {{0, kInfinity, 0}, Vec3::kUp, 400, 5},
                   {kYard, Vec3::kUp, NAN, 5},       {kYard, Vec3::kUp, kInfinity, 5},
                   {kYard, Vec3::kUp, 400, NAN},     {kYard, Vec3::kUp, 400, -kInfinity}};
  for (const auto& [pos, dir, speed, mass] : kNonsense) shots.Add(pos, dir, speed, mass, nullptr);
  EXPECT_EQ(shots.count(), 0);
  shots.Add(kYard + Vec3::kUp * 5, Vec3::kUp, 400, 5, nullptr);
  RunFrames(2);
  // Two frames take the speed from 400 to 321.2, and the shot is still in the list; the third
  // frame ends it.
  EXPECT_NEAR(shots.items.at(0).speed, 321.2f, 0.01f);
  RunFrames();
  EXPECT_EQ(shots.count(), 0);
}

}  // namespace

}  // namespace kestro
