/*
 * Clones a character for each pairing of look and outfit into a centred grid, then checks the
 * heights of their bones against the skeleton's constants scaled to each look. SetUp boots the
 * game, leaves the menu and fills `people`, which the test walks. The pictures don't read that
 * list: they work out the columns again from the looks, so both places must keep the same formula.
 * KESTRO_PICTURES turns on graphics and, once everyone is measured, pictures by day and by night.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "content/bake/people/People.h"
#include "content/bake/people/Skeleton.h"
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
    // Being set is what counts here, even to an empty value; Photograph makes the same check, so
    // pictures are never asked for without graphics.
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
        // Columns are centred on x = 0: with five looks, the first stands at (0 - 2) * 1.1 = -2.2
        // and the last at 2.2. Outfit 0 is the front row at z = 0, and outfit 2 stands at z = -5.
        const Vec3 at{(static_cast<float>(i) - static_cast<float>(looks.size() - 1) / 2) * kSpacing, 0,
                      -static_cast<float>(outfit) * kRowGap};
        person.body->SetPose(at, Quat::FromEuler(0, 0, 0));
        person.UpBodyInfo();
        people.push_back({&person, &looks[i], static_cast<int>(outfit)});
      }
    }
    Run(1s);
    for (const Standing& one : people) {
      PlayerMaterial& clothes = *one.person->Object().GetBelow<PlayerMaterial>(Inactive::kInclude);
      // The outfit's index picks the texture, so a character needs a texture for each outfit of
      // its look, in the same order.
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
    // Each picture makes its own camera, so this one must go before the next is taken.
    camera->Object().DestroyNow();
  }

  void PhotographAll(std::string_view when) {
    // The camera backs away as the row grows: ten looks make it 11 m wide and put the camera at z
    // = 10.45.
    const float width = static_cast<float>(bake::Looks().size()) * kSpacing;
    Photograph(Format("lineup_{}", when), {0, 1.3f, width * 0.95f}, {0, 0.9f, 0});
    Photograph(Format("crowd_{}", when), {1.8f, 2.1f, 5.5f}, {0, 1.1f, -3});
    const auto looks = bake::Looks();
    for (size_t i = 0; i < looks.size(); ++i) {
      const float x = (static_cast<float>(i) - static_cast<float>(looks.size() - 1) / 2) * kSpacing;
      // Aimed at z = 0, so the close pictures show the first outfit of each look.
      Photograph(Format("face_{}_{}", looks[i].name, when), {x, 1.62f, 0.75f}, {x, 1.55f, 0});
      Photograph(Format("body_{}_{}", looks[i].name, when), {x + 0.5f, 1.1f, 2.6f}, {x, 0.9f, 0});
    }
  }

  struct Standing {
    Control* person;
    const bake::Look* look;
    int outfit;
  };
  std::vector<Standing> people;
};

/// Measured from where the view stands, which the soles reach below.
TEST_F(LineUp, EveryoneStandsAtTheHeightOfHisLookWithHisHandsBelowHisShoulders) {
  using namespace skeleton;
  for (const Standing& one : people) {
    SCOPED_TRACE(one.look->name);
    const Animator& bones = *one.person->Object().GetBelow<Animator>(Inactive::kInclude);
    const float ground = bones.Object().Position().y, scale = one.look->height / kHeight;
    // Heights count from the animator's own object, so the ground's height in the world cancels
    // out.
    const auto height = [&](HumanBone bone) { return bones.Bone(bone)->Position().y - ground; };
    EXPECT_NEAR(height(HumanBone::kHead), kShapes[HumanBone::kHead].joint.y * scale, 0.02f);
    for (const HumanBone foot : {HumanBone::kLeftFoot, HumanBone::kRightFoot}) {
      EXPECT_NEAR(height(foot), kAnkleY * scale, 0.01f);
    }
    for (const HumanBone hand : {HumanBone::kLeftHand, HumanBone::kRightHand}) {
      // A band rather than a height, as hands move with the pose; arms held straight out at the
      // shoulders would fail the upper limit.
      EXPECT_GT(height(hand), kKnuckleY * scale * 0.85f);
      EXPECT_LT(height(hand), kShoulderY * scale - 0.1f);
    }
  }
  if (!std::getenv("KESTRO_PICTURES")) return;
  PhotographAll("day");
  WeatherManager::me->MakeCurrentByName("Night");
  Run(0.5s);
  PhotographAll("night");
}

}  // namespace
}  // namespace kestro
