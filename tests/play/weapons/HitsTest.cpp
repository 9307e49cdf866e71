#include "engine/animation/Animator.h"
#include "game/character/PlayerGlobalData.h"
#include "game/core/hPhysics.h"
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
  AddBlock({0, 2, 3}, {10, 4, 0.2f}).Get<Collider>()->SetSurface(std::make_shared<SurfaceMaterial>());
  const auto hit = hPhysics::RaycastShot({player->body_pos + Vec3{0, 1.2f, -5}, Vec3::kForward}, 100, nullptr);
  ASSERT_TRUE(hit.isHitPlayer);
  EXPECT_FALSE(hit.phMat);
}

TEST_F(Hits, AGunWithoutAModelFiresNoBulletAndCanBePutAway) {
  EnterYard();
  PlayerGlobalData::me->weapones.Gun = nullptr;
  GunShop_Item::Take("Gun");
  Press(Key::Mouse0);
  EXPECT_FALSE(RunUntil([] { return Shots::me->IsEnabled(); }, 2s));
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
  PutAt(opponent, Where() + player->body_dir * 0.9f, 180);
  EXPECT_TRUE(RunUntil([&] { return opponent.live() < health; }, 5s));
}

}  // namespace
}  // namespace kestro
