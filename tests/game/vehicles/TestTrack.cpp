/*
 * Builds the test car as a template from code, spawns it on a flat collider and steps the
 * simulation for the vehicle tests. SetUp makes ground and template, then clones the first car;
 * AddChassis must run before AddParts, which hangs its parts on the view made there. Time passes
 * only through Step: Wait uses it to update every control without a driver, DriveUntil to update
 * `car` alone with given input, and Drive is DriveUntil with a step count as its end.
 */
#include "TestTrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/math/mRandom.h"
#include "game/core/physics/Layers.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/vehicles/damage/CarDamageMesh.h"
#include "game/vehicles/damage/CarDetail.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/lights/CarLight.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/vehicles/seats/SteeringWheel.h"
#include "game/vehicles/wheels/CarWheel.h"

namespace kestro {
namespace {

constexpr Vec3 kHull{1.8f, 0.9f, 4.4f};

// Works on a copy of the cube's data, so the shared cube mesh stays as it is. Scaling comes before
// shifting, so `center` is in metres and not in units of `size`.
std::shared_ptr<Mesh> BoxMesh(Vec3 size, Vec3 center) {
  MeshData data = Mesh::Cube()->Data();
  for (Vec3& position : data.positions) position = Scale(position, size) + center;
  return Mesh::Create(std::move(data));
}

/// Points along the car's centre line, every 0.2 m from the nose.
std::shared_ptr<Mesh> Spine() {
  MeshData data;
  // 23 points, from z = 2.2 at the nose to 2.2 - 4.4 = -2.2 at the tail.
  for (int i = 0; i <= 22; ++i) data.positions.push_back({0, 0, kHull.z / 2 - 0.2f * i});
  return Mesh::Create(std::move(data));
}

SceneObject& AddVisible(SceneObject& parent, std::string name, std::shared_ptr<Mesh> mesh, const char* shader) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.Add<MeshRenderer>(std::move(mesh), Material::Create(shader));
  return object;
}

void AddChassis(CarControl& car) {
  SceneObject& body = car.Object().AddChild("Body");
  body.SetLayer(layers::kCar);
  car.body = body.Add<RigidBody>(CarPh::kSaloonBody);
  // Raised by 0.15 m, the hull spans y from -0.3 to 0.6 around the body's origin.
  car.body_collider = body.Add<MeshCollider>(BoxMesh(kHull, {0, 0.15f, 0}), MeshCollider::Form::kConvex);
  car.ph_car = body.Add<CarPh>();
  car.tr_view = car.Object().AddChild("View");
  // Front wheels first, left before right. Tests rely on the last wheel being a rear one.
  for (const float z : {1.35f, -1.35f}) {
    for (const float x : {-0.78f, 0.78f}) {
      SceneObject& wheel = car.tr_view->AddChild("Wheel", {x, -0.14f, z});
      wheel.Add<CarPhWheel>().is_steering = z > 0;
      car.wheels.push_back(wheel.Add<CarWheel>());
    }
  }
}

void AddLamp(SceneObject& view, std::string name, float z) {
  SceneObject& lamp = AddVisible(view, std::move(name), Mesh::Quad(), "Lamp");
  lamp.SetLocalPosition({0.6f, 0, z});
  lamp.Add<CarDamageMesh>();
  // The sign of z decides the kind: the lamp at 2.1 is a headlamp, the one at -2.1 a brake lamp.
  lamp.Add<CarLight>().IsBack = z < 0;
  if (z < 0) return;  // The brake lamp has neither glow nor light source.
  AddVisible(lamp, "Glow", Mesh::Quad(), "Glow");
  lamp.AddChild("Beam").Add<Light>().range = 20;
}

void AddParts(CarControl& car) {
  SceneObject& view = *car.tr_view;
  car.Object().Add<CarDamage>();
  car.lights = car.Object().Add<CarLights>();
  AddVisible(view, "Shell", Spine(), "Vehicle").Add<CarDamageMesh>();
  AddLamp(view, "Headlamp", 2.1f);
  AddLamp(view, "BrakeLamp", -2.1f);

  CarWindow& screen =
      AddVisible(view, "Screen", BoxMesh({1.4f, 0.5f, 0.6f}, {0, 0.6f, 1.1f}), "Window").Add<CarWindow>();
  screen.strength = CarWindow::kCarGlass;
  car.windows.push_back(screen);

  SceneObject& door = AddVisible(view, "Door", BoxMesh({0.1f, 0.8f, 1}, {-0.9f, 0.2f, 0.3f}), "Vehicle");
  CarDetail& detail = door.Add<CarDetail>();
  // The door is 1 m long around z = 0.3, so this first hold is at its front edge, 0.8, where it
  // swings about y by up to 60 degrees. The second hold is at the rear edge, -0.2.
  detail.first = {
      .pos = {-0.9f, 0, 0.8f},
      .AxisY = {.use = true, .ang_min_max = {0, 60}, .vel_of = {-1, 0, 1}, .speed_mul = 25, .Inertion = true}};
  detail.second.pos = {-0.9f, 0, -0.2f};
  door.Add<CarDoor>();

  // Rear left, front right, front left: not in the order of their numbers, so a numbering that
  // merely followed the order of adding would fail its test.
  for (const Vec3 place : {Vec3{-0.4f, 0, -1.2f}, Vec3{0.4f, 0, 0.1f}, Vec3{-0.4f, 0, 0.1f}}) {
    view.AddChild("Seat", place).Add<Sitdown>();
  }
  const Ref<SceneObject> grips = SceneObject::CreateTemplate("Grips");
  view.AddChild("SteeringWheel", {-0.4f, 0.34f, 0.55f}).Add<SteeringWheel>().dataFrom = grips->Add<SteeringWheelData>();
}

}  // namespace

