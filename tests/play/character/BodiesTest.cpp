#include <algorithm>
#include <string>

#include "CharacterTest.h"
#include "content/bake/people/People.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Templates.h"
#include "game/character/ragdoll/RagDoll.h"
#include "game/character/ragdoll/RagDoll_Bone.h"

namespace kestro {
namespace {

/// People of other heights than the player's, on their feet and falling.
class Bodies : public CharacterTest {
 protected:
  void SetUp() override {
    Start();
    GoToYard();
  }

  static PlayerControl& Person(const bake::Look& look, Vec3 at) {
    SceneObject& object = *templates::Require("Actors/Humans/" + std::string(look.name)).Clone();
    object.SetActive(true);
    auto& person = *object.Get<PlayerControl>();
    PutAt(person, at);
    return person;
  }

  static const bake::Look& Named(std::string_view name) {
    return *std::ranges::find(bake::Looks(), name, &bake::Look::name);
  }
};
RUN_HEADLESS(Bodies);

TEST_P(Bodies, AFallingBodyIsAsBigAsTheLivingOne) {
  using enum HumanBone;
  // Limbs whose joints nothing else moves; what lies between the chest and the shoulders does.
  constexpr HumanBone kLimbs[][2] = {{kHips, kLeftUpperLeg},
                                     {kLeftUpperLeg, kLeftLowerLeg},
                                     {kRightUpperLeg, kRightLowerLeg},
                                     {kLeftUpperArm, kLeftLowerArm},
                                     {kRightUpperArm, kRightLowerArm}};
  const auto [shortest, tallest] = std::ranges::minmax(bake::Looks(), {}, &bake::Look::height);
  for (const bake::Look* look : {&shortest, &tallest}) {
    SCOPED_TRACE(look->name);
    PlayerControl& person = Person(*look, {3, 0, 0});
    Run(1s);
    const auto length = [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
      return DistanceBetween(a->Position(), b->Position());
    };
    PerBone<float> living{};
    for (const auto [parent, bone] : kLimbs)
      living[bone] = length(person.animator->Bone(parent), person.animator->Bone(bone));

    person.ragdoll->Faint();  // So that he stays down.
    ASSERT_TRUE(person.ragdoll->isRagdolled());
    PerBone<Ref<SceneObject>> pieces{};
    const auto gather = [&](const auto& self, const RagDoll_Bone& piece) -> void {
      pieces[piece.boneType] = piece.Object();
      for (const Ref<RagDoll_Bone>& child : piece.childs) self(self, *child);
    };
    gather(gather, *person.ragdoll->usedRagDoll->rootBodyParts);
    for (const auto [parent, bone] : kLimbs) {
      SCOPED_TRACE(kHumanBones[bone].name);
      EXPECT_NEAR(length(pieces[parent], pieces[bone]), living[bone], 0.01f);
    }
    // Once he lies still, what is drawn lies where the pieces do.
    Run(2s);
    for (const HumanBone bone : {kLeftLowerLeg, kRightLowerLeg, kChest, kHead}) {
      SCOPED_TRACE(kHumanBones[bone].name);
      EXPECT_LT(DistanceBetween(person.animator->Bone(bone)->Position(), pieces[bone]->Position()), 0.01f);
    }
    person.ragdoll->ForceReset();
    person.Object().DestroyNow();
  }
}

// Lying on his front or his back, a stout one rests on his belly, not on a slim one's trunk inside it, on his hair
// and on his insteps; sleeves, hands, heels and a skirt rest on the ground too.
TEST_P(Bodies, NoPartOfABodyLiesInTheGround) {
  constexpr float kSunk = 0.035f;  // The clothes and the hair give, and the thighs draw the seat along with them.
  const auto lowest_skin = [&](const PlayerControl& person, const bake::Look& look) {
    const Model& model = assets::RequireModel(look.ModelPath());
    const Model::Node& body = model.RequireNode(bake::kNearMesh);
    std::vector<Mat4> skinning;
    for (size_t joint = 0; joint < body.joints.size(); ++joint) {
      const std::string& name = model.nodes[body.joints[joint]].name;
      const auto bone = std::ranges::find(kHumanBones, name, &HumanBoneInfo::name);
      skinning.push_back(person.animator->Bone(static_cast<HumanBone>(bone - std::begin(kHumanBones)))->LocalToWorld() *
                         body.bind_poses[joint]);
    }
    std::pair<float, std::string> lowest{kFloatMax, ""};
    const MeshData& skin = body.mesh->Data();
    for (size_t vertex = 0; vertex < skin.positions.size(); ++vertex) {
      Vec3 at;
      const BoneWeights& weights = skin.bone_weights[vertex];
      for (int i = 0; i < 4; ++i)
        at += skinning[weights.bones[i]].TransformPoint(skin.positions[vertex]) * weights.weights[i];
      const std::string& bone = model.nodes[body.joints[weights.bones[0]]].name;
      if (at.y < lowest.first) lowest = {at.y, bone};
    }
    return lowest;
  };
  // Each fall flails the limbs at random: a few of them, for every look, with what he held in his hands.
  for (const bake::Look& look : bake::Looks()) {
    for (const float push : {3.f, -3.f}) {
      for (const uint64_t spins : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << look.name << (push > 0 ? " on his front" : " on his back") << ", spins "
                                        << spins);
        PlayerControl& person = Person(look, {3, 0, 0});
        Run(200ms);
        Random::Shared() = Random(spins);
        person.ragdoll->velocity_when_ragdolled = {0, 0, push};
        person.ragdoll->Faint();
        ASSERT_TRUE(person.ragdoll->isRagdolled());
        Run(3s);
        const auto [height, bone] = lowest_skin(person, look);
        EXPECT_GT(height - kYard.y, -kSunk) << bone;
        person.ragdoll->ForceReset();
        person.Object().DestroyNow();
      }
    }
  }
}

TEST_P(Bodies, TwoOfOneLookStandingAboutTogetherAreNotInStep) {
  for (const std::string_view name : {"Male", "Worker"}) {
    SCOPED_TRACE(name);
    PlayerControl& one = Person(Named(name), {2, 0, 0});
    PlayerControl& other = Person(Named(name), {-2, 0, 0});
    // Over a few seconds of his idle, he shifts his weight and looks about while the other one does something else.
    float most_apart = 0;
    for (int second = 0; second < 6; ++second) {
      Run(1s);
      const auto turn = [](const PlayerControl& person) {
        return person.animator->Bone(HumanBone::kHead)->LocalRotation();
      };
      most_apart = Max(most_apart, AngleBetween(turn(one), turn(other)));
    }
    EXPECT_GT(most_apart, 5);
    one.Object().DestroyNow();
    other.Object().DestroyNow();
  }
}

}  // namespace
}  // namespace kestro
