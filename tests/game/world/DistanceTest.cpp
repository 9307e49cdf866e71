/*
 * Checks how props, strips and effects appear, fade and vanish with the camera's distance, and
 * that their workers are let go. Distances places a DistanceManager, whose job evaluates the
 * workers while frames run; GoTo moves the camera and runs frames so that the answers arrive. Some
 * tests drive a DistanceWorker directly through its callbacks, others look at the renderers or at
 * weak pointers to the workers. The lifetime tests destroy props at awkward moments and then count
 * what is left.
 */
#include "WorldTest.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/startup/settings/Settings.h"
#include "game/world/distance/Distance.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/distance/DistanceView.h"
#include "game/world/impostors/ImposterJob.h"

namespace kestro {
namespace {

constexpr DistanceWorker::Faces kUnitCube = {1, 1, 1, 1, 1, 1}, kPlate = {1, 1, 0, 0, 0, 0};

class Distances : public WorldTest {
 protected:
  Distances() { Place<DistanceManager>(); }

  static Distance& AddProp(Vec3 position, float area = 1,
                           Distance::ImposterType imposter = Distance::ImposterType::Auto) {
    return Place<Distance>([&](Distance& prop) {
      prop.Object().SetPosition(position);
      prop.distances.fill(area);
      prop.imposterType = imposter;
      prop.lod_0 = {prop.Object().Add<MeshRenderer>()};
    });
  }
  static bool IsShown(const Distance& prop) { return prop.lod_0[0]->IsEnabled(); }
};

TEST_F(Distances, RangeFollowsTheAreaThatTheCameraSees) {
  // The range is 100 m times the root of the seen area. Each axis counts by its share of |x| + |y|
  // + |z| of the direction in the prop's own space, and scale enlarges the faces: 3 * 3 = 9 gives
  // 300. For the plate seen at a slant, 0.5 / 1.366 = 0.366, and its root gives 60.5. A view that
  // finds no area counts as 999, hence 3160.7.
  const struct {
    DistanceWorker::Faces faces;
    Vec3 direction, euler, scale;
    float range;
  } kCases[] = {
      {kUnitCube, {1, 2, 3}, {}, {1, 1, 1}, 100},      {kUnitCube, {0, 0, 1}, {}, {-3, 3, 7}, 300},
      {kPlate, {0, -1, 0}, {}, {1, 1, 1}, 100},        {kPlate, {0, 0.5f, 0.866f}, {}, {1, 1, 1}, 60.5f},
      {kPlate, {0, 0, 1}, {90, 0, 0}, {1, 1, 1}, 100}, {kPlate, {0, 0, 1}, {}, {1, 1, 1}, 3160.7f},
  };
  for (const auto& [faces, direction, euler, scale, range] : kCases) {
    const auto worker = std::make_shared<DistanceWorker>(faces, nullptr);
    worker->SetData(direction * 10, Quat::FromEuler(euler), scale);
    worker->SetDistanceWokrerEnable(true);
    EXPECT_NEAR(worker->maxDistByCurDesity, range, 0.1f);
  }
}

TEST_F(Distances, AStripIsMeasuredToItsNearestPointAndFadesOverTheLastFifth) {
  bool visible = false;
  float opacity = 1;
  const auto strip = std::make_shared<DistanceWorker>(
      kUnitCube, [&](bool now) { visible = now; }, nullptr, [&](float now) { opacity = now; });
  const Vec3 line[] = {{0, 0, 0}, {0, 0, 500}, {0, 0, 1000}};
  // Turned by 90 degrees, the line runs along x from -700 to 300 at z 90. Its nearest point to the
  // camera is 90 m away, between two of its points, while the nearest of those is about 219 m off
  // and out of range.
  strip->SetData({-700, 0, 90}, Quat::FromEuler(0, 90, 0), Vec3::kOne, line);
  strip->SetDistanceWokrerEnable(true);
  EXPECT_TRUE(visible);
  // 90 m is half way through the fade from 80 to 100 m, where the opacity is a quarter and not a
  // half.
  EXPECT_NEAR(opacity, 0.25f, 0.001f);
  GoTo({0, 0, 20});
  EXPECT_EQ(opacity, 1);
  GoTo({0, 0, -11});
  EXPECT_FALSE(visible);
}

TEST_F(Distances, RenderersComeAndGoAtTheRangeHoweverTheCameraGetsThere) {
  const Distance& prop = AddProp({0, 0, 500});
  EXPECT_FALSE(IsShown(prop));
  // Creeps up in steps of less than a metre, which must not add up to an early or a missed switch.
  // The prop at 500 has a range of 100, so it is due only beyond z 400.
  for (float z = 0; z < 399; z += 0.83f) GoTo({0, 0, z}, 1);
  EXPECT_FALSE(IsShown(prop));
  GoTo({0, 0, 401}, 2);
  EXPECT_TRUE(IsShown(prop));
  // One long jump, to a place where nothing on the way was evaluated.
  GoTo({5000, 0, 0}, 2);
  EXPECT_FALSE(IsShown(prop));
}

TEST_F(Distances, OnlyLargeObjectsGetImpostorsUnlessTheySayOtherwise) {
  using enum Distance::ImposterType;
  // With Auto the limit is an area of 10, inclusive; Use and NotUse decide regardless of the area.
  EXPECT_FALSE(AddProp({}, 9.99f).imposter_job);
  EXPECT_TRUE(AddProp({}, 10).imposter_job);
  EXPECT_TRUE(AddProp({}, 0.1f, Use).imposter_job);
  EXPECT_FALSE(AddProp({}, 1000, NotUse).imposter_job);
}

// Also meant for the sanitizers: the job runs while its workers are moved, switched and destroyed.
TEST_F(Distances, OwnersMayDoAnythingWhileTheJobRuns) {
  std::vector<Ref<Distance>> props(300);
  std::weak_ptr<DistanceWorker> first;
  for (int frame = 0; frame < 200; ++frame) {
    // A seventh of the props is touched in each frame, so each one comes up every seven frames. It
    // is created if it is gone, destroyed if (i + frame) % 3 is 0, and otherwise switched off,
    // moved and switched on. Prop 0 is made in frame 0, moved in 7 and 14 and destroyed in 21, so
    // its first worker must have expired by the end.
    for (size_t i = frame % 7; i < props.size(); i += 7) {
      const Vec3 place = {0, 0, static_cast<float>((i * 37 + frame) % 400)};
      if (!props[i]) {
        props[i] = AddProp(place, i % 2 ? 1 : 20);
        if (i == 0 && frame == 0) first = props[i]->worker;
      } else if ((i + frame) % 3 == 0) {
        props[i]->Object().DestroyNow();
      } else {
        props[i]->Object().SetActive(false);
        props[i]->Object().SetPosition(place);
        props[i]->Object().SetActive(true);
      }
    }
    GoTo({0, 0, frame % 2 * 150.f}, 1);
  }
  GoTo({0, 0, -0.5f});
  // A Ref whose object was destroyed equals null, so the survivors remain to be compared with the
  // manager's count.
  std::erase(props, nullptr);
  EXPECT_EQ(DistanceManager::instance()->worker_count, std::ssize(props));
  EXPECT_TRUE(first.expired());
  for (const Ref<Distance>& prop : props) {
    // Up to z 99 a prop is at most 99.5 m from the camera, within its range of 100. Those with an
    // impostor are left out, since the picture may stand in for the renderer.
    if (prop->imposter_job || prop->Object().Position().z > 99) continue;
    EXPECT_TRUE(IsShown(*prop));
  }
}

/// After the hand-over, places a prop that its enabling evaluation finds visible, and lets it go at the end of the
/// same frame, as a streamed prop may be when its holder goes.
class Fleeting : public Component {
 public:
  float area = 1;
  void AfterFrameStep() override {
    if (std::exchange(done_, true)) return;
    SceneObject& object = SceneObject::Create("Fleeting");
    // Stays inactive until it is filled in, because enabling evaluates at once with whatever
    // areas, renderers and position it finds.
    object.SetActive(false);
    Distance& prop = object.Add<Distance>();
    prop.distances.fill(area);
    prop.lod_0 = {object.Add<MeshRenderer>()};
    object.SetPosition({0, 0, std::sqrt(area) * 100 - 5});  // Near the end of its range: it asks for its pose.
    object.SetActive(true);
    object.Destroy();
  }

