#include "content/templates/cars/CarTemplates.h"

#include "content/bake/cars/CarAtlas.h"
#include "content/bake/cars/CarModel.h"
#include "content/templates/actors/ActorManagers.h"
#include "content/templates/cars/CarEffects.h"
#include "content/templates/cars/CarView.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "game/actors/ControlTriggers.h"
#include "game/core/physics/Layers.h"
#include "game/garage/CarColorGenerator.h"
#include "game/garage/CarMaterial.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/damage/CarDamage.h"
#include "game/vehicles/lights/CarLights.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/physics/CenterOfMassPosition.h"
#include "game/vehicles/physics/ParamCar.h"
#include "game/world/packages/MeshesLoader.h"

namespace kestro {
namespace {

using bake::CarDesign;
using Category = CarDesign::Category;

CarControl::View ShopEntry(const CarDesign& design) {
  constexpr float kShowroomGloss = 0.8f, kShowroomMetal = 0.3f;
  return {.name = design.name,
          .Race = design.category != Category::kLorry,
          .useCoins = true,
          .Cost = design.price,
          .sport = design.category == Category::kSport,
          .selo = design.category == Category::kCountry,
          .jip = design.category == Category::kOffRoad,
          .kamaz = design.category == Category::kLorry,
          .menuColor = design.color,
          .menuGloss = kShowroomGloss,
          .menuMettalic = kShowroomMetal,
          .sort_val = static_cast<float>(design.price),
          .isSittingLow = design.SitsLow()};
}

/// The drive by speed, in hundreds of km/h: it eases above town speed, which gives each car its pace through the
/// gears, but never so far that full throttle could not pull it up the island's hills. Traffic keeps to town speed by
/// easing off its own gas. The end of the curve is set against what holds the car back at its top speed.
Curve DriveCurve(const CarDesign::Handling& handling) {
  // In drive for each 100 km/h. Tyres roll more easily the better they grip.
  constexpr float kAirDrag = 0.198f, kSaloonRollingDrag = 0.225f;
  const float rolling = CarDesign::Handling().grip * (1 / handling.grip + 1 / handling.RearGrip()) / 2;
  const float power = handling.power;
  const float top = handling.top_speed / 100;
  const float drive_at_top = top * (kAirDrag + kSaloonRollingDrag * rolling);
  // The easing is narrow for a strong car.
  const float flank = 0.06f / Square(power);
  const float eased = Min(0.36f * rolling, 0.6f * power);
  return Curve::Linear({{0, 0.8f * power},
                        {0.31f - flank, 0.7f * power},
                        {0.31f, eased},
                        {0.41f, eased},
                        {0.41f + 2 * flank, 0.8f * power},
                        {top * 0.8f, drive_at_top * 1.05f},
                        {top, drive_at_top},
                        {top * 1.1f, 0}});
}

void BuildEngine(SceneObject& root, const CarDesign& design) {
  const CarDesign saloon;
  CarEngine& engine = root.Add<CarEngine>();
  engine.forward = DriveCurve(design.handling);
  // Slow cars are geared low, so that every engine is heard through its whole range.
  engine.top_gear *=
      design.wheels.radius / saloon.wheels.radius * std::sqrt(saloon.handling.top_speed / design.handling.top_speed);
  engine.canUseInRace = design.category != Category::kLorry;
  AddEngineSound(engine, design);
}

/// The saloon's, scaled by size and mass.
Vec3 Inertia(const CarDesign& design) {
  constexpr Vec3 kPerKilogram = *CarPh::kSaloonBody.inertia / CarPh::kSaloonBody.mass;
  const CarDesign saloon;
  const float length = Square(design.wheels.base / saloon.wheels.base);
  const float width = Square(design.body.half_width / saloon.body.half_width);
  return Scale(kPerKilogram, {length, length, width}) * design.handling.mass;
}

/// Reaches far ahead, for it is how traffic sees, and a little to the sides, for people who walk up to the car.
void AddSensor(SceneObject& body, const Bounds& hull) {
  constexpr float kAhead = 14, kAround = 1.2f;
  Bounds reach = hull.Grown(kAround);
  reach.max.z = hull.max.z + kAhead;
  reach.min.y = hull.min.y;
  SceneObject& sensor = body.AddChild("Triggers");
  sensor.SetLayer(layers::kTriggers);
  sensor.Add<BoxCollider>(reach.Size(), reach.Center()).SetTrigger(true);
  sensor.Add<ControlTriggers>();
}

void AddWalkingObstacle(SceneObject& body, Bounds hull, float ground) {
  hull.min.y = ground;
  SceneObject& obstacle = body.AddChild("Obstacle");
  obstacle.SetLayer(layers::kNavMesh);
  obstacle.Add<BoxCollider>(hull.Size(), hull.Center());
}

/// The body's physics finds them on its own object.
void AddAids(SceneObject& body, const CarDesign::Handling& handling) {
  ParamCar::YawControl& yaw = body.Add<ParamCar>().yaw_control;
  yaw.damping = handling.spin_damping;
  yaw.after_up = handling.swerve_hold > 0;
  yaw.yaw_cof = handling.swerve_hold;
}

void AddBody(CarControl& car, const CarDesign& design, const Model& model) {
  constexpr float kNoseHeaviness = 0.045f;  // Of the wheelbase: a car balanced in the middle wanders at speed.
  const Vec3 center_of_mass{0, design.body.half_width * design.handling.top_heaviness - design.OriginHeight(),
                            design.wheels.base * kNoseHeaviness};
  SceneObject& body = car.Object().AddChild("Body");
  body.SetLayer(layers::kCar);
  car.body = body.Add<RigidBody>(RigidBody::Properties{.mass = design.handling.mass,
                                                       .center_of_mass = center_of_mass,
                                                       .inertia = Inertia(design),
                                                       .sleeps_by_itself = false});
  body.Add<CenterOfMassPosition>().CenterOfMass = center_of_mass;
  car.body_collider =
      body.Add<MeshCollider>(model.RequireNode(bake::car_node::kHull).mesh, MeshCollider::Form::kConvex);
  AddAids(body, design.handling);
  car.ph_car = body.Add<CarPh>();
  car.ph_car->engine = templates::Require(design.EnginePath()).Get<CarEngine>();
  AddSensor(body, car.body_collider->LocalBounds());
  AddWalkingObstacle(body, car.body_collider->LocalBounds(), -design.OriginHeight());
}

void AddPaint(CarControl& car, const Model& model) {
  CarMaterial& paint = car.Object().Add<CarMaterial>();
  paint.body = {model.FindMaterial(bake::car_material::kPaint), car.view.menuColor, car.view.menuMettalic,
                car.view.menuGloss};
  paint.wheel = {model.FindMaterial(bake::car_material::kWheel), Color::kWhite, car.view.menuMettalic,
                 car.view.menuGloss};
  paint.plate = {model.FindMaterial(bake::car_material::kPlate), bake::kPlateNumbers, bake::kPlateStep};
}

void AddCameras(CarControl& car, const CarDesign& design) {
  const auto add = [&](const char* name, Vec3 position, Vec3 euler, float field_of_view) {
    const Vec3 local = position - Vec3{0, design.OriginHeight(), 0};
    Camera& camera = car.tr_view->AddChild(name, local, Quat::FromEuler(euler)).Add<Camera>();
    camera.field_of_view = field_of_view;
    camera.SetEnabled(false);
  };
  const CarDesign::Cabin& cabin = design.cabin;
  add("Cam_Hood", {0, design.body.belt + 0.36f, cabin.front.foot + 0.02f}, {5, 0, 0}, 60);
  add("Bumper", {0, design.body.sill + 0.4f, design.body.nose.z + 0.05f}, {}, 65);
  add("Cam_Wheel", {-design.body.half_width - 0.4f, design.wheels.radius + 0.2f, -0.3f}, {2, 4, 0}, 65);
  add("Cam_FirstPerson", {-design.body.half_width * 0.42f, cabin.seat_height + 0.66f, cabin.seat_rows[0] - 0.1f}, {},
      65);
}

/// The chase camera stands 0.7 m above this box and behind it by 1.6 times its rear plus its top. From the collider's
/// own box that would cut the tail off at the bottom of the picture, so this one is longer.
void AddViewBox(CarControl& car) {
  constexpr float kCameraAbove = 0.7f, kRearFactor = 1.6f, kFurtherAtRest = 0.45f;
  constexpr float kRoadSeenPerHeight = 1.7f;  // How far ahead of the camera the picture's lower edge meets the road.
  constexpr float kTallFrom = 1.8f;           // A roof above this hides the road ahead, so the camera rises.
  Bounds box = car.body_collider->LocalBounds();
  box.max.y += Max(car.buttomY + box.max.y - kTallFrom, 0) * 0.7f;
  const float distance = kRoadSeenPerHeight * (car.buttomY + box.max.y + kCameraAbove) - box.min.z - kFurtherAtRest;
  box.min.z = (box.max.y - distance) / kRearFactor;
  car.CamViewBox = car.tr_view->AddChild("CamViewBox", box.Center());
  car.CamViewBox->SetLocalScale(box.Size());
}

void BuildCar(SceneObject& root, const CarDesign& design) {
  const Model& model = assets::RequireModel(design.ModelPath());
  CarControl& car = root.Add<CarControl>();
  car.view = ShopEntry(design);
  car.buttomY = design.OriginHeight();
  car.engine_pos = model.RequireNode(bake::car_node::kEngine).position;
  car.hardness = 1 / design.handling.toughness;
  AddBody(car, design, model);
  AddPaint(car, model);
  root.Add<CarDamage>();
  car.lights = root.Add<CarLights>();
  AddCarView(car, design);
  AddCameras(car, design);
  AddViewBox(car);
  AddCarEffects(car, design);
  car.InitControl_InEditor();
}

}  // namespace

void RegisterCars() {
  RegisterCarEffects();
  templates::Register(kWheelGripsPath, BuildWheelGrips);
  for (const CarDesign& design : bake::CarDesigns()) {
    templates::Register(Format("{}{}", kCarActorFolder, design.name),
                        [&design](SceneObject& root) { BuildCar(root, design); });
    templates::Register(Format("{}{}", MeshesLoader::kCarPackages, design.name),
                        [&design](SceneObject& root) { BuildCarPackage(root, design); });
    templates::Register(design.EnginePath(), [&design](SceneObject& root) { BuildEngine(root, design); });
  }
}

void AddCarColors(SceneObject& scene) {
  // The generator strays far from each of these, in hue too, so they are muted or traffic would be garish.
  scene.AddChild("CarColorGenerator").Add<CarColorGenerator>().colors = {
      {Color::Hex(0xd4d7dc), 30}, {Color::Hex(0x9ea4ad), 22}, {Color::Hex(0x3c4048), 22}, {Color::Hex(0x2c4670), 24},
      {Color::Hex(0x8a2f2b), 24}, {Color::Hex(0x35505a), 10}, {Color::Hex(0xa89c88), 8},  {Color::Hex(0xc2702e), 4},
  };
}

}  // namespace kestro
