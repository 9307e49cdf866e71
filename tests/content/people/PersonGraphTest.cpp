/*
 * Plays the person's animation graph on a baked skeleton and checks where the bones go, rather
 * than which clips are chosen. A fixture puts the skeleton and an Animator under one scene object,
 * and the tests set graph parameters by name, run frames, then measure bones in world space or in
 * the view's frame. Parameters and the view's position carry over from one case to the next within
 * a test, so the loops run spare frames, and where needed reset the position, before they measure.
 * The last two tests read the baked clips and meshes directly and run no frames.
 */
#include <algorithm>

#include "content/bake/cars/CarParts.h"
#include "content/bake/people/People.h"
#include "content/bake/people/Skeleton.h"
#include "content/bake/people/clips/ClipCatalog.h"
#include "content/templates/people/PersonGraph.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/scene/EnumNames.h"
#include "game/character/hooks/AnimDisableParametr.h"
#include "game/character/hooks/AnimSetIntParametr.h"
#include "game/weapons/melee/Fight_AnimInfo.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using enum HumanBone;
// Seconds that one frame of RunFrames() stands for in the sums below; distances divided by it are
// speeds in metres per second.
constexpr float kFrame = timing::kPhysicsStep;

/// The baked skeleton under the real graph, less the hooks that need a whole character.
class Person : public SceneTest {
 protected:
  Person() {
    systems.animate = animation::Animate;
    // Hooks are erased from a copy, so the graph that PersonGraph() returned keeps its own list.
    const auto graph = std::make_shared<AnimatorGraph>(*PersonGraph());
    for (AnimatorGraph::Layer& layer : graph->layers) {
      for (AnimatorGraph::State& state : layer.states) {
        // A maker doesn't tell what it makes, so one hook is built, looked at and dropped. Makers
        // of the two parameter hooks stay; the rest are erased.
        std::erase_if(state.hooks, [](const AnimatorGraph::HookMaker& make) {
          const std::unique_ptr<StateHook> hook = make();
          return !dynamic_cast<AnimSetIntParametr*>(hook.get()) && !dynamic_cast<AnimDisableParametr*>(hook.get());
        });
      }
    }
    assets::RequireModel(bake::Looks().front().ModelPath()).AddNodeTo(view, "Hips");
    animator = view.Add<Animator>(graph);
    // Lets the clips move the view itself, which is what the walking test measures. It is also why
    // several tests put the view back at the origin.
    animator->apply_root_motion = true;
  }
  // The scene goes first and the assets after it, so that no model is dropped while scene objects
  // built from it are still there.
  void TearDown() override {
    SceneTest::TearDown();
    assets::Clear();
  }

  // Everything goes through SetFloat, even parameters that the tests read back with GetInt, such
  // as Arm_Shot and hit_body.
  void Set(std::initializer_list<std::pair<const char*, float>> values) {
    for (const auto& [name, value] : values) animator->SetFloat(name, value);
  }
  Vec3 At(HumanBone bone) const { return animator->Bone(bone)->Position(); }
  // Counts both ends of a crossfade, so a state is found while it is still fading in or out. Where
  // a fade must be over, compare CurrentState alone.
  bool IsIn(AnimatorKey state, int layer = 0) const {
    return animator->CurrentState(layer).name == state || animator->NextState(layer).name == state;
  }
  /// A point of the sole: under the toes, or the heel.
  Vec3 Contact(HumanBone foot, bool toes) const {
    return animator->Bone(foot)->PointToWorld({0, -skeleton::kAnkleY, toes ? 0.17f : skeleton::kHeelZ});
  }

  // Initialised before the constructor's body runs, which hangs the skeleton and the animator on
  // it.
  SceneObject& view = SceneObject::Create("View");
  Ref<Animator> animator;
};

