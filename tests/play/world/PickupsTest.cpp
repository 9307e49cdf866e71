// Where the guns lie about the city, in the world as it loads around each.
#include <array>
#include <cstdlib>

#include "content/bake/city/Places.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Format.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/actors/input/InputControl.h"
#include "game/character/PlayerControl.h"
#include "game/core/physics/Layers.h"
#include "harness/DowntownDrive.h"
#include "harness/PlayTest.h"

namespace kestro {
namespace {

using Pickups = PlayTest;

// Each marker lies on the ground itself, on open ground: the gun turns 0.85 m over it, and anything solid near it, a
// bench, a bin or a fence, is seen under the gun from one side or another, as though the gun floated over it. With
// KESTRO_PICTURES set to a folder, it leaves there a picture of each as a player walking up to it sees it.
TEST_F(Pickups, EachLiesOnOpenGround) {
  constexpr float kOnTheGround = 0.05f, kOpen = 4, kAsHighAsTheGun = 1.2f, kWalkingUp = 5;
  const char* const pictures = std::getenv("KESTRO_PICTURES");
  BootCity(*this, SettingsQuality::Types::Good, {.graphics = pictures != nullptr});
  PlayerControl& player = *InputControl::firstUser->currentPlayer();
  const physics::Filter solid{.layers = layers::kWorldMask, .triggers = physics::Triggers::kSkip};
  for (size_t i = 0; i < places::kPickups.size(); ++i) {
    const places::Pickup& pickup = places::kPickups[i];
    const Vec3 at = pickup.position;
    SCOPED_TRACE(testing::Message() << pickup.weapon << " at " << testing::PrintToString(at));
    // He stands short of it, on its side away from the middle of the island.
    const Vec3 from = at + (at.WithY(0).Length() > 1 ? at.WithY(0).Normalized() : Vec3::kBack) * kWalkingUp;
    player.body->SetPose(from.WithY(at.y), Quat::Looking((at - from).WithY(0)));
    WaitForWorld(*this);
    if (pictures) SavePicture(Format("{}/pickup_{}_{}.png", pictures, i, pickup.weapon));

    const std::optional<RayHit> ground = physics::CastRay({at + Vec3::kUp * 3, Vec3::kDown}, 6, solid);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, at.y, kOnTheGround) << ground->collider->Object().Name();
    std::array<Ref<Collider>, 64> buffer;
    const physics::Box space{at + Vec3::kUp * (kAsHighAsTheGun / 2 + kOnTheGround),
                             Vec3{kOpen, kAsHighAsTheGun / 2, kOpen}};
    for (const Ref<Collider>& thing : physics::OverlapBox(space, buffer, solid)) {
      if (thing->Object().GetAbove<PlayerControl>()) continue;
      ADD_FAILURE() << "beside a " << thing->Object().Name() << " at "
                    << testing::PrintToString(thing->Object().Position());
    }
  }
}

}  // namespace
}  // namespace kestro
