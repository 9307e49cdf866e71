/*
 * Checks the effects applied to the camera's picture by comparing pictures taken with an effect
 * off and on. The fixture hangs a PostEffects component on the camera and keeps its profile at
 * hand; a test changes the profile, calls Picture or ColorAt, and measures a colour, a count of
 * mixed pixels or a mean difference. Effects that depend on earlier frames, motion blur and eye
 * adaptation, make the order and number of pictures part of the test.
 */
#include "RenderTest.h"
#include "engine/platform/Format.h"
#include "engine/render/PostEffects.h"

namespace kestro {
namespace {

class Effects : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The component and the tests share one profile, so writing through the pointer reaches the
    // next picture. Assigning a whole PostProfile also returns the settings it does not name to
    // their defaults. The base SetUp comes first because it provides the camera.
    camera->Object().Add<PostEffects>().profile = profile;
  }
  void TearDown() override {
    // The count is static and would carry over into the next test.
    PostEffects::motion_step_count = 1;
    RenderTest::TearDown();
  }

  /// Pixels that are neither black nor white.
  static int GreyPixels(const Bitmap& picture) {
    return std::ranges::count_if(picture.pixels, [](Color8 pixel) { return pixel.g > 20 && pixel.g < 235; });
  }

  const std::shared_ptr<PostProfile> profile = std::make_shared<PostProfile>();
};

TEST_F(Effects, OcclusionDarkensCreasesAndNotPlanesOnEitherPath) {
  AddFloor();
  AddBox({0, 2, 1}, {8, 4, 2}, Material::Create("Lit"));
  // The box's front meets the floor at z = 0: one point lies 15 cm before that corner, the other 3
  // m.
  const Vec3 crease{0, 0, -0.15f}, open{0, 0, -3};
  float darkened[2];
  for (const RenderPath path : {RenderPath::kForward, RenderPath::kDeferred}) {
    SCOPED_TRACE(path == RenderPath::kDeferred ? "deferred" : "forward");
    camera->path = path;
    profile->ambient_occlusion = false;
    const float plain = ColorAt(crease).g, plain_open = ColorAt(open).g;
    profile->ambient_occlusion = true;
    // Each path is measured against its own unoccluded colour, so a difference in plain lighting
    // stays out of the comparison at the end.
    darkened[path == RenderPath::kDeferred] = ColorAt(crease).g / plain;
    EXPECT_LT(ColorAt(crease).g, plain * 0.93f);
    EXPECT_NEAR(ColorAt(open).g, plain_open, 0.005f);
  }
  // The deferred lighting darkens as it shades, by as much as the forward path's pass over the picture.
  EXPECT_NEAR(darkened[1], darkened[0], 0.01f);
}

// Light passes between leaves: where one lobe of a crown folds into another, they keep little of the crease.
TEST_F(Effects, OcclusionDarkensLeavesFarLessOnEitherPath) {
  const auto leaves = AddFloor().SharedMaterial();
  AddBox({0, 2, 1}, {8, 4, 2}, leaves);
  const Vec3 crease{0, 0, -0.15f};
  for (const RenderPath path : {RenderPath::kForward, RenderPath::kDeferred}) {
    SCOPED_TRACE(path == RenderPath::kDeferred ? "deferred" : "forward");
    camera->path = path;
    float kept[2];
    for (const bool leafy : {false, true}) {
      leaves->SetFloat("_Leafy", leafy ? 1 : 0);
      profile->ambient_occlusion = false;
      const float plain = ColorAt(crease).g;
      profile->ambient_occlusion = true;
      // The share of light lost: if bare surfaces lose 0.10, leaves must lose less than 0.04.
      kept[leafy] = 1 - ColorAt(crease).g / plain;
    }
    EXPECT_GT(kept[0], 0.07f);
    EXPECT_LT(kept[1], kept[0] * 0.4f);
  }
}

TEST_F(Effects, OcclusionLeavesNoHaloOnAWallRoundWhatStandsBeforeIt) {
  // The eye at the origin looks at a wall 4 m away, with a post 0.4 m before it: the taps reach far less than that.
  AddBox({0, 0, 4.5f}, {20, 20, 1}, Material::Create("Lit", Color::kGrey));
  AddBox({0, 0, 3.5f}, {0.6f, 4, 0.2f}, Material::Create("Lit", Color::kGrey));
  // Similar triangles from the eye: the post's front is at z = 3.4 and the wall at 4, so a half
  // width of 0.3 m covers 0.353 m of wall, and the point beside it is at 0.433.
  const float silhouette = 0.3f * 4 / 3.4f;  // Where the post's edge appears on the wall (m).
  const Vec3 beside{silhouette + 0.08f, 0, 4}, open{3, 0, 4};
  profile->ambient_occlusion = true;
  EXPECT_NEAR(ColorAt(beside).g, ColorAt(open).g, 0.01f);
}