TEST_F(Person, GoesAtTheSpeedAskedForOnFeetThatStayPlantedAndSound) {
  struct Case {
    float only_forward, x, y, speed;
  };
  // With only_forward set, the speed is about 1.39 times move_y (0.7 gives 0.97, 4 gives 5.56) and
  // then stops growing: 5.6 gives no more than 4 does. With it at zero, every direction listed
  // goes at 2.5.
  const Case cases[] = {{1, 0, 0.7f, 0.97f}, {1, 0, 1, 1.39f},           {1, 0, 2, 2.78f},
                        {1, 0, 4, 5.56f},    {1, 0, 5.6f, 5.56f},        {0, 1, 0, 2.5f},
                        {0, -1, 0, 2.5f},    {0, -0.707f, 0.707f, 2.5f}, {0, 0, -1, 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("only_forward {}, move ({}, {})", c.only_forward, c.x, c.y));
    Set({{"now_move", 1}, {"move_speed", 1}, {"only_forward", c.only_forward}, {"move_x", c.x}, {"move_y", c.y}});
    // Half a minute's worth of settling isn't needed: thirty frames let the blend from the
    // previous case fade out before the distance is counted from the origin.
    RunFrames(30);
    view.SetPosition({});
    constexpr int kFrames = 180;
    float slide = 0, lowest = 1, rearmost = 1, foremost = -1;
    int planted = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      // Both are taken before the frame, so that the view's step and the slip of the toes can be
      // measured across it.
      const Vec3 from = view.Position(), toes = Contact(kLeftFoot, true);
      RunFrames();
      // What the character's physics adds.
      view.SetPosition(view.Position() + (view.Position() - from) * 0.05f);
      const Vec3 now = Contact(kLeftFoot, true);
      // The toes count as planted only if they are within 6 mm of the ground at both ends of the
      // frame. Whatever they then move horizontally in the world is sliding.
      if (Max(toes.y, now.y) < 0.006f) {
        slide += (now - toes).XZ().Length();
        ++planted;
      }
      lowest = Min(lowest, Min(now.y, Contact(kLeftFoot, false).y));
      rearmost = Min(rearmost, view.PointToLocal(At(kLeftFoot)).z);
      foremost = Max(foremost, view.PointToLocal(At(kLeftFoot)).z);
    }
    // The view started at the origin, so its position over the elapsed time is the mean velocity.
    // It includes the twentieth added to each step: for 2.5 m/s the clips themselves cover about
    // 2.38.
    EXPECT_TRUE(Near(view.Position() / (kFrames * kFrame), Vec3{c.x, 0, c.y}.Normalized() * c.speed, c.speed * 0.03f));
    // More than 22 of the 180 frames must have the toes down. This also keeps the division below
    // from being by zero, and a foot that hovers from passing as one that doesn't slide.
    ASSERT_GT(planted, kFrames / 8);
    EXPECT_LT(slide / (planted * kFrame), c.speed * 0.12f);
    EXPECT_GT(lowest, -0.015f);
    // A step sounds when the foot has crossed this line.
    EXPECT_LT(rearmost, 0.015f);
    EXPECT_GT(foremost, 0.015f);
  }
}

TEST_F(Person, StandsWithoutMovingItsFeet) {
  for (const int type : {0, 1, 2}) {
    animator->SetInt("idl_Type", type);
    // Lets the fade from the previous idle end before the feet's places are noted. They are then
    // compared with those same places for 500 frames, so a slow drift adds up and is caught.
    RunFrames(40);
    const Vec3 left = At(kLeftFoot), right = At(kRightFoot);
    for (int i = 0; i < 50; ++i) {
      RunFrames(10);
      ASSERT_TRUE(Near(At(kLeftFoot), left, 0.004f) && Near(At(kRightFoot), right, 0.004f)) << type;
    }
  }
}

TEST_F(Person, OneWhoUsuallyStandsAnotherWayIsToldTheOtherIdlesAfterHisOwn) {
  SceneObject& other = SceneObject::Create("Other");
  assets::RequireModel(bake::Looks().front().ModelPath()).AddNodeTo(other, "Hips");
  Animator& crossing = other.Add<Animator>(PersonGraph(1));
  // Each stands at a point of his own in the loop, which moves a hand by a few centimetres; another idle
  // moves it by twenty or more.
  const auto apart = [&](HumanBone hand) { return DistanceBetween(crossing.Bone(hand)->Position(), At(hand)); };
  for (const int type : {0, 1, 2}) {
    for (const int told : {0, 1, 2}) {
      SCOPED_TRACE(Format("idle {} of one, {} of the other", type, told));
      crossing.SetInt("idl_Type", type);
      animator->SetInt("idl_Type", told);
      RunFrames(40);
      const float most = Max(apart(kLeftHand), apart(kRightHand));
      // The other's idles are shifted by one and wrap round: his type 0 looks like the first one's
      // 1, and his 2 like the first one's 0. All nine pairs are tried, so the six that must differ
      // are checked too.
      if (told == (type + 1) % 3) {
        EXPECT_LT(most, 0.08f);
      } else {
        EXPECT_GT(most, 0.15f);
      }
    }
  }
}

