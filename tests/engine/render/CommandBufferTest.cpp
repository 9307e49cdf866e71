/*
 * Records command buffers and checks the pixels they leave: in one slice of an atlas, at two depth
 * formats, with targets that do not exist, through a temporary texture and just before deferred
 * lighting. Commands take effect in the order recorded, so targets, viewports, matrices and
 * keywords come before the draws that need them. A buffer runs when it is passed to
 * render::Execute, or with the pictures of the camera it is attached to.
 */
#include "RenderTest.h"
#include "engine/platform/Files.h"
#include "engine/render/CommandBuffer.h"

namespace kestro {
namespace {

using Commands = RenderTest;

const Color8 kRed = Color8::From(Color::kRed), kBlue = Color8::From(Color::kBlue), kClear = Color8::From(Color::kClear);

/// Records a cube that fills the middle half of the viewport.
void RecordCube(CommandBuffer& buffer, std::shared_ptr<Material> material) {
  // The view is 2 wide and the cube 1, hence the half. Both stand at x = 100, so that a draw with
  // matrices other than these would miss the cube.
  buffer.SetMatrices(Mat4::View({100, 0, -5}, {}), Mat4::Orthographic(-1, 1, -1, 1, 1, 10));
  buffer.DrawMesh(Mesh::Cube(), Mat4::Compose({100, 0, 0}), material, 0, material->GetShader()->FindPass("FORWARD"));
}

TEST_F(Commands, DrawAndClearStayInsideTheViewportOfOneSlice) {
  const auto atlas = RenderTexture::Create({64, 64, PixelFormat::kRgba4, true, 3});
  CommandBuffer buffer;
  buffer.SetTarget(TextureSlice{atlas, 1});
  buffer.SetViewport({32, 0, 32, 32});
  buffer.ClearTarget(Color::kBlue, true);
  RecordCube(buffer, Unlit(Color::kRed));
  render::Execute(buffer);

  // The viewport spans 32 to 64 across and 0 to 32 up, and the cube 40 to 56 by 8 to 24. So (48,
  // 16) hits the cube, (34, 2) only the cleared rim, and (16, 16) lies outside.
  EXPECT_EQ(atlas->Read(1).At(48, 16), kRed);
  EXPECT_EQ(atlas->Read(1).At(34, 2), kBlue);
  EXPECT_EQ(atlas->Read(1).At(16, 16), kClear);
  EXPECT_EQ(atlas->Read(0).At(48, 16), kClear);

  // The impostor shader shows the slice that the vertex colour names.
  MeshRenderer& impostor = AddBox({0, 0, 2}, Vec3::kOne, Material::Create("Impostor", Color::kWhite, atlas));
  impostor.SetSharedMesh(Mesh::Quad());
  impostor.OwnMesh()->Edit().colors.assign(4, {0, 0, 1, 0.5f});
  EXPECT_TRUE(Near(ColorAt({0.25f, -0.25f, 2}), {0.5f, 0, 0}));
}

TEST_F(Commands, ANearerThingHidesAFartherOneDrawnAfterItAtEitherDepth) {
  for (const PixelFormat depth : {PixelFormat::kDepth, PixelFormat::kCoarseDepth}) {
    const auto picture = RenderTexture::Create({.width = 32, .height = 32, .depth = true, .depth_format = depth});
    EXPECT_EQ(picture->DepthBuffer()->Layout().format, depth);
    CommandBuffer buffer;
    buffer.SetTarget(picture);
    buffer.ClearTarget(Color::kClear, true);
    buffer.SetMatrices(Mat4::View({0, 0, -5}, {}), Mat4::Perspective(60, 1, 1, 10));
    const std::shared_ptr<Material> red = Unlit(Color::kRed), blue = Unlit(Color::kBlue);
    buffer.DrawMesh(Mesh::Cube(), Mat4::Compose({0, 0, 0}), red, 0, red->GetShader()->FindPass("FORWARD"));
    // Its front lies a few centimetres behind the red cube's.
    buffer.DrawMesh(Mesh::Cube(), Mat4::Compose({0, 0, 1.05f}, {}, Vec3::kOne * 3), blue, 0,
                    blue->GetShader()->FindPass("FORWARD"));
    render::Execute(buffer);
    // The red front, 4.5 m from the eye, covers about 3 pixels either side of the centre, and the
    // blue one at 4.55 m about 9. So both cover pixel 16, where depth must decide, and only blue
    // covers pixel 8.
    EXPECT_EQ(picture->Read().At(16, 16), kRed);
    EXPECT_EQ(picture->Read().At(8, 16), kBlue);
  }
}

TEST_F(Commands, MissingTargetIsNeverTheScreen) {
  const Bitmap before = Picture();
  // A null texture, a name that no temporary was taken under, and a surface buffer while no
  // deferred picture is being drawn.
  for (const DrawTarget& missing : std::initializer_list<DrawTarget>{
           std::shared_ptr<RenderTexture>(), PropertyId("_NeverTaken"), SurfaceBuffer::kAlbedo}) {
    CommandBuffer buffer;
    buffer.ClearTarget(Color::kBlue, true);
    buffer.SetTarget(missing);
    RecordCube(buffer, Unlit(Color::kRed));
    render::Execute(buffer);
  }
  EXPECT_EQ(MeanDifference(before, render::ReadPicture()), 0);
}

TEST_F(Commands, TemporaryIsAGlobalTextureUntilItIsReleased) {
  const auto source = RenderTexture::Create({8, 8}), result = RenderTexture::Create({16, 16});
  const auto reader = Material::Create(
      std::make_shared<Shader>("Reader", R"(
@keyword TINTED
@pass FORWARD
@include include/Common.glsl
#ifdef VERTEX
void main() { gl_Position = FullScreen(); }
#elif defined(TINTED)
uniform sampler2D _Copy;
uniform vec4 _Tint;
out vec4 o_color;
void main() { o_color = texture(_Copy, vec2(0.5)) * _Tint; }
#endif)",
                               [](std::string_view file) { return files::ReadDataText(Format("shaders/{}", file)); }));
  CommandBuffer buffer;
  // No target is set yet, so this clears the one passed to Execute, source. Its yellow is copied
  // and then multiplied by (1, 0, 1), which leaves red.
  buffer.ClearTarget(Color::kYellow, false);
  buffer.TakeTemporary("_Copy", 4, 4);
  buffer.Copy(source, PropertyId("_Copy"));
  buffer.SetGlobalVector("_Tint", {1, 0, 1, 1});
  buffer.SetKeyword("TINTED", true);
  buffer.SetTarget(result);
  buffer.DrawMesh(Mesh::Quad(), {}, reader);
  buffer.ReleaseTemporary("_Copy");
  render::Execute(buffer, source);

  EXPECT_TRUE(Near(result->Read().At(8, 8).ToColor(), Color::kRed));
  EXPECT_FALSE(render::Globals().GetTexture("_Copy"));
}

TEST_F(Commands, MarksBeforeLightingAreLitAndKeepTheirOrder) {
  AddFloor();
  AddSun();
  camera->path = RenderPath::kDeferred;
  const Color floor = ColorAt({});
  const auto on_floor = [](float size) { return Mat4::Compose({}, Quat::FromEuler(90, 0, 0), Vec3::kOne * size); };

  const auto tyre_marks = std::make_shared<CommandBuffer>(), decals = std::make_shared<CommandBuffer>();
  // Attached first but drawn second, since its order is the higher; the other way round the decal
  // would cover the mark in the middle.
  tyre_marks->order = 1;
  tyre_marks->SetTarget(SurfaceBuffer::kAlbedo);
  tyre_marks->DrawMesh(Mesh::Quad(), on_floor(2), Material::Create("MarkDiffuse", {0, 0, 0.5f}));
  // The decal's draw writes to the specular buffer, and a texture cannot be reliably read while it
  // is drawn into, so a copy is taken beforehand.
  decals->TakeTemporary("_SpecRoughnessCopy");
  decals->Copy(SurfaceBuffer::kSpecular, PropertyId("_SpecRoughnessCopy"));
  decals->SetTargets(
      std::array{SurfaceBuffer::kAlbedo, SurfaceBuffer::kSpecular, SurfaceBuffer::kNormals, SurfaceBuffer::kEmission});
  decals->DrawMesh(Mesh::Quad(), on_floor(6), Material::Create("DecalDeferred", {0.5f, 0, 0}));
  camera->AttachBeforeLighting(tyre_marks);
  camera->AttachBeforeLighting(decals);

  EXPECT_TRUE(Near(ColorAt({}), {0, 0, floor.b}));
  // The mark is 2 wide and reaches 1 from the middle, the decal 6 wide and reaches 3, so only the
  // decal shows at x = 2.
  EXPECT_TRUE(Near(ColorAt({2, 0, 0}), {floor.r, 0, 0}));
  camera->DetachBeforeLighting(decals);
  EXPECT_TRUE(Near(ColorAt({2, 0, 0}), floor));
  // The forward path has no surface buffers to mark, so the tyre marks, though still attached,
  // leave no trace.
  camera->path = RenderPath::kForward;
  EXPECT_TRUE(Near(ColorAt({}), floor));
}

}  // namespace
}  // namespace kestro
