/*
 * Checks what a shot or a blow meets first: a wall, a pane, a car's body or a person. Most tests
 * call hPhysics::RaycastShot directly and read the hit it returns, or the count of shots on a
 * window, so no bullet has to fly. Several fire the same line twice, with and without the thing in
 * the way, to show that the line does reach its target. The last two hold the mouse button
 * instead, for a gun without a model and for bare fists.
 */
#include "content/bake/city/ObjectTypes.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SurfaceMaterial.h"
#include "engine/scene/Templates.h"
#include "game/character/PlayerGlobalData.h"
#include "game/core/physics/hPhysics.h"
#include "game/garage/GunShop_Item.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/weapons/held/PlayerWeaponeBase.h"
#include "game/weapons/shots/Shots.h"
#include "harness/YardTest.h"

namespace kestro {
namespace {

using Hits = YardTest;

TEST_F(Hits, AWallKeepsTheWindowsBehindItWhole) {
  EnterYard();
  const CarControl& car = *Spawn(ControlArray::Type::Car, {0, 0.7f, 8}, 180).ToCar();
  Run(2s);
  const CarWindow& pane = **std::ranges::find_if(car.windows, [](auto& window) { return window->isFront; });
  const Vec3 muzzle = kYard + Vec3{0, 1.5f, 1};
  const Ray aim(muzzle, pane.Object().PointToWorld(pane.aabb.center) - muzzle);

  SceneObject& wall = AddBlock({0, 2, 3}, {10, 4, 0.2f});
  hPhysics::RaycastShot(aim, 100, player);
  EXPECT_EQ(pane.shotsCount, 0);
  wall.DestroyNow();
  hPhysics::RaycastShot(aim, 100, player);
  EXPECT_EQ(pane.shotsCount, 1);
}

TEST_F(Hits, APersonIsNotMadeOfTheWallBehindHim) {
  EnterYard();
  // The wall gets a material of its own, so a hit that wrongly took it from behind the person
  // would show up as a phMat that is not null.
  AddBlock({0, 2, 3}, {10, 4, 0.2f}).Get<Collider>()->SetSurface(std::make_shared<SurfaceMaterial>());
  const auto hit = hPhysics::RaycastShot({player->body_pos + Vec3{0, 1.2f, -5}, Vec3::kForward}, 100, nullptr);
  ASSERT_TRUE(hit.isHitPlayer);
  EXPECT_FALSE(hit.phMat);
}

TEST_F(Hits, AnOccupantMetFirstGivesWayToACarInFront) {
  EnterYard();
  CarControl* const cars[] = {Spawn(ControlArray::Type::Car, {0, 0.7f, 6}, 90).ToCar(),
                              Spawn(ControlArray::Type::Car, {0, 0.7f, 12}, 90).ToCar()};
  auto& driver = static_cast<PlayerControl&>(Spawn(ControlArray::Type::Human, {10, 0, 0}));
  // Cars are met in no particular order, so each in turn stands in front.
  for (const int behind : {0, 1}) {
    SCOPED_TRACE(behind);
    // The muzzle below mirrors the car behind through the one in front. With the driver in the car
    // at z 12 it is at z 0; with him in the one at z 6 it is at z 18, and the shot goes the other
    // way.
    const CarControl& in_front = *cars[1 - behind];
    driver.SetParentControl(cars[behind]);
    Run(3s);
    driver.animator->culling = AnimatorCulling::kAlwaysPose;
    driver.animator->Advance(0);
    const Vec3 head = driver.animator->Bone(HumanBone::kHead)->Position();
    // Low, so that it meets the body of the car in front and not its glass.
    const Vec3 muzzle = Vec3{head.x, kYard.y + 0.5f, 2 * in_front.body_pos.z - cars[behind]->body_pos.z};
    const Vec3 aim = (head - muzzle).Normalized();
    const float range = DistanceBetween(muzzle, head) + 5;

    const Vec3 between = (in_front.body_pos + cars[behind]->body_pos) / 2;
    // The point of the line level with the middle between the cars. A shot from here must hit the
    // driver, which proves that it is the car in front that stops the full one.
    const Vec3 past_the_front = muzzle + aim * Dot(between - muzzle, aim);
    ASSERT_TRUE(hPhysics::RaycastShot({past_the_front, aim}, range, player).isHitPlayer);
    const auto hit = hPhysics::RaycastShot({muzzle, aim}, range, player);
    EXPECT_TRUE(hit.rigidbody == in_front.body);
    EXPECT_FALSE(hit.isHitPlayer);
  }
}

// Through a shop's window a shot meets glass, and it chips stone from the wall between two shops.
TEST_F(Hits, AShopWindowIsStruckAsGlassAndTheWallBesideItAsStone) {
  EnterYard();
  const bake::ObjectType& type = bake::TypeNamed("ChambersGrey");
  const Vec3 front = kYard + Vec3{0, 0, 20};
  templates::Require(CityObjectTemplate(type.name)).Clone(front, Quat::FromEuler(0, 180, 0))->SetActive(true);
  RunFrames(2);
  // Facing the player, so its panes and the stone beside them lie at the mirror of their places in its own axes.
  const auto shot_at = [&](float x, float y) {
    const Vec3 muzzle = kYard + Vec3{-x, y, 2};
    const auto hit = hPhysics::RaycastShot({muzzle, Vec3::kForward}, 40, player);
    // With no material the name is empty, so the comparison fails instead of reading through null.
    return hit.phMat ? hit.phMat->name : "";
  };
  const Bounds& window = type.shop_glass.front();
  EXPECT_EQ(shot_at(window.Center().x, window.Center().y), "Glass");
  // Just above the top of the pane, where the wall begins.
  EXPECT_EQ(shot_at(window.Center().x, window.max.y + 0.3f), "Paving");
}

TEST_F(Hits, AGunWithoutAModelFiresNoBulletAndCanBePutAway) {
  EnterYard();
  PlayerGlobalData::me->weapones.Gun = nullptr;
  GunShop_Item::Take("Gun");
  Press(Key::Mouse0);
  EXPECT_FALSE(RunUntil([] { return Shots::me->IsEnabled(); }, 2s));
  // The shooting animation runs although nothing is fired. This has to hold first, or the last
  // check would pass without the flag ever being cleared.
  ASSERT_TRUE(player->animator->GetBool(PlayerWeaponeBase::Anim_Shot));

  player->SetSelectWeapone(nullptr);
  EXPECT_TRUE(player->selectWeapone->isDefWeapone());
  EXPECT_FALSE(player->animator->GetBool(PlayerWeaponeBase::Anim_Shot));
}

TEST_F(Hits, FistsRaisedTooEarlyStrikeOnceTheOpponentIsInReach) {
  EnterYard();
  Control& opponent = Spawn(ControlArray::Type::Human, {0, 0, 2.6f}, 180);
  Run(4s);
  const float health = opponent.live();
  Press(Key::Mouse0);
  Run(1s);
  // The button has been down for a second with nobody in reach; now the opponent is put 0.9 m in
  // front of him.
  PutAt(opponent, Where() + player->body_dir * 0.9f, 180);
  EXPECT_TRUE(RunUntil([&] { return opponent.live() < health; }, 5s));
}

}  // namespace
}  // namespace kestro
