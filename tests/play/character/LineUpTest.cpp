#include <cstdlib>
#include <string>
#include <vector>

#include "content/bake/people/People.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Format.h"
#include "engine/scene/Templates.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/character/PlayerControl.h"
#include "game/character/look/PlayerMaterial.h"
#include "game/character/spawn/SpawnPos.h"
#include "game/net/NetManager.h"
#include "game/ui/menus/MenuEsc.h"
#include "game/world/environment/WeatherManager.h"
#include "harness/PlayTest.h"
#include "harness/ProvingGround.h"

namespace kestro {
namespace {

/// Every person in every outfit, standing in rows on the proving ground, a metre apart: one row to each outfit.
class LineUp : public PlayTest {
 protected:
  static constexpr float kSpacing = 1.1f, kRowGap = 2.5f;

  void SetUp() override {
    BootOptions options = ProvingGround();
    options.graphics = std::getenv("KESTRO_PICTURES") != nullptr;
    Boot(options);
    RunFrames(2);
    // Out of the menu, into a game of one.
    if (!NetManager::isSingleMode()) NetManager::me->StartSingleMode();
    if (MenuEsc::me) MenuEsc::me->Object().SetActive(false);
    if (SpawnPos::camNearOfPlayerHome) SpawnPos::camNearOfPlayerHome->Object().SetActive(false);
    const auto looks = bake::Looks();
    for (size_t i = 0; i < looks.size(); ++i) {
      for (size_t outfit = 0; outfit < looks[i].outfits.size(); ++outfit) {
        SceneObject& object = *templates::Require("Actors/Humans/" + std::string(looks[i].name)).Clone();
        object.SetActive(true);
        Control& person = *object.Get<Control>();
        const Vec3 at{(static_cast<float>(i) - static_cast<float>(looks.size() - 1) / 2) * kSpacing, 0,
                      -static_cast<float>(outfit) * kRowGap};
        person.body->SetPose(at, Quat::FromEuler(0, 0, 0));
        person.UpBodyInfo();
        people.push_back({&person, static_cast<int>(outfit)});
      }
    }
    Run(1s);
    for (const Standing& one : people) {
      PlayerMaterial& clothes = *one.person->Object().GetBelow<PlayerMaterial>(Inactive::kInclude);
      clothes.texture = clothes.textures[one.outfit];
      clothes.Apply();
    }
    RunFrames(2);
  }

  /// With KESTRO_PICTURES set to a folder, leaves there what a camera at `eye` looking at `target` sees.
  void Photograph(std::string_view name, Vec3 eye, Vec3 target) {
    const char* const folder = std::getenv("KESTRO_PICTURES");
    if (!folder) return;
    const Ref<CamCurrent> camera = CamCurrent::CreateCamForLoad(nullptr, eye, Quat::Looking(target - eye));
    for (int i = 0; i < 3; ++i) DrawFrame();
    SavePicture(Format("{}/{}.png", folder, name));
    camera->Object().DestroyNow();
  }

  void PhotographAll(std::string_view when) {
    const float width = static_cast<float>(bake::Looks().size()) * kSpacing;
    Photograph(Format("lineup_{}", when), {0, 1.3f, width * 0.95f}, {0, 0.9f, 0});
    Photograph(Format("crowd_{}", when), {1.8f, 2.1f, 5.5f}, {0, 1.1f, -3});
    const auto looks = bake::Looks();
    for (size_t i = 0; i < looks.size(); ++i) {
      const float x = (static_cast<float>(i) - static_cast<float>(looks.size() - 1) / 2) * kSpacing;
      Photograph(Format("face_{}_{}", looks[i].name, when), {x, 1.62f, 0.75f}, {x, 1.55f, 0});
      Photograph(Format("body_{}_{}", looks[i].name, when), {x + 0.5f, 1.1f, 2.6f}, {x, 0.9f, 0});
    }
  }

  struct Standing {
    Control* person;
    int outfit;
  };
  std::vector<Standing> people;
};

TEST_F(LineUp, EveryoneStandsOnTheGroundWithFeetBelowHeadAndHandsAtHisSides) {
  for (const Standing& one : people) {
    const Animator& bones = *one.person->Object().GetBelow<Animator>(Inactive::kInclude);
    const float head = bones.Bone(HumanBone::kHead)->Position().y;
    const float foot = bones.Bone(HumanBone::kLeftFoot)->Position().y;
    EXPECT_GT(head, 1.35f) << one.person->Object().Name();
    EXPECT_LT(head, 1.85f) << one.person->Object().Name();
    EXPECT_LT(foot, 0.2f) << one.person->Object().Name();
    const float hand = bones.Bone(HumanBone::kLeftHand)->Position().y;
    EXPECT_GT(hand, 0.55f) << one.person->Object().Name();
    EXPECT_LT(hand, 1.1f) << one.person->Object().Name();
  }
  if (!std::getenv("KESTRO_PICTURES")) return;
  PhotographAll("day");
  WeatherManager::me->MakeCurrentByName("Night");
  Run(0.5s);
  PhotographAll("night");
}

}  // namespace
}  // namespace kestro
