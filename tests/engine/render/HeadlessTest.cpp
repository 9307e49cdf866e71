/*
 * Checks the parts of rendering that answer with numbers instead of pictures: camera projection,
 * shared and private meshes and materials, bounds, normals, particle counts and shader text. The
 * tests build scene objects or shaders on the fixture and read the results straight from them,
 * with RunFrames moving the particles on. The feature tests hand property values to
 * gl::Program::FeaturesOf and compare the bits it returns, which follow the order in which the
 * text declares the features.
 */
#include "RenderTest.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/Program.h"

namespace kestro {
namespace {

using Headless = SceneTest;

TEST_F(Headless, DisabledCameraProjectsAndCastsRays) {
  render::SetScreenSize(800, 400);
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.SetEnabled(false);
  camera.field_of_view = 90;
  camera.Object().SetPose({10, 0, 0}, Quat::FromEuler(0, 90, 0));

  // Looking along +x, -z is to the right; 5 m ahead the view is 20 m by 10 m.
  EXPECT_TRUE(Near(camera.WorldToScreen({15, 2.5f, -5}), {600, 300, 5}));
  // Behind the eye the depth is negative, and dividing by it mirrors the point through the
  // screen's centre: (600, 300) becomes (200, 100).
  EXPECT_TRUE(Near(camera.WorldToScreen({5, 2.5f, -5}), {200, 100, -5}));
  EXPECT_TRUE(Near(camera.ScreenToWorld({600, 300, 5}), {15, 2.5f, -5}));
  EXPECT_TRUE(Near(camera.ScreenRay({600, 300}).direction, Vec3{5, 2.5f, -5}.Normalized()));

  camera.orthographic = true;
  camera.orthographic_size = 10;
  EXPECT_TRUE(Near(camera.WorldToViewport({100, 5, -10}), {0.75f, 0.75f, 90}));
  // The size is half the view's height, so the view is 40 m by 20 m and its corner lies 20 m right
  // and 10 m up. x is 10 + 1 plus the 0.3 m ahead of the camera at which the ray starts.
  EXPECT_TRUE(Near(camera.ViewportRay({1, 1}).At(1), {11.3f, 10, -20}));
}

TEST_F(Headless, RendererSharesUntilItAsksForItsOwn) {
  const auto shared = Material::Create("Lit", Color::kRed);
  MeshRenderer& renderer = SceneObject::Create("Car").Add<MeshRenderer>(Mesh::Cube(), shared);
  const auto own = renderer.OwnMaterial();
  own->SetMainColor(Color::kBlue);
  renderer.OwnMesh()->Edit().positions[0].y = 9;
  EXPECT_EQ(shared->MainColor(), Color::kRed);
  EXPECT_EQ(renderer.OwnMaterial(), own);
  EXPECT_FLOAT_EQ(Mesh::Cube()->LocalBounds().max.y, 0.5f);

  const Ref<MeshRenderer> copy = CloneWithObject(renderer);
  copy->OwnMaterial()->SetMainColor(Color::kGreen);
  EXPECT_EQ(own->MainColor(), Color::kBlue);
  EXPECT_NE(copy->OwnMesh(), renderer.OwnMesh());

  // Assigning shared materials drops the private copy, so the next OwnMaterial() copies the red
  // one afresh.
  renderer.SetSharedMaterials({shared});
  EXPECT_EQ(renderer.OwnMaterial()->MainColor(), Color::kRed);
  EXPECT_NE(renderer.OwnMaterial(), shared);
}

TEST_F(Headless, BoundsFollowEditsUnlessTheyAreExplicit) {
  MeshRenderer& renderer = SceneObject::Create("Box").Add<MeshRenderer>(Mesh::Cube(), Materials{});
  renderer.SetEnabled(false);
  renderer.Object().SetPosition({0, 10, 0});
  Mesh& mesh = *renderer.OwnMesh();
  mesh.Edit().positions[0].y = 3;
  EXPECT_FLOAT_EQ(renderer.WorldBounds().max.y, 13);

  mesh.SetBounds(Bounds::Around({}, {100, 100, 100}));
  mesh.Edit().positions[0].y = 4;
  // Explicit bounds reach 50 m from their centre, so the top is 10 + 50; recomputing them after
  // the edit would give 14.
  EXPECT_FLOAT_EQ(renderer.WorldBounds().max.y, 60);
}

TEST_F(Headless, ComputedNormalsFaceTheClockwiseSideHoweverSmallTheTriangle) {
  // The cross product of these edges is (-1e-6, 0, 0), so a normalisation that takes short vectors
  // for zero would lose the normal.
  Mesh mesh({.positions = {{0, 0, 0}, {0, 0, 1e-3f}, {0, 1e-3f, 0}}, .submeshes = {{0, 1, 2}}});
  mesh.ComputeNormals();
  EXPECT_TRUE(Near(mesh.Data().normals[0], Vec3::kLeft));
}

TEST_F(Headless, ParticlesOutliveTheirEmission) {
  ParticleSystem& smoke = SceneObject::Create("Smoke").Add<ParticleSystem>();
  smoke.rate = 30;
  smoke.lifetime = {2, 2};
  RunFrames(60);
  EXPECT_NEAR(smoke.LiveCount(), 30, 1);

  smoke.emitting = false;
  RunFrames(90);
  // Frames last 1/60 s: 2.5 s in, the particles born in the first half second have died, 15 of the
  // 30.
  EXPECT_NEAR(smoke.LiveCount(), 15, 1);
  RunFrames(35);
  EXPECT_EQ(smoke.LiveCount(), 0);
}

TEST_F(Headless, OneShotBurstsOnceAndCanBePlayedAgain) {
  ParticleSystem& blast = SceneObject::Create("Blast").Add<ParticleSystem>();
  blast.looping = false;
  blast.duration = 0.1f;
  blast.rate = 0;
  blast.burst = 40;
  blast.max_particles = 60;
  RunFrames(30);
  EXPECT_EQ(blast.LiveCount(), 40);
  EXPECT_FALSE(blast.IsPlaying());

  blast.Play();
  RunFrames();
  // The 40 old particles are still alive, so the limit of 60 leaves room for 20 of the new burst.
  EXPECT_EQ(blast.LiveCount(), 60);
}

TEST_F(Headless, MalformedShadersAreRefused) {
  const auto read_include = [](std::string_view name) -> std::optional<std::string> {
    if (name == "Loop") return "@include Loop";
    return std::nullopt;
  };
  for (const char* text : {"@include Missing", "@include Loop", "@pass A blend=sideways", "@pass A features=UNKNOWN",
                           "@property _A one", "@property _A 1 2 3 4 5", "@property", "@nonsense 1", "@global _A",
                           "@global _A -> A with", "@property _A 1 -> A with MISSING", "@property _A 1 -> A with |"}) {
    EXPECT_THROW(Shader("Bad", text, read_include), std::runtime_error) << text;
  }
}

TEST_F(Headless, AFeatureThatNeedsAnotherIsOffWithoutIt) {
  const Shader shader("Glowing", "@property _Glow 0 -> GLOW\n@global _Dark -> DARK with GLOW\n@pass A", {});
  Properties own, globals;
  const auto features = [&] { return gl::Program::FeaturesOf(shader, own, globals); };
  globals.SetFloat("_Dark", 1);
  EXPECT_EQ(features(), 0u);
  own.SetFloat("_Glow", 1);
  // GLOW is bit 0 and DARK bit 1, by order of declaration.
  EXPECT_EQ(features(), 3u);
  globals.SetFloat("_Dark", 0);
  EXPECT_EQ(features(), 1u);
}

TEST_F(Headless, AFeatureThatNeedsEitherOfTwoIsOffWithNeither) {
  const Shader shader(
      "Lamp", "@property _Lit 0 -> LIT\n@global _Night -> NIGHT\n@property _Map texture -> MAP with LIT|NIGHT\n@pass A",
      {});
  Properties own, globals;
  const auto features = [&] { return gl::Program::FeaturesOf(shader, own, globals); };
  own.SetTexture("_Map", Texture::White());
  EXPECT_EQ(features(), 0u);
  globals.SetFloat("_Night", 1);
  // NIGHT and MAP, bits 1 and 2: one of the two names joined by | is enough to let MAP in.
  EXPECT_EQ(features(), 0b110u);
  globals.SetFloat("_Night", 0);
  own.SetFloat("_Lit", 1);
  EXPECT_EQ(features(), 0b101u);
}

TEST_F(Headless, AFeatureThatOnlyGatesAnotherLeavesThePassesAlone) {
  const Shader shader("Gated",
                      "@property _Glow 0 -> GLOW\n@global _Dark -> DARK with GLOW\n@pass A\n#ifdef DARK\n#endif", {});
  // The text tests DARK alone, so GLOW decides whether DARK is on but gets no bit in the pass's
  // mask.
  EXPECT_EQ(shader.Passes()[0].features, 0b10u);
}

TEST_F(Headless, OnlyTheConditionsThatAShaderTestsAreKept) {
  // The name in the shader's trailing comment must not count as a tested condition.
  const Shader shader("Shaded", "#ifdef SOFT_SHADOWS\n#endif\n#if DETAIL > 100 // LOCAL_LIGHTSX\n#endif\n@pass A", {});
  const gl::Conditions all{true, true, true, true, true, true, true, 3};
  EXPECT_EQ(gl::Program::Significant(shader, all), (gl::Conditions{.soft_shadows = true, .detail = 3}));
  const Shader plain("Plain", "@pass A", {});
  EXPECT_EQ(gl::Program::Significant(plain, all), (gl::Conditions{.detail = 0}));
}

TEST_F(Headless, MissingShaderIsLoggedAndHasNoPasses) {
  ExpectError("NoSuchShader");
  EXPECT_EQ(Material::Create("NoSuchShader")->PassCount(), 0);
}

}  // namespace
}  // namespace kestro
