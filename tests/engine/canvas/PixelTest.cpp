/*
 * Draws canvases into an off-screen picture of 200 by 100 pixels and compares single pixels read
 * back from it. The fixture opens the display, starts the renderer and adds a camera, and Draw
 * then renders one picture of whatever a test has set up. Pixel rows count from the bottom, like
 * the canvas.
 */
#include "CanvasTest.h"
#include "engine/canvas/UiText.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"

namespace kestro {
namespace {

/// Draws with real OpenGL, over black.
class Pixels : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    display::Open(display::Kind::kOffScreen, PixelSize{200, 100});
    render::SetScreenSize(200, 100);
    render::Start();
    SceneObject::Create("Camera").Add<Camera>().background = Background::kColor;
  }
  void TearDown() override {
    // The scene goes first, while the renderer and its display still exist; then they close in the
    // reverse order of their start.
    CanvasTest::TearDown();
    render::Stop();
    display::Close();
  }
  static Bitmap Draw() {
    render::DrawPicture(canvas::Draw);
    return render::ReadPicture();
  }

  static constexpr Color8 kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255};
};

TEST_F(Pixels, PanelsAreRoundedBlendedAndClipped) {
  AddPanel({0, 0, 60, 60}, Color::kRed).shape = {.corner_radius = 20, .stroke = 5};
  UiRect& window = AddRect({100, 0, 20, 20});
  window.Object().Add<UiClip>();
  AddPanel({0, 0, 90, 90}, Color::kBlue.WithAlpha(0.5f), &window);

  const Bitmap picture = Draw();
  // The corner's circle has its middle at (20, 20), about 25 pixels from here and so beyond its
  // radius of 20. The stroke covers the outer 5 pixels, which leaves (30, 6) empty.
  EXPECT_EQ(picture.At(2, 2), kBlack);
  EXPECT_EQ(picture.At(30, 0), kRed);
  EXPECT_EQ(picture.At(59, 30), kRed);
  EXPECT_EQ(picture.At(30, 6), kBlack);
  EXPECT_NEAR(picture.At(119, 19).b, 128, 1);
  EXPECT_EQ(picture.At(120, 19), kBlack);
}

TEST_F(Pixels, TexturesAndLettersStandUpright) {
  UiTexture& image = AddRect({0, 0, 40, 40}).Object().Add<UiTexture>();
  // Nearest filtering keeps the two texels from mixing; the first one is the lower.
  image.texture = Texture::Create({1, 2, {kRed, kBlue}}, {.filter = TextureFilter::kNearest});
  UiText::AddTo(AddRect({100, 0, 100, 100}), "T", {100, FontWeight::kBold}, anchor::kCenter, Color::kRed);

  const Bitmap picture = Draw();
  EXPECT_EQ(picture.At(20, 5), kRed);
  EXPECT_EQ(picture.At(20, 35), kBlue);
  EXPECT_EQ(picture.At(130, 80), kRed);
  EXPECT_EQ(picture.At(150, 22), kRed);
  EXPECT_EQ(picture.At(130, 22), kBlack);
}

TEST_F(Pixels, AWorldCanvasIsSeenThroughTheCamera) {
  SceneObject& sign = SceneObject::Create("Sign");
  sign.Add<Canvas>().space = Canvas::Space::kWorld;
  UiImage::AddTo(sign.Add<UiRect>(), Color::kRed);
  sign.SetLocalScale(Vec3::kOne * 0.02f);
  sign.SetPosition({5, 0, 10});  // With 60 degrees over 100 pixels, 43 pixels right of the middle and 17 wide.

  // A slope of 1 is 50 / tan(30°) = 86.6 pixels, so 5 / 10 lands 43 right of the middle. The
  // sign's left edge is near 134, which leaves 130 black.
  const Bitmap picture = Draw();
  EXPECT_EQ(picture.At(143, 50), kRed);
  EXPECT_EQ(picture.At(130, 50), kBlack);
}

}  // namespace
}  // namespace kestro
