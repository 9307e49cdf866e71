/*
 * Draws small scenes with the fixture's camera and reads pixels back to check where a picture ends
 * up, what the screen's framebuffer holds and which objects are called before they are drawn.
 */
#include "RenderTest.h"

namespace kestro {
namespace {

using Cameras = RenderTest;

TEST_F(Cameras, CameraWithATargetLeavesTheScreenBlack) {
  AddBox({0, 0, 4}, Vec3::kOne, Unlit(Color::kRed));
  // This picture still has the red box in it, so the black one below cannot be what was there all
  // along.
  Picture();
  camera->target = RenderTexture::Create({48, 32, PixelFormat::kRgba8, true});
  EXPECT_EQ(Picture().At(80, 60), Color8{});
  EXPECT_EQ(camera->target->Read().At(24, 16), Color8::From(Color::kRed));
}

TEST_F(Cameras, TheScreenHoldsColourAloneAsEveryPictureIsDrawnIntoTextures) {
  AddBox({0, 0, 4}, Vec3::kOne, Unlit(Color::kRed));
  render::DrawPicture();
  render::Present(kWidth, kHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (const GLenum buffer : {GL_DEPTH, GL_STENCIL}) {
    // GL_NONE is 0, so starting from -1 keeps a query that fails from passing.
    GLint kind = -1;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, buffer, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    EXPECT_EQ(kind, GL_NONE) << buffer;
  }
  std::array<uint8_t, 4> pixel{};
  glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[2], 0);
}

/// Destroys its own object from inside the camera's callback.
class Vanishing : public Component {
 public:
  void BeforeCameraRenders(Camera&) override { Object().DestroyNow(); }
};

TEST_F(Cameras, CameraCallbackReachesOnlyWhatIsSeenAndMayDestroyIt) {
  const Ref<Vanishing> seen = AddBox({0, 0, 4}, Vec3::kOne, Unlit(Color::kRed)).Object().Add<Vanishing>();
  const Ref<Vanishing> unseen = AddBox({0, 0, -4}, Vec3::kOne, Unlit(Color::kRed)).Object().Add<Vanishing>();
  // The callback comes before the drawing, so the box is missing from this very picture.
  EXPECT_TRUE(Near(ColorAt({0, 0, 4}), Color::kBlack));
  EXPECT_FALSE(seen);
  EXPECT_TRUE(unseen);
}

}  // namespace
}  // namespace kestro
