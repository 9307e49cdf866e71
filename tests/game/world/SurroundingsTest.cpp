// The small components of the environment.
#include "engine/math/Geometry.h"
#include "engine/render/BoxProjector.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "game/actors/camera/hCamera.h"
#include "game/startup/settings/Settings.h"
#include "game/world/environment/BlurBehind.h"
#include "game/world/environment/MatLods.h"
#include "game/world/environment/MoveUpDown.h"
#include "game/world/environment/ProjectorCulling.h"
#include "game/world/environment/TreeMatFix.h"
#include "support/SceneTest.h"

namespace kestro {
namespace {

using Surroundings = SceneTest;

TEST_F(Surroundings, ATreeSwaysByTheImpulseOverItsSizeAndThenRests) {
  const struct {
    float impulse, size, first_degrees;
    int frames;
  } kHits[] = {{600, 1, 0, 0}, {1000, 1, 1.997f, 20}, {1000, 4, 0.499f, 20}};
  for (const auto& hit : kHits) {
    TreeMatFix& tree = SceneObject::Create("Tree").Add<TreeMatFix>();
    tree.y_size = hit.size;
    tree.Hit(hit.impulse, Vec3::kForward);
    EXPECT_NEAR(tree.Object().Rotation().Euler().x, hit.first_degrees, 0.01f);
    int frames = 0;
    // Counts frames until the tilt is the same twice running. A tree that never leaned has a tilt
    // equal to the initial 0 and counts none.
    for (float last = 0; std::exchange(last, tree.Object().Up().z) != tree.Object().Up().z; RunFrames()) ++frames;
    EXPECT_EQ(frames, hit.frames);
  }
}

TEST_F(Surroundings, AProjectedShadowShowsOnlyNearAndInViewAndFadesTowardsTheEndOfItsRange) {
  // A copy, because the cases below overwrite the camera's planes and refer to this one for the
  // open view.
  const Frustum everywhere = hCamera::cameraPlanes;
  SceneObject& object = SceneObject::Create("Shadow");
  BoxProjector& projector = object.Add<BoxProjector>();
  const std::shared_ptr<Material> shared = Material::Create("BlobShadow");
  projector.material = shared;
  const ProjectorCulling& culling = object.Add<ProjectorCulling>();
  ASSERT_NE(projector.material, shared);  // Each fades on its own.
  ASSERT_EQ(culling.ViewDistance(), 40);

  const Frustum looking_away = {{Plane{Vec3::kBack, -50}, {}, {}, {}, {}, {}}};
  const struct {
    float distance;
    int density;
    float lod_bias;
    const Frustum& planes;
    bool shown;
    // Compared only where the shadow is shown.
    float alpha;
  } kCases[] = {
      {10, 100, 1, everywhere, true, 1},    {36, 100, 1, everywhere, true, 0.25f}, {40, 100, 1, everywhere, false, 0},
      {10, 4, 1, everywhere, false, 0},     {10, 5, 1, everywhere, true, 1},       {45, 100, 2, everywhere, true, 1},
      {10, 100, 1, looking_away, false, 1},
  };
  // At 40 m the shadow is already gone, and at 36 m a quarter of its strength is left. A lod bias
  // of 2 stretches the range, so that 45 m shows it in full, and density 4 hides what density 5
  // still shows.
  for (const auto& at : kCases) {
    hCamera::firstCamPos = {0, 0, at.distance};
    Settings::objects_dencity = at.density;
    render::Quality().lod_bias = at.lod_bias;
    hCamera::cameraPlanes = at.planes;
    RunFrames();
    EXPECT_EQ(projector.IsEnabled(), at.shown) << at.distance << " m, density " << at.density;
    if (at.shown) {
      EXPECT_NEAR(projector.material->MainColor().a, at.alpha, 0.01f) << at.distance << " m";
    }
  }
  // These values do not belong to the objects of this test, so they are put back by hand.
  hCamera::cameraPlanes = everywhere;
  hCamera::firstCamPos = {};
  Settings::objects_dencity = 100;
  render::Quality() = {};
}

TEST_F(Surroundings, BobbingRepeatsItsCurve) {
  SceneObject& buoy = SceneObject::Create("Buoy");
  buoy.SetPosition({1, 2, 3});
  buoy.Add<MoveUpDown>().curve = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
  // These frames carry the buoy past the curve's end at 1, so that the 60 measured after them show
  // a repeated course, which must still span y from 2 to 3.
  RunFrames(120);
  Bounds travelled = Bounds::Empty();
  for (int frame = 0; frame < 60; ++frame, RunFrames()) travelled.Include(buoy.Position());
  EXPECT_TRUE(Near(travelled.min, {1, 2, 3}, 0.02f));
  EXPECT_TRUE(Near(travelled.max, {1, 3, 3}, 0.02f));
}

TEST_F(Surroundings, TheBlurFollowsTheMarkerEnabledLast) {
  BlurBehind& blur = SceneObject::Create("Camera").Add<BlurBehind>();
  const auto state = [&] { return std::pair(blur.IsEnabled(), BlurBehind::lastAddedDisabler_RenderSettings); };
  EXPECT_EQ(state(), std::pair(false, false));
  Component& menu = SceneObject::Create("Menu").Add<BlurBehindRequared>();
  EXPECT_EQ(state(), std::pair(true, false));
  Component& settings = SceneObject::Create("Settings").Add<BlurBehindDisabler>();
  EXPECT_EQ(state(), std::pair(false, true));
  // Enabling the menu again makes it the last, so the blur returns, while the second value stays
  // true because the settings marker is still there.
  menu.SetEnabled(false);
  menu.SetEnabled(true);
  EXPECT_EQ(state(), std::pair(true, true));
  settings.DestroyNow();
  menu.DestroyNow();
  EXPECT_EQ(state(), std::pair(false, false));
}

TEST_F(Surroundings, AShaderFamilyFallsBackToItsCheapestMember) {
  const auto lit = Shader::Find("Lit"), unlit = Shader::Find("Unlit");
  SceneObject::Create("Tool").Add<MatLods>().items = {{.hi = lit, .med = unlit}};
  const auto material = Material::Create(lit);
  MatLods::AddMat(material, false);
  // The family has no entry below med, so ExtraLow takes that one.
  MatLods::SetType(MatLods::Type::ExtraLow);
  EXPECT_EQ(material->GetShader(), unlit);
  MatLods::SetType(MatLods::Type::NULL_);
  EXPECT_EQ(material->PassCount(), 0);
  // The way back must work even from a material that has lost its passes.
  MatLods::SetType(MatLods::Type::Hi);
  EXPECT_EQ(material->GetShader(), lit);
}

}  // namespace
}  // namespace kestro