TEST_F(Effects, PolishedFloorMirrorsTheScene) {
  camera->path = RenderPath::kDeferred;
  const auto floor = AddFloor().SharedMaterial();
  floor->SetFloat("_Gloss", 1);
  floor->SetFloat("_Mettalic", 1);
  AddBox({0, 2, 1}, {4, 4, 2}, Unlit(Color::kRed));
  const Color plain = ColorAt({0, 0, -1.5f}), aside = ColorAt({5, 0, -1.5f});
  profile->screen_reflections = true;
  EXPECT_GT(ColorAt({0, 0, -1.5f}).r, plain.r + 0.1f);
  // The box ends at x = 2, so this place has nothing to mirror and must keep its colour.
  EXPECT_TRUE(Near(ColorAt({5, 0, -1.5f}), aside));
}

TEST_F(Effects, MotionBlurNeedsMotionAndKeepsItThroughAFrameWithoutSteps) {
  AddBox({0, 0, 40}, {10, 10, 1}, Unlit(Color::kWhite));
  *profile = {.motion_blur = true, .shutter = 1};
  // Gives the effect an earlier view to measure motion against.
  Picture();
  EXPECT_EQ(GreyPixels(Picture()), 0);
  camera->Object().SetRotation(Quat::FromEuler(0, 5, 0));
  EXPECT_GT(GreyPixels(Picture()), 40);
  PostEffects::motion_step_count = 0;
  // The camera has not turned since the last picture, but without a step that does not count as
  // standing still, so the streaks stay.
  EXPECT_GT(GreyPixels(Picture()), 40);
  PostEffects::motion_step_count = 1;
  EXPECT_EQ(GreyPixels(Picture()), 0);
}

TEST_F(Effects, MotionBlurSmearsWhatIsBeyondEightMetresAndNothingNearer) {
  // A box that fills the same share of the view at each distance, and the pixels of it that the streaks darken.
  const auto darkened = [](const Bitmap& sharp, const Bitmap& blurred) {
    int count = 0;
    for (size_t i = 0; i < sharp.pixels.size(); ++i) count += sharp.pixels[i].g > 235 && blurred.pixels[i].g < 225;
    return count;
  };
  for (const float distance : {5.f, 7.5f, 12.f, 40.f}) {
    SCOPED_TRACE(Format("{} m", distance));
    MeshRenderer& box = AddBox({0, 0, distance}, Vec3{1, 1, 0.1f} * distance / 4, Unlit(Color::kWhite));
    *profile = {.motion_blur = true, .shutter = 1};
    camera->Object().SetRotation(Quat::FromEuler(0, 0, 0));
    Picture();
    camera->Object().SetRotation(Quat::FromEuler(0, 5, 0));
    const Bitmap blurred = Picture();
    profile->motion_blur = false;
    // The sharp picture is taken in the same turned pose, so the two differ by the blur alone.
    const int count = darkened(Picture(), blurred);
    if (distance < 8) {
      EXPECT_EQ(count, 0);
    } else {
      EXPECT_GT(count, 20);
    }
    // Left in place, a nearer box would hide the next, farther one.
    box.Object().DestroyNow();
  }
}

TEST_F(Effects, MotionBlurLeavesARiderSharpAndKeepsItsColoursOutOfTheStreaksRoundIt) {
  // A red box that turns with the camera, well beyond the near things that stay sharp anyway, before a white wall.
  AddBox({0, 0, 40}, {200, 200, 1}, Unlit(Color::kWhite));
  MeshRenderer& rider = AddBox({0, 0, 20}, {3, 3, 3}, Unlit(Color::kRed));
  rider.Object().SetParent(&camera->Object());
  *profile = {.motion_blur = true, .shutter = 1};
  const auto pink = [](const Bitmap& picture) {
    // Finds red mixed with white, such as (255, 128, 128): pure red has too little green, and
    // white as much green as red.
    return std::ranges::count_if(picture.pixels, [](Color8 pixel) { return pixel.g > 30 && pixel.g < pixel.r - 30; });
  };
  // Other riders behind the camera come before it in the list, so that it is each place that the shader tells apart.
  std::vector<Ref<SceneObject>> others;
  for (const float x : {-4.f, 4.f}) {
    MeshRenderer& other = AddBox({x, 0, -5}, {1, 1, 1}, Unlit(Color::kWhite));
    other.Object().SetParent(&camera->Object());
    others.push_back(&other.Object());
  }
  const Bitmap still = Picture();
  ASSERT_EQ(pink(still), 0);

  // The unnamed case comes first, while the list of riders is still empty; the others put the red
  // box at index 0, 1 and 2.
  for (const int before : {-1, 0, 1, 2}) {
    const bool named = before >= 0;
    SCOPED_TRACE(named ? Format("named a rider after {} others", before) : "not named");
    if (named) {
      std::vector<Ref<SceneObject>>& riders = camera->Object().Get<PostEffects>()->riders;
      riders.assign(others.begin(), others.begin() + before);
      riders.push_back(&rider.Object());
    }
    // One picture from the starting pose, so that the next sees the same turn of 5 degrees in each
    // case.
    camera->Object().SetRotation(Quat::FromEuler(0, 0, 0));
    Picture();
    camera->Object().SetRotation(Quat::FromEuler(0, 5, 0));
    const Bitmap turning = Picture();
    if (named) {
      EXPECT_EQ(pink(turning), 0);
      EXPECT_EQ(turning.At(kWidth / 2, kHeight / 2), still.At(kWidth / 2, kHeight / 2));
    } else {
      EXPECT_GT(pink(turning), 40);
    }
  }
}