 private:
  bool done_ = false;
};

// Enabling evaluates at once and may post events for the next hand-over (for its impostor, or for its pose); a prop
// that is gone by then must not leave them behind.
TEST_F(Distances, APropThatComesAndGoesWithinOneFrameLeavesNothingBehind) {
  for (const float area : {1.f, 20.f}) {  // Without and with an impostor.
    Place<Fleeting>([&](Fleeting& fleeting) { fleeting.area = area; });
    Run(3);
  }
  const Distance& next = AddProp({0, 0, 50});
  Run(2);
  // Index 0 is the first place in the list; a worker left behind would still occupy it.
  EXPECT_EQ(next.worker->addedToIndex, 0);
  EXPECT_TRUE(IsShown(next));
}

TEST_F(Distances, WorkersOutliveTheirManager) {
  Distance& prop = AddProp({0, 0, 150});
  Run(2);
  ExpectError("Distance already exists");
  DistanceManager& second = Place<DistanceManager>();
  // Brings the prop from 150 m to 50 m, so it shows only if workers are still evaluated with the
  // second manager present.
  GoTo({0, 0, 100});
  EXPECT_TRUE(IsShown(prop));
  second.Object().DestroyNow();
  prop.Object().DestroyNow();
  Run(3);
  EXPECT_EQ(DistanceManager::instance()->worker_count, 0);
}

// As on a server or in a tool: nothing ever applies what the props post.
using WithoutAManager = WorldTest;

TEST_F(WithoutAManager, APropThatComesAndGoesIsLetGoWithItsImpostor) {
  Distance& prop = Place<Distance>([](Distance& prop) {
    prop.Object().SetPosition({0, 0, 150});
    prop.distances.fill(20);
    prop.imposterType = Distance::ImposterType::Use;
    prop.lod_0 = {prop.Object().Add<MeshRenderer>()};
  });
  // Weak pointers do not keep their targets alive. They expire only when no queue or owner holds
  // the worker or the impostor any longer.
  const std::weak_ptr<DistanceWorker> worker = prop.worker;
  const std::weak_ptr<ImposterJob> impostor = prop.imposter_job;
  ASSERT_FALSE(impostor.expired());
  prop.Object().SetActive(false);
  prop.Object().SetActive(true);
  prop.Object().DestroyNow();
  Run(1);
  EXPECT_TRUE(worker.expired());
  EXPECT_TRUE(impostor.expired());
}

TEST_F(Distances, EffectsFadeByPlainDistance) {
  render::Quality().lod_bias = 2;
  Settings::isActualDefferedRendering = true;
  SceneObject& lamp = SceneObject::Create("Lamp");
  Light& light = lamp.Add<Light>();
  light.intensity = 4;
  const ParticleSystem& smoke = lamp.Add<ParticleSystem>();
  DistanceView& view = lamp.Add<DistanceViewLight>();
  lamp.Add<DistanceViewParticles>();

  GoTo({26.25f, 0, 0});
  // Half of 4. Back at 22 m the light must have the full 4 again, so the fade may not overwrite
  // the intensity that it starts from.
  EXPECT_FLOAT_EQ(light.intensity, 2);
  GoTo({30.1f, 0, 0});
  EXPECT_FALSE(light.IsEnabled() || smoke.emitting);
  GoTo({22, 0, 0});
  EXPECT_TRUE(light.IsEnabled() && smoke.emitting && light.intensity == 4);

  // Switching the setting off and on again is not enough to bring the lamp back: it stays dark
  // until ActualRenderPathChange is called. SetCanEnabled(false) then keeps it dark although it is
  // in range.
  Settings::isActualDefferedRendering = false;
  Run(1);
  Settings::isActualDefferedRendering = true;
  Run(1);
  EXPECT_FALSE(light.IsEnabled());
  view.ActualRenderPathChange();
  Run(2);
  EXPECT_TRUE(light.IsEnabled());
  view.SetCanEnabled(false);
  Run(1);
  EXPECT_FALSE(light.IsEnabled());
}

}  // namespace
}  // namespace kestro
