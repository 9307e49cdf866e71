#pragma once

#include <algorithm>
#include <array>

#include "content/bake/people/Skeleton.h"
#include "engine/animation/Animator.h"
#include "game/actors/camera/Cam.h"
#include "game/startup/settings/SettingsRender.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/wheels/UI_SitSelect.h"
#include "game/vehicles/seats/Sitdown.h"
#include "harness/YardTest.h"

namespace kestro {

inline constexpr SitID kDriver{true, 1}, kPassenger{false, 1};

/// What is seen decides what is animated, so these tests run both headless and drawn.
class CharacterTest : public YardTest, public testing::WithParamInterface<bool> {
 protected:
  using State = PlayerInCar::CarState;
  using Choice = UI_SitSelect::Type;

  /// Boots to the menu. The pictures are few and cheap, for only their being drawn matters.
  void Start() {
    Boot({.graphics = GetParam(), .frames_per_picture = 30, .device = {.displays = {{640, 360}}}});
    WaitForMenu();
    SettingsValues::Render& settings = *SettingsValues::me->render;
    settings.quality.SetType(SettingsQuality::Types::Fastest);
    settings.deffered.Set(false);
    settings.resolution.SetValue("50");
  }

  [[nodiscard]] bool Reaches(State state, Duration limit = 15s) {
    return RunUntil([&] { return CarState() == state; }, limit);
  }

  /// Holds the seat wheel open, and moves the mouse towards a sector until that is lit.
  void ChooseOnWheel(Choice choice) {
    const UI_SitSelect& wheel = *GameUI::me->sitSelect;
    const UI_SitSelect::It& sector = wheel.items[static_cast<int>(choice)];
    Press(Key::E);
    Run(300ms);
    const auto lit = [&] {
      MoveMouseBy(sector.GetAncoredPosition().Normalized() * 12);
      return wheel.lastSelectImage == &sector;
    };
    EXPECT_TRUE(RunUntil(lit, 1s));
    Release(Key::E);
    RunFrames();
  }

  /// Steps through the cameras.
  void ChooseView(bool first_person) {
    for (int taps = 0; taps < 8 && Cam::isFirstPerson() != first_person; ++taps) Hold(Key::C, 100ms);
    Run(1s);
    EXPECT_EQ(Cam::isFirstPerson(), first_person);
  }

  Vec3 BonePosition(HumanBone bone) const { return player->animator->Bone(bone)->Position(); }

  /// The heels and balls of both his feet, wherever they point.
  static std::array<Vec3, 4> Soles(const PlayerControl& person) {
    std::array<Vec3, 4> soles;
    int next = 0;
    for (const HumanBone foot : {HumanBone::kLeftFoot, HumanBone::kRightFoot})
      for (const float z : {skeleton::kHeelZ, skeleton::kBallZ})
        soles[next++] = person.animator->Bone(foot)->PointToWorld({0, -skeleton::kAnkleY, z});
    return soles;
  }
  /// How high his lower sole, heel or ball, is above the yard (m).
  static float LowestSole(const PlayerControl& person) {
    return std::ranges::min(Soles(person), {}, &Vec3::y).y - kYard.y;
  }
};

#define RUN_HEADLESS_AND_DRAWN(Suite) \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::Bool(), [](const auto& run) { return run.param ? "Drawn" : "Headless"; })

/// For the rules that no picture can change.
#define RUN_HEADLESS(Suite) \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(false), [](const auto&) { return "Headless"; })

}  // namespace kestro