TEST_F(Effects, SmoothingFillsTheStepsOfASlantedEdge) {
  AddBox({0, 0, 3}, {1, 1, 0.01f}, Unlit(Color::kWhite)).Object().SetRotation(Quat::FromEuler(0, 0, 15));
  // Edges are hard without smoothing, so the grey pixels counted below come from the effect.
  EXPECT_EQ(GreyPixels(Picture()), 0);
  profile->edge_smoothing = PostProfile::EdgeSmoothing::kQuality;
  EXPECT_GT(GreyPixels(Picture()), 60);
  EXPECT_TRUE(Near(ColorAt({0, 0, 3}), Color::kWhite));
}

TEST_F(Effects, OnlyBrightThingsBloom) {
  const auto material = AddBox({0, 0, 3}, {1, 1, 0.01f}, Unlit(Color::kGrey)).SharedMaterial();
  profile->bloom = true;
  // This is 0.1 m outside the box's edge at x = 0.5, so a colour here can only be glow.
  EXPECT_EQ(ColorAt({0.6f, 0, 3}).g, 0);
  material->SetMainColor(Color::kWhite);
  EXPECT_GT(ColorAt({0.6f, 0, 3}).g, 0.04f);
}

TEST_F(Effects, EyeAdaptsGradually) {
  *profile = {.eye_adaptation = true, .min_exposure = 0.5f, .max_exposure = 1.5f};
  camera->background_color = Color::kWhite;
  Picture();
  camera->background_color = Color::kWhite.Shaded(0.2f);
  RunFrames();
  // Below 0.17 the exposure is still under 0.85, held down by the white seen before. In the end it
  // reaches its limit, and 0.2 x 1.5 gives 0.3.
  EXPECT_LT(ColorAt(Vec3::kForward).g, 0.17f);
  RunFrames(600);
  EXPECT_NEAR(ColorAt(Vec3::kForward).g, 0.3f, 0.01f);
}

TEST_F(Effects, GradingVignetteAndGrainApplyOnlyWhileTheComponentIsEnabled) {
  camera->background_color = {0.6f, 0.4f, 0.4f};
  const Bitmap plain = Picture();
  *profile = {.color_grading = true, .saturation = 0, .shadow_tint = Color::kWhite, .highlight_tint = Color::kWhite};
  EXPECT_EQ(Picture().At(80, 60).r, Picture().At(80, 60).g);
  *profile = {.vignette = true};
  EXPECT_EQ(Picture().At(80, 60), plain.At(80, 60));
  EXPECT_LT(Picture().At(0, 0).r, plain.At(0, 0).r - 20);
  *profile = {.grain = true, .grain_strength = 0.1f};
  // About 6.4 levels: noise spread evenly over a width of 0.1 lies on average a quarter of that
  // width from its middle.
  EXPECT_NEAR(MeanDifference(plain, Picture()), 255 * 0.1f / 4, 1);

  camera->Object().Get<PostEffects>()->SetEnabled(false);
  // Grain is still on in the profile, so an exact match shows that the disabled component does
  // nothing.
  EXPECT_EQ(MeanDifference(plain, Picture()), 0);
}

TEST_F(Effects, BackgroundBlurIsACopyThatGoesWithItsComponent) {
  AddBox({0, 0, 3}, {1, 1, 0.01f}, Unlit(Color::kWhite));
  BackgroundBlur& blur = camera->Object().Add<BackgroundBlur>();
  EXPECT_EQ(GreyPixels(Picture()), 0);
  // Read before the radius grows, since the next picture renews the copy. The picture itself stays
  // sharp.
  const int narrow = GreyPixels(render::BlurredBackground()->Read());
  blur.radius *= 4;
  Picture();
  EXPECT_GT(GreyPixels(render::BlurredBackground()->Read()), narrow * 2);
  blur.SetEnabled(false);
  // The copy goes as soon as the component is disabled, without waiting for another picture.
  EXPECT_FALSE(render::BlurredBackground());
}

}  // namespace
}  // namespace kestro
