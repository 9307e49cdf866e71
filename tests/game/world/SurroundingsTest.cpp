// The small components of the environment.
#include "engine/math/Geometry.h"
#include "engine/render/Material.h"
#include "game/world/environment/BlurBehind.h"
#include "game/world/environment/MatLods.h"
#include "game/world/environment/MoveUpDown.h"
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
    for (float last = 0; std::exchange(last, tree.Object().Up().z) != tree.Object().Up().z; RunFrames()) ++frames;
    EXPECT_EQ(frames, hit.frames);
  }
}

TEST_F(Surroundings, BobbingRepeatsItsCurve) {
  SceneObject& buoy = SceneObject::Create("Buoy");
  buoy.SetPosition({1, 2, 3});
  buoy.Add<MoveUpDown>().curve = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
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
  MatLods::SetType(MatLods::Type::ExtraLow);
  EXPECT_EQ(material->GetShader(), unlit);
  MatLods::SetType(MatLods::Type::NULL_);
  EXPECT_EQ(material->PassCount(), 0);
  MatLods::SetType(MatLods::Type::Hi);
  EXPECT_EQ(material->GetShader(), lit);
}

}  // namespace
}  // namespace kestro