TEST_F(Person, EveryAttackLandsAtItsReachAndThenLetsGo) {
  // The number of attacks is pinned, so that the loop below can't pass by having little or nothing
  // to go through.
  ASSERT_EQ(Fight_AnimInfo::infos().size(), 65u);
  Set({{"now_fight", 1}});
  for (const Fight_AnimInfo& attack : Fight_AnimInfo::infos()) {
    SCOPED_TRACE(EnumName(attack.animType));
    // Time for the last attack to fade, after which the view goes back to the origin, since an
    // attack may have carried it forward.
    RunFrames(20);
    view.SetPosition({});
    const Vec3 head{0, 1.56f, attack.Dist};
    std::vector<HumanBone> to_strike = {attack.bone};
    // kHips as the second bone means that the attack has just one striking bone.
    if (attack.secondBone != kHips) to_strike.push_back(attack.secondBone);

    Set({{"Arm_Shot", attack.IsKick() ? 2 : 1}, {"kik_or_punch_type", static_cast<float>(attack.animType)}});
    // Ends as soon as the graph itself has put Arm_Shot back to 0, or after 75 frames, in which
    // case the last check fails.
    for (int frame = 0; frame < 75 && animator->GetInt("Arm_Shot") != 0; ++frame) {
      RunFrames();
      if (to_strike.empty()) continue;
      const Vec3 way = At(to_strike.front()) - head;
      // Blows to the body count as well: a fist at a height of 1 m and 0.1 m aside is 0.56 m below
      // the head point, and passes. The bones must strike in their order, at most one in a frame.
      if (way.XZ().Length() < 0.25f && way.y < 0.1f && way.Length() < 1) to_strike.erase(to_strike.begin());
    }
    EXPECT_TRUE(to_strike.empty());
    EXPECT_EQ(animator->GetInt("Arm_Shot"), 0);
  }
}

TEST_F(Person, CarClipsStartAndEndWhereTheGamePutsTheViewOnEitherSide) {
  // The sign of x on the side where the door is, so one set of numbers serves for both sides.
  for (const float outwards : {-1.f, 1.f}) {
    Set({{"car_sit_right", outwards > 0}, {"Car", 10}});
    RunFrames();
    EXPECT_TRUE(Near(At(kHips), {0.82f * outwards, 0.46f, -0.68f}, 0.03f));
    RunFrames(90);
    Set({{"Car", 20}});
    RunFrames(30);
    EXPECT_TRUE(IsIn("Seated"));
    // Seated, the hips lie on the view's origin, so the view stands for the seat itself.
    EXPECT_TRUE(Near(At(kHips), {}, 0.01f));

    Set({{"CarPeresadca", 1}});
    RunFrames(2);
    // Changing seats starts with the hips away on the outward side, and the clip brings them back
    // to the origin.
    EXPECT_GT(At(kHips).x * outwards, 0.7f);
    RunFrames(60);
    EXPECT_TRUE(IsIn("Seated"));

    Set({{"Car", 40}});
    RunFrames(120);
    EXPECT_TRUE(Near(At(kHips), {outwards, 1, -0.6f}, 0.2f));
    // By now the origin has come to mean the ground: the heel is at height 0 and the hips are
    // about 1 m above it.
    EXPECT_NEAR(Contact(kLeftFoot, false).y, 0, 0.01f);
    Set({{"Car", 0}});
    RunFrames();
    EXPECT_TRUE(Near(At(kHips), {0, 1, 0}, 0.02f));
    // The whole way in, across and out has left the view where it was; the clips move the hips
    // within it.
    EXPECT_TRUE(Near(view.Position(), {}));
  }
}

