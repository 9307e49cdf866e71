#include <gmock/gmock.h>

#include "AtTheWheel.h"
#include "content/bake/city/Places.h"
#include "content/bake/city/plan/Layout.h"
#include "content/bake/city/plan/Polyline.h"
#include "content/bake/city/plan/Terrain.h"
#include "content/bake/city/scenery/Scenery.h"
#include "game/actors/camera/Cam.h"
#include "game/actors/camera/hCamera.h"
#include "game/actors/input/InputControl.h"
#include "game/ai/TrafficItem.h"

namespace kestro {
namespace {

bool IsTree(const bake::Placement& each) {
  for (const std::string_view name : {"Oak", "Maple", "Cherry", "StreetTree", "Pine", "Cypress"}) {
    if (each.type->name == name) return true;
  }
  return false;
}

/// A tree to drive at, and where to start so as to meet it head on.
struct Target {
  Vec2 tree;
  Vec2 start;
  float yaw;  ///< Clockwise from north.
};

/// The park's tree nearest home, but no nearer than `from_home_at_least`, with a clear run over the grass of `run`
/// metres at it.
std::optional<Target> TreeWithARunUp(float run, float from_home_at_least) {
  const auto& placements = bake::Scenery::Island().placements;
  std::vector<const bake::Placement*> trees;
  for (const auto& each : placements) {
    if (!IsTree(each) || bake::DistrictAt(each.position.XZ()) != bake::District::kPark) continue;
    if (DistanceBetween(each.position.XZ(), places::kHomeCar.position.XZ()) < from_home_at_least) continue;
    trees.push_back(&each);
  }
  std::ranges::sort(trees, {}, [](const bake::Placement* each) {
    return DistanceBetween(each->position.XZ(), places::kHomeCar.position.XZ());
  });
  for (const bake::Placement* tree : trees) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const Vec2 towards = bake::Heading(static_cast<float>(degrees));
      const Vec2 start = tree->position.XZ() - towards * run;
      const auto in_the_way = [&](const bake::Placement& other) {
        if (&other == tree) return false;
        const Vec2 to = other.position.XZ() - start;
        const float along = Dot(to, towards);
        if (along < -4 || along > run + 4) return false;
        return std::abs(Cross(towards, to)) < 3.5f;
      };
      if (std::ranges::none_of(placements, in_the_way) && bake::DistrictAt(start) == bake::District::kPark) {
        return Target{tree->position.XZ(), start, static_cast<float>(degrees)};
      }
    }
  }
  return std::nullopt;
}

/// The player's own car, driven off its drive into the park.
class ParkCrash : public AtTheWheel, public testing::WithParamInterface<float> {
 protected:
  void TakeHomeCar() {
    Boot();
    EnterStreet();
    const auto at_home = [&] {
      for (const Ref<Control>& actor : Control::controls) {
        if (actor->ToCar() && DistanceBetween(actor->body_pos.XZ(), places::kHomeCar.position.XZ()) < 1) {
          car = actor->ToCar();
          return true;
        }
      }
      return false;
    };
    ASSERT_TRUE(RunUntil(at_home, 20s));
    const Ref<Control> player = InputControl::GetFirstUser()->current;
    player->SetParentControl(car);
    buttons = player->input->buts;
    buttons->isInputKeyBoard = buttons->isJoyInput = false;
    Run(2s);
  }

  bool IsListed() const { return std::ranges::find(Control::controls, Ref<Control>(car)) != Control::controls.end(); }
};
INSTANTIATE_TEST_SUITE_P(, ParkCrash, testing::Values(30.f, 120.f, 200.f),
                         [](const auto& row) { return std::to_string(static_cast<int>(row.param)) + "mFromHome"; });

// A wreck left where it crashed is still the player's to find: neither the pool nor the kerb at home takes it, and
// the camera, turned to it from where the driver landed, has it in view.
TEST_P(ParkCrash, TheHomeCarStaysWhereItHitsATree) {
  constexpr float kKmh = 90;
  const std::optional<Target> target = TreeWithARunUp(85, GetParam());
  ASSERT_TRUE(target);
  TakeHomeCar();
  PlaceInCity(bake::terrain::OnStreet(target->start), target->yaw);
  const bool thrown = RunUntil(
      [&] {
        Steer(Cross(car->body_dir.XZ().Normalized(), (target->tree - car->body_pos.XZ()).Normalized()) * 2);
        Cruise(kKmh);
        return car->child_controls.empty();
      },
      12s);
  Push(But::Car_Gaz, 0);
  Steer(0);
  ASSERT_TRUE(thrown);
  ASSERT_TRUE(RunUntil([&] { return car->linM < 0.2f; }, 3s)) << "the wreck never comes to rest";
  const Vec3 wreck = car->body_pos;
  EXPECT_LT(DistanceBetween(wreck.XZ(), target->tree), 5);
  RunWhile(3s, [&] {
    ASSERT_TRUE(car->Object().IsActive());
    ASSERT_TRUE(IsListed());
    ASSERT_LT(DistanceBetween(car->body_pos, wreck), 0.5f);
  });
  EXPECT_NEAR(car->body_pos.y - car->buttomY, bake::terrain::Height(wreck.XZ()), 0.3f);

  Cam::me->ResetRotation(Quat::FromEuler(0, bake::YawOf((wreck - hCamera::firstCamPos).XZ()), 0));
  Run(0.5s);
  EXPECT_TRUE(car->is_view_visibled_in_cam);
}

}  // namespace
}  // namespace kestro