void TestTrack::SetUp() {
  systems.simulate = physics::Simulate;
  NetManager::SetCurState(NetManager::CurState::SingleMode);
  // A fixed seed, so that each test draws the same random numbers on every run.
  mRandom::rd = Random(1);
  layers::SetUpCollisionMatrix();
  SceneObject& floor = SceneObject::Create("Ground");
  floor.SetLayer(layers::kStatic);
  // The box is 2 m thick with its centre at y = -1, which puts the top of the ground at y = 0.
  ground = floor.Add<BoxCollider>(Vec3{1000, 2, 8000}, Vec3{0, -1, 0});

  model = SceneObject::CreateTemplate("Saloon");
  CarControl& control = model->Add<CarControl>();
  AddChassis(control);
  AddParts(control);
  // Runs once on the finished template, after all parts have been added; the cars are then cloned
  // from the result.
  control.InitControl_InEditor();
  car = Spawn({});
  Wait(2);
}

void TestTrack::TearDown() {
  SceneTest::TearDown();
  NetManager::SetCurState(NetManager::CurState::Unknown);
}

// Clones whatever `model` is now, so a test can replace the template first. Distance 0 and Near
// make the car count as close to the camera until a test says otherwise.
CarControl& TestTrack::Spawn(Vec3 position, Quat rotation) {
  CarControl& spawned = *model->Clone()->Get<CarControl>();
  spawned.Align(position, rotation, 5);
  spawned.distToCam = 0;
  spawned.SetDistType(Control::DistType2Cam::Near);
  return spawned;
}

// Time moves on first, so that all that follows sees the new step. The views are set last, because
// they follow the bodies and these have their new places only after the frame.
void TestTrack::Step(const std::function<void()>& move_cars) {
  nTime::UpTime();
  CarDamageMeshs::ResetDamageLimit();
  move_cars();
  RunFrames();
  for (const Ref<Control>& actor : Control::controls) actor->SetViewPosOnBody();
}

AudioSource& TestTrack::AddSound(SceneObject& object) {
  AudioSource& sound = object.Add<AudioSource>();
  sound.clip = AudioClip::Silence(1);
  return sound;
}

void TestTrack::Wait(float seconds) {
  // Time is rounded to whole steps of 1/60 s: 0.1 s gives 6 steps, and less than half a step gives
  // none.
  for (int i = RoundToInt(seconds * 60); i > 0; --i) {
    Step([] {
      for (const Ref<Control>& actor : Control::controls) actor->PreThread_FixedUp(false);
    });
  }
}

// Returns the time driven, or kInfinity if `done` has not come true within 3600 steps. `done` is
// asked once before each step, so a condition that already holds returns 0 without moving the car.
float TestTrack::DriveUntil(CarPh::UserInput controls, const std::function<bool()>& done) {
  car->WakeUpBody();
  for (int step = 0; step < 3600; ++step) {
    if (done()) return step * timing::kPhysicsStep;
    Step([&] {
      // Set again in every step, ahead of the physics update that reads it.
      car->ph_car->user_input = controls;
      car->CheckBodySleep();
      car->UpBodyInfo();
      // The car is asked whether it may skip only when level_of_detail is on; otherwise each step
      // runs the full physics.
      car->ph_car->UpdateStep1(level_of_detail && car->UpNeedSkipUpPhysics());
      car->ph_car->UpdateStep2(*car);
      car->StepWheelEffects();
    });
  }
  return kInfinity;
}

void TestTrack::Drive(CarPh::UserInput controls, float seconds) {
  // Counts down through the one call of `done` per step: for 1 s the count starts at 60, and the
  // 61st call ends the run after exactly 60 steps. Runs longer than 3600 steps are cut off by
  // DriveUntil.
  DriveUntil(controls, [steps = RoundToInt(seconds * 60)]() mutable { return steps-- == 0; });
}

}  // namespace kestro