TEST_F(Person, DivesThroughTheWindscreenWithHisLegsClearOfTheWheel) {
  // The legs as tapered rods, in the seat's frame (m). Sitting at the wheel, these rough radii overlap its rim by a few
  // centimetres.
  struct Rod {
    HumanBone from, to;
    float radius_from, radius_to;
  };
  constexpr Rod kLegs[] = {{kLeftUpperLeg, kLeftLowerLeg, 0.085f, 0.055f},
                           {kLeftLowerLeg, kLeftFoot, 0.055f, 0.035f},
                           {kRightUpperLeg, kRightLowerLeg, 0.085f, 0.055f},
                           {kRightLowerLeg, kRightFoot, 0.055f, 0.035f},
                           {kLeftFoot, kLeftFoot, 0.045f, 0.04f},
                           {kRightFoot, kRightFoot, 0.045f, 0.04f}};
  constexpr float kRimThickness = 0.017f, kClear = 0.01f;
  const Quat tilt = Quat::FromEuler(bake::kSteeringColumnTilt, 0, 0);
  // The dials' housing stands on the dashboard just beyond the wheel.
  const Bounds binnacle = Bounds::Around(bake::kSteeringWheelOffset + Vec3{0, 0.04f, 0.21f}, {0.36f, 0.16f, 0.16f});
  // The deepest overlap of any leg with the rim or the housing, in metres. Below zero it is the
  // width of the smallest gap.
  const auto overlap = [&] {
    float worst = -kInfinity;
    for (const Rod& rod : kLegs) {
      const Vec3 a = At(rod.from);
      // A foot reaches from the ankle to above its toes.
      const Vec3 b = rod.to == rod.from ? animator->Bone(rod.from)->PointToWorld({0, -0.04f, 0.15f}) : At(rod.to);
      for (int i = 0; i < 48; ++i) {
        const float angle = i * 2 * kPi / 48;
        const Vec3 rim =
            bake::kSteeringWheelOffset + tilt * Vec3{std::cos(angle), std::sin(angle), 0} * bake::kSteeringWheelRadius;
        // How far along the rod, from 0 to 1, its axis comes nearest to this point of the rim. The
        // rod's radius is then blended by the same share.
        const float t = Clamp01(Dot(rim - a, b - a) / Dot(b - a, b - a));
        const float reach = Lerp(rod.radius_from, rod.radius_to, t) + kRimThickness;
        worst = Max(worst, reach - DistanceBetween(rim, Lerp(a, b, t)));
      }
      for (float t = 0; t <= 1; t += 0.1f) {
        // Positive on all three axes only inside the box, so the smallest tells the depth. With
        // 0.05, 0.02 and -0.03 the axis is 3 cm outside, and a rod of radius 0.055 there still
        // overlaps by 0.025.
        const Vec3 inside = binnacle.HalfSize() - Abs(Lerp(a, b, t) - binnacle.Center());
        worst = Max(worst, Min(Min(inside.x, inside.y), inside.z) + Lerp(rod.radius_from, rod.radius_to, t));
      }
    }
    return worst;
  };
  Set({{"Car", 20}, {"car_hands_up", 1}});
  RunFrames(60);
  Set({{"Car", 50}, {"CarExit_Window", 1}});
  RunFrames();
  // From his seat his legs only draw away from the wheel, and once clear of it they stay clear: the thighs must not
  // brush its rim as they pass it.
  float closest = overlap();
  bool cleared = false;
  for (int frame = 1; frame < 30; ++frame) {
    RunFrames();
    SCOPED_TRACE(frame);
    const float now = overlap();
    // Until the legs are clear, each frame may exceed the smallest overlap so far by 2 mm at most:
    // after 0.030 the limit is 0.032. Once a frame has come under 1 cm, that becomes the limit for
    // good.
    EXPECT_LT(now, cleared ? kClear : closest + 0.002f);
    closest = Min(closest, now);
    cleared = cleared || now < kClear;
  }
  // Without this, legs that stayed at their first overlap all the way would pass the loop.
  EXPECT_TRUE(cleared);
  EXPECT_GT(At(kHips).z, 1.5f);  // Out over the bonnet.
}

TEST_F(Person, GetsUpFromEitherSideAndRecoversFromAHit) {
  for (const float face_up : {1.f, -1.f}) {
    Set({{"RagDoll_Up", face_up}});
    // One step of 0.2 s with the parameter raised, which is then lowered again, so that he gets up
    // once and can settle in Idle.
    animator->Advance(0.2f);
    Set({{"RagDoll_Up", 0}});
    // The hips' forward axis points at the sky when he lies on his back and at the ground when he
    // lies on his belly; the sign makes both read as positive.
    EXPECT_GT(animator->Bone(kHips)->Forward().y * face_up, 0.9f);
    EXPECT_LT(At(kHead).y, 0.3f);
    RunFrames(120);
    EXPECT_TRUE(IsIn("Idle"));
  }
  Set({{"hit_body", -1}, {"hit_power", 1}});
  RunFrames(5);
  EXPECT_TRUE(IsIn("Hit"));
  RunFrames(40);
  // The test raised hit_body and didn't lower it, so the graph must have done so.
  EXPECT_EQ(animator->GetInt("hit_body"), 0);
}

