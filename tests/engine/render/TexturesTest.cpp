/*
 * Puts a textured quad before the off-screen camera, draws it and reads pixels back, to check
 * which way up a texture appears and how the mip limit coarsens it. The limit is a global quality
 * setting that shows in the pictures drawn after it is set, so a test sets it, draws, and only
 * then looks at colours or at the count of levels left out.
 */
#include "RenderTest.h"

namespace kestro {
namespace {

using Textures = RenderTest;

TEST_F(Textures, TextureAppearsUprightOnTheClockwiseSideOnly) {
  const Color8 red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
  // Nearest filtering keeps the four texels pure, and the samples lie ten pixels either side of
  // the picture's centre at (80, 60), so each falls in a single texel.
  const auto texture = Texture::Create({2, 2, {red, green, blue, blue}}, {.filter = TextureFilter::kNearest});
  SceneObject& sign = SceneObject::Create("Sign");
  sign.SetPosition({0, 0, 2});
  sign.Add<MeshRenderer>(Mesh::Quad(), Material::Create("Unlit", Color::kWhite, texture));
  EXPECT_EQ(Picture().At(70, 50), red);
  EXPECT_EQ(Picture().At(90, 50), green);
  EXPECT_EQ(Picture().At(70, 70), blue);

  sign.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Picture().At(70, 50), green) << "a mirrored object keeps its front";
  // Turned half round, the quad shows its back, which is not drawn, so the black background
  // remains.
  sign.SetRotation(Quat::FromEuler(0, 180, 0));
  EXPECT_EQ(Picture().At(70, 50), Color8{});
}

TEST_F(Textures, TheMipLimitBlursATextureThatIsAlreadyInUse) {
  Bitmap halves{256, 256};
  for (int i = 0; i < 256 * 256; ++i) halves.pixels.push_back(i % 256 < 128 ? Color8{255, 0, 0} : Color8{0, 0, 255});
  const auto texture = Texture::Create(halves);
  SceneObject& sign = SceneObject::Create("Sign");
  sign.SetPosition({0, 0, 2});
  sign.Add<MeshRenderer>(Mesh::Quad(), Material::Create("Unlit", Color::kWhite, texture));
  const Vec3 left{-0.25f, 0, 2}, right{0.25f, 0, 2};
  EXPECT_GT(ColorAt(left).r - ColorAt(right).r, 0.8f);
  // Eight halvings take 256 texels to one, the mean of red and blue, so both sides must match.
  render::Quality().mip_limit = 8;
  EXPECT_TRUE(Near(ColorAt(left), ColorAt(right)));
  render::Quality().mip_limit = 0;
  EXPECT_GT(ColorAt(left).r - ColorAt(right).r, 0.8f) << "the finest level comes back";
}

TEST_F(Textures, TheMipLimitLeavesTheFinestLevelsOutOfTheDevice) {
  // A 256 texel texture has eight levels below its finest, down to one texel.
  const struct {
    int size, limit;
    bool mipmaps;
    int left_out;
  } cases[] = {{256, 1, true, 1}, {256, 8, true, 8}, {256, 12, true, 8}, {64, 2, true, 0}, {256, 2, false, 0}};
  // A limit of 12 stops at 8, the last level there is. The 64 texel texture stays whole under a
  // limit of 2, and so does one without mipmaps, which has no coarser level to fall back on.
  for (const auto& [size, limit, mipmaps, left_out] : cases) {
    const auto texture = Texture::Create({size, size, std::vector<Color8>(size * size)}, {.mipmaps = mipmaps});
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetPosition({0, 0, 2});
    sign.Add<MeshRenderer>(Mesh::Quad(), Material::Create("Unlit", Color::kWhite, texture));
    render::Quality().mip_limit = limit;
    Picture();
    EXPECT_EQ(texture->LevelsLeftOut(), left_out) << size << " " << limit;
    sign.DestroyNow();
  }
}

TEST_F(Textures, ALeftOutLevelIsTheMeanOfTheTexelsBelowIt) {
  // Red and blue columns one texel wide, so that the next level is an even purple wherever it is sampled.
  Bitmap stripes{128, 128};
  // The width is even, so i % 2 is the parity of the column in every row.
  for (int i = 0; i < 128 * 128; ++i) stripes.pixels.push_back(i % 2 ? Color8{255, 0, 0} : Color8{0, 0, 255});
  const auto texture = Texture::Create(stripes, {.filter = TextureFilter::kNearest});
  SceneObject& sign = SceneObject::Create("Sign");
  sign.SetPosition({0, 0, 0.5f});
  sign.Add<MeshRenderer>(Mesh::Quad(), Material::Create("Unlit", Color::kWhite, texture));
  render::Quality().mip_limit = 1;
  EXPECT_TRUE(Near(ColorAt({0, 0, 0.5f}), {0.5f, 0, 0.5f}));
}

}  // namespace
}  // namespace kestro
