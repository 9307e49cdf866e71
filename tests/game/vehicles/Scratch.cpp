/*
 * Draws real cars off screen and writes the pictures as s0.png to s7.png under /tmp/toolkit,
 * printing draw and triangle counts for each. The scenes build on one another: a crowd and one car
 * by day, that car at night, after hitting a wall, with damaged windows and a door open, wrecked,
 * and repaired. It checks no values; its results are the pictures and the printed figures.
 */
#include <iostream>

#include "TestTrack.h"
#include "content/bake/cars/CarDesign.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"
#include "content/templates/Content.h"
#include "content/templates/cars/CarTemplates.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Templates.h"
#include "game/core/Layers.h"
#include "game/garage/CarMaterial.h"
#include "game/vehicles/damage/CarDetail.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/lights/CarLight.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/world/environment/ProjectorCulling.h"
namespace kestro {
TEST_F(TestTrack, Scratch) {
  RegisterContent();
  // The display is opened before rendering starts, and the end of the test undoes the steps in
  // reverse: scene, assets, renderer, display.
  display::Open(display::Kind::kOffScreen);
  render::Start();
  render::SetScreenSize(800, 450);
  AddCarColors(SceneObject::Create("M"));
  auto& so = SceneObject::Create("Sun");
  so.SetRotation(Quat::FromEuler(42, -35, 0));
  auto& sun = so.Add<Light>(LightType::kSun);
  sun.color = Color::Hex(0xfff0d8);
  // The fixture's ground is only a collider, so this quad is what the pictures show of it. Turned
  // to lie flat, it covers 900 m each way, centred on the origin.
  auto& g = SceneObject::Create("G");
  g.SetRotation(Quat::FromEuler(90, 0, 0));
  g.SetLocalScale({900, 900, 1});
  g.Add<MeshRenderer>(Mesh::Quad(), Material::Create("Lit", Color::Hex(0x66686e)));
  auto& cam = SceneObject::Create("C").Add<Camera>();
  cam.field_of_view = 45;
  int n = 0;
  auto shot = [&](Vec3 eye, Vec3 t) {
    cam.Object().SetPosition(eye);
    cam.Object().LookAt(t);
    // The reflection is refreshed for each picture because sun, ambient light and camera change
    // between them.
    render::RefreshSkyReflection();
    render::DrawPicture();
    auto b = render::ReadPicture();
    bake::Painter p(b.width, b.height);
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) p.At(x, y) = b.At(x, y).ToColor();
    bake::Output("/tmp/toolkit").WriteImage(Format("s{}.png", n++), p);
    std::cout << render::Counters().draws << " " << render::Counters().triangles << "\n";
  };
  // Takes eye and target in the car's own space and reads `car` at the call, so the view follows
  // the car wherever the drive or the crash has left it.
  auto rel = [&](Vec3 e, Vec3 t) { shot(car->locaToGlobal(e), car->locaToGlobal(t)); };
  car->Object().DestroyNow();
  // Eight designs in columns 3 m apart and four rows 8 m apart: i = 10 is the third design, at x =
  // 106 and z = 8.
  for (int i = 0; i < 32; ++i) {
    model = templates::Require("Actors/Cars/" + bake::CarDesigns()[i % 8].name);
    auto& c = Spawn({100 + i % 8 * 3.f, 0, (i / 8) * 8.f});
    c.carMaterial->ChangeView(false);
  }
  model = templates::Require("Actors/Cars/Lexi");
  car = Spawn({});
  Wait(2);
  shot({104, 7, -11}, {110, 0, 6});
  rel({0, 1.64f, -6}, {0, -0.48f, 4});
  car->NotUseHandBreakWhenEmpty = true;
  Wait(1);
  for (auto& l : car->lights->lights) l->UpEnabled(false, true);
  // A copy, not a reference, so that assigning it back below undoes the night's ambient light.
  auto env = render::GetEnvironment();
  render::GetEnvironment().ambient_intensity = .3f;
  sun.intensity = .2f;
  render::Globals().SetFloat("_Night", 1);
  Wait(1);
  rel({1, 1.64f, -6}, {0, -0.48f, 4});
  rel({3, 1, 6}, {0, 0, 0});
  render::GetEnvironment() = env;
  sun.intensity = 1;
  render::Globals().SetFloat("_Night", 0);
  for (auto& l : car->lights->lights) l->UpEnabled(false, false);
  DriveUntil({.v_up = 1}, [&] { return Kmh() > 80; });
  auto& w = SceneObject::Create("W");
  w.SetLayer(layers::kStatic);
  // The wall is 2 m deep, so its near face is 7 m ahead of the car's origin, and at over 80 km/h
  // the car hits it well within a second.
  w.Add<BoxCollider>(Vec3{20, 5, 2}, Vec3{0, 0, car->body_pos.z + 8});
  Wait(3);
  std::cout << "life " << car->live() << "\n";
  rel({-3, 1.2f, 4.5f}, {0, 0, 0.5f});
  for (auto& p : car->windows) p->SetState(CarWindow::State::Damaget);
  auto& d = Part<CarDetail>("Door_L1");
  d.ForceDetachSecond();
  d.SetYaw(50);
  Wait(.2f);
  rel({-4, 1.2f, -2.5f}, {0, 0, 0});
  car->SetLive(0);
  Wait(5);
  rel({-4, 1.5f, -4.5f}, {0, 0, 0});
  car->FixIt(true);
  car->Align({}, {}, 5);
  Wait(2);
  // The same view as s4.png, taken after the crash, so the two pictures show what the repair has
  // restored.
  rel({-3, 1.2f, 4.5f}, {0, 0, 0.5f});
  scene::DestroyEverything();
  assets::Clear();
  render::Stop();
  display::Close();
}
}  // namespace kestro