TEST_F(Person, ABlowFromTheFrontKeepsTheHandsOffTheOneWhoStruck) {
  // Hanging hands are 4 cm ahead of the chest, and the man who struck stands within half a metre of it. A blow to the
  // face leaves them behind; one to the body folds them over the belly.
  constexpr float kMostReach = 0.25f;
  for (const float high : {0.f, 1.f}) {
    for (const float push : {-1.f, 1.f}) {
      for (const float power : {0.f, 1.f}) {
        SCOPED_TRACE(testing::Message() << "high " << high << ", push " << push << ", power " << power);
        // Lets the previous blow die away, so that each of the eight combinations starts from
        // standing.
        RunFrames(60);
        view.SetPosition({});
        Set({{"hit_body", 1}, {"hit_x", push}, {"hit_y", high}, {"hit_power", power}});
        float reach = 0;
        for (int frame = 0; frame < 40; ++frame) {
          RunFrames();
          // He faces along z, so this is how far a hand gets ahead of the chest. Hands behind it
          // leave the reach at 0.
          for (const HumanBone hand : {kLeftHand, kRightHand}) reach = std::max(reach, At(hand).z - At(kChest).z);
        }
        EXPECT_TRUE(IsIn("Idle"));
        EXPECT_LT(reach, kMostReach);
      }
    }
  }
}

TEST_F(Person, PointsEachGunAheadWhileItFiresAndReloadsOnce) {
  for (const auto& [weapon, layer_name] : {std::pair{"Gun", "R_hand"}, {"Uzi", "R_hand"}, {"Ak47", "Hands"}}) {
    SCOPED_TRACE(weapon);
    const int layer = animator->LayerIndex(layer_name);
    animator->SetLayerWeight(layer, 1);
    Set({{weapon, 1}, {"Weapone_Shot", 1}});
    RunFrames(36);
    // The grip's rotation turns the hand's frame into the gun's, so a gun pointing straight ahead
    // and upright gives the identity.
    const Quat barrel = animator->Bone(kRightHand)->Rotation() * Quat::FromEuler(skeleton::kGripEuler);
    EXPECT_LT(AngleBetween(barrel, Quat::kIdentity), 8);

    Set({{"Weapone_Shot", 0}, {"Weapone_Reload", 1}});
    RunFrames(30);
    EXPECT_TRUE(IsIn(Format("Reload {}", weapon), layer));
    RunFrames(90);
    // Weapone_Reload isn't lowered by the test, so being back in Hold after 120 frames shows that
    // one request gives one reload.
    EXPECT_EQ(animator->CurrentState(layer).name, Format("Hold {}", weapon));

    // The layer keeps its full weight here; putting the gun away must be enough to free the arm.
    Set({{weapon, 0}});
    RunFrames(20);
    EXPECT_LT(At(kRightHand).y, 0.95f) << "the empty layer lets the hanging arm through";
  }
}

TEST_F(Person, CarriesEachGunPointingTheWayHeFacesWhenNotFiring) {
  for (const auto& [weapon, layer_name] : {std::pair{"Gun", "R_hand"}, {"Uzi", "R_hand"}, {"Ak47", "Hands"}}) {
    SCOPED_TRACE(weapon);
    animator->SetLayerWeight(animator->LayerIndex(layer_name), 1);
    Set({{weapon, 1}});
    RunFrames(36);
    const Vec3 barrel = animator->Bone(kRightHand)->Rotation() * Quat::FromEuler(skeleton::kGripEuler) * Vec3::kForward;
    // This angle looks at the heading alone, and says little for a steep barrel: (0, 0.9, 0.44)
    // has a heading of 0 but fails the next check, which holds the barrel within about 45 degrees
    // of straight ahead.
    EXPECT_LT(std::abs(std::atan2(barrel.x, barrel.z)) * kRadToDeg, 12) << "turned aside";
    EXPECT_GT(barrel.z, 0.7f) << "pointed at the sky or the ground";
    Set({{weapon, 0}});
    RunFrames(20);
  }
}

TEST_F(Person, NoBoneOfAnyClipFlipsBetweenTwoFrames) {
  for (const auto& [name, clip] : assets::RequireModel(clips::kFile).clips) {
    for (const AnimationClip::Track& track : clip->tracks) {
      const std::vector<Quat>& keys = track.rotation.values;
      float widest = 0;
      // Measures the turn from each key to the next. A track with one rotation key or none leaves
      // the widest at 0 and passes.
      for (size_t i = 1; i < keys.size(); ++i) widest = Max(widest, AngleBetween(keys[i - 1], keys[i]));
      EXPECT_LT(widest, 65) << name << ", " << track.node;
    }
  }
}

TEST_F(Person, EveryModelKeepsNearItsBudgetOfTriangles) {
  for (const bake::Look& look : bake::Looks()) {
    const Model& model = assets::RequireModel(look.ModelPath());
    // The near and the far mesh have separate limits, so detail added to one can't be paid for by
    // the other.
    EXPECT_LT(model.RequireNode(bake::kNearMesh).mesh->TriangleCount(), 1750) << look.name;
    EXPECT_LT(model.RequireNode(bake::kFarMesh).mesh->TriangleCount(), 360) << look.name;
  }
}

}  // namespace
}  // namespace kestro
