#pragma once

#include <epoxy/gl.h>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "support/SceneTest.h"

namespace kestro {

/// A small off-screen picture of an empty, black, fogless scene, from a camera at the origin that looks along +z.
class RenderTest : public SceneTest {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;

  void SetUp() override {
    display::Open(display::Kind::kOffScreen, PixelSize{kWidth, kHeight});
    render::Start();
    render::SetScreenSize(kWidth, kHeight);
    render::GetEnvironment() = {.fog = false};
    camera = SceneObject::Create("Camera").Add<Camera>();
    camera->background = Background::kColor;
  }
  void TearDown() override {
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    SceneTest::TearDown();
    render::Stop();
    display::Close();
    render::Quality() = {};
    render::Globals() = {};
    render::SetPicturesApart(false);
  }

  static MeshRenderer& AddBox(Vec3 center, Vec3 size, std::shared_ptr<Material> material) {
    SceneObject& object = SceneObject::Create("Box");
    object.SetPosition(center);
    object.SetLocalScale(size);
    return object.Add<MeshRenderer>(Mesh::Cube(), std::move(material));
  }
  static std::shared_ptr<Material> Unlit(Color color) { return Material::Create("Unlit", color); }

  /// A grey floor at height 0 under a camera that looks down on it at a slant.
  MeshRenderer& AddFloor() {
    camera->Object().SetPose({0, 8, -8}, Quat::FromEuler(45, 0, 0));
    return AddBox({0, -0.5f, 0}, {60, 1, 60}, Material::Create("Lit", Color::kGrey));
  }
  /// It shines down at 45 degrees towards +x.
  static Light& AddSun() {
    SceneObject& object = SceneObject::Create("Sun");
    object.SetRotation(Quat::FromEuler(45, 90, 0));
    return object.Add<Light>(LightType::kSun);
  }

  static Bitmap Picture() {
    render::DrawPicture();
    return render::ReadPicture();
  }
  /// Draws a picture, and gives its colour where a point of the world appears.
  Color ColorAt(Vec3 world) const {
    const Vec3 pixel = camera->WorldToScreen(world);
    return Picture().At(ClampInt(pixel.x, 0, kWidth - 1), ClampInt(pixel.y, 0, kHeight - 1)).ToColor();
  }

  Ref<Camera> camera;
};

inline testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.02f) {
  return Near(actual.ToVec4().XYZ(), expected.ToVec4().XYZ(), tolerance);
}

/// The mean difference of a channel, in 255ths.
inline float MeanDifference(const Bitmap& a, const Bitmap& b) {
  float sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color8 x = a.pixels[i], y = b.pixels.at(i);
    sum += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
  }
  return sum / (3 * a.pixels.size());
}

}  // namespace kestro
