#include "content/templates/cars/CarView.h"

#include "content/bake/cars/CarModel.h"
#include "content/bake/cars/CarParts.h"
#include "engine/assets/Assets.h"
#include "engine/render/BoxProjector.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/character/ik/TargetIK.h"
#include "game/vehicles/CarControl.h"
#include "game/vehicles/CarShadowLod.h"
#include "game/vehicles/damage/CarDamageMesh.h"
#include "game/vehicles/damage/CarDetail.h"
#include "game/vehicles/damage/CarDoor.h"
#include "game/vehicles/damage/CarWindow.h"
#include "game/vehicles/lights/CarLight.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/physics/ParamWheel.h"
#include "game/vehicles/seats/Sitdown.h"
#include "game/vehicles/seats/SteeringWheel.h"
#include "game/vehicles/wheels/CarWheel.h"
#include "game/weapons/shots/WeaponeCollisionMesh.h"
#include "game/world/environment/ProjectorCulling.h"
#include "game/world/packages/LinkResource.h"
#include "game/world/packages/MeshLoadFromResources.h"
#include "game/world/packages/MeshesLoader.h"

namespace kestro {
namespace {

namespace node = bake::car_node;
using bake::CarDesign;

/// Shares of the screen's height: for a saloon about 16 m and 36 m away at the lowest detail.
constexpr float kNearUntil = 0.25f, kMiddleUntil = 0.11f;

/// Takes the marker's place, and removes it.
Vec3 TakeMarker(SceneObject& parent, std::string_view name) {
  const Ref<SceneObject> marker = parent.FindChild(name);
  const Vec3 position = marker->LocalPosition();
  marker->DestroyNow();
  return position;
}

CarDetail& MakeHinged(SceneObject& panel) {
  // A latch holds through a couple of knocks in town traffic, and gives way in a crash head on from about 70 km/h.
  constexpr float kHingePower = 7000, kLatchPower = 3500;
  panel.Add<CarDamageMesh>();
  CarDetail& detail = panel.Add<CarDetail>();
  detail.first = {.power = kHingePower, .pos = TakeMarker(panel, node::kHinge)};
  detail.second = {.power = kLatchPower, .pos = TakeMarker(panel, node::kLatch)};
  return detail;
}

/// An unlatched hood springs up a little, and the wind lifts it further.
void MakeHood(SceneObject& hood) {
  CarDetail& detail = MakeHinged(hood);
  detail.type = CarDetail::Type::Hood;
  detail.first.AxisX = {.use = true, .ang_min_max = {-30, 0}, .vel_of = {0, 0, -1}, .speed_mul = 1.2f, .ang_add = -9};
  detail.second.AxisX = {.use = true, .ang_min_max = {0, 3}, .vel_of = {0, 0, 1}, .speed_mul = 0.2f, .ang_add = 3};
}

void MakeDoor(SceneObject& door) {
  constexpr float kWidest = 60;
  CarDetail& detail = MakeHinged(door);
  const Vec2 opening = detail.first.pos.x < 0 ? Vec2{0, kWidest} : Vec2{-kWidest, 0};
  detail.first.AxisY = {.use = true, .ang_min_max = opening, .vel_of = {-1, 0, 1}, .speed_mul = 25, .Inertion = true};
  door.Add<CarDoor>();
}

void MakePane(SceneObject& pane, CarControl& car) {
  CarWindow& window = pane.Add<CarWindow>();
  window.strength = CarWindow::kCarGlass;
  car.windows.push_back(window);
  pane.Add<WeaponeCollisionMesh>().mesh = pane.Get<MeshRenderer>()->SharedMesh();
}

void MakeLamp(SceneObject& lamp, bool is_back) {
  lamp.Add<CarDamageMesh>();
  lamp.Add<CarLight>().IsBack = is_back;
  // The halo looks the way that the lamp shines, and fades for an eye behind it: from the chase camera at night a
  // car's own headlamps would otherwise blaze at its front corners.
  SceneObject& glow = *lamp.FindChild(node::kGlow);
  glow.SetLocalScale(Vec3::kOne * (is_back ? 0.9f : 1.3f));
  if (is_back) glow.SetLocalRotation(Quat::FromEuler(0, 180, 0));
  const std::shared_ptr<Material> halo = Material::Create("Glow");
  halo->SetFloat("_Facing", 1);
  glow.Add<MeshRenderer>(Mesh::Quad(), halo).shadows = ShadowCasting::kOff;
  glow.SetActive(false);
  if (is_back) return;
  // From the lamp's own height the light would only graze the road, and none of it would show beyond the hood.
  constexpr float kBeamLift = 1.3f;
  // Dipped, so that little of it is spent on the trees by the kerb, and wide: its edge fades out over the verges, where
  // a narrower beam cut a straight dark wedge on each side of its pool. Wider still, it bleaches passing vans.
  constexpr float kDip = 9;
  SceneObject& beam = lamp.AddChild("Beam", glow.LocalPosition() + Vec3::kUp * kBeamLift, Quat::FromEuler(kDip, 0, 0));
  Light& light = beam.Add<Light>(LightType::kSpot);
  light.color = Color::Hex(0xfff3df);
  light.range = 22;
  light.spot_angle = 70;
  // A pool on the road about as bright as the street lamps', which the player's own doubled reach makes longer.
  light.intensity = 1;
  beam.SetActive(false);
}

void MakeWheel(SceneObject& object, CarControl& car, const CarDesign& design) {
  constexpr float kTravelLeftAtRest = 0.29f;
  const bool is_front = object.LocalPosition().z > 0;
  // A wheel is mounted where its spring is fully compressed.
  object.SetLocalPosition(object.LocalPosition() + Vec3::kUp * (design.handling.travel * kTravelLeftAtRest));
  ParamWheel& suspension = object.Add<ParamWheel>();
  suspension.susp_cm = design.handling.travel * 100;
  suspension.damper = design.handling.damper;
  suspension.friction = is_front ? design.handling.grip : design.handling.RearGrip();
  CarPhWheel& physical = object.Add<CarPhWheel>();
  physical.wheelParams = suspension;
  physical.is_steering = is_front;
  physical.Radius_cm = design.wheels.radius * 100;
  physical.Width_cm = design.wheels.width * 100;
  CarWheel& wheel = object.Add<CarWheel>();
  wheel.is_leading =
      design.handling.drive != (is_front ? CarDesign::Drive::kRearWheels : CarDesign::Drive::kFrontWheels);
  car.wheels.push_back(wheel);
}

void GiveRole(SceneObject& part, CarControl& car, const CarDesign& design) {
  const std::string& name = part.Name();
  if (name == node::kBody || name == node::kMiddle || name == node::kFar) part.Add<CarDamageMesh>();
  if (name == node::kHood) MakeHood(part);
  if (name == node::kShadow) part.Add<CarShadowLod>();
  if (name == node::kSteeringWheel) {
    part.Add<SteeringWheel>().dataFrom = templates::Require(kWheelGripsPath).Get<SteeringWheelData>();
  }
  if (name.starts_with(node::kDoor)) MakeDoor(part);
  if (name.starts_with(node::kPane)) MakePane(part, car);
  if (name.starts_with(node::kHeadLamp)) MakeLamp(part, false);
  if (name.starts_with(node::kTailLamp)) MakeLamp(part, true);
  if (name.starts_with(node::kWheel)) MakeWheel(part, car, design);
  if (name.starts_with(node::kSeat)) part.Add<Sitdown>();
}

/// Drops the renderers of the meshes that are only there to be hit.
void MakeHitMesh(SceneObject& view) {
  view.FindChild(node::kHull)->DestroyNow();
  SceneObject& hit = *view.FindChild(node::kHitMesh);
  hit.Add<WeaponeCollisionMesh>().mesh = hit.Get<MeshRenderer>()->SharedMesh();
  hit.Get<MeshRenderer>()->DestroyNow();
}

std::string MaterialId(const Material& material) { return "Material/" + material.name; }

/// The parts stay active with their meshes, so that a car is whole in the frame in which it appears. The placeholders
/// serve a device that is short of memory, where a pooled car gives its meshes up.
void AddPlaceholder(MeshRenderer& renderer) {
  MeshLoadFromResources& placeholder = renderer.Object().Add<MeshLoadFromResources>();
  placeholder.mesh_guid = placeholder.mesh_name = renderer.Name();
  for (const auto& material : renderer.SharedMaterials()) placeholder.mats_guids.push_back(MaterialId(*material));
}

void AddLevelsOfDetail(SceneObject& view) {
  std::vector<LodGroup::Level> levels = {{kNearUntil}, {kMiddleUntil}, {0}};
  for (const Ref<MeshRenderer>& renderer : view.GetAllBelow<MeshRenderer>()) {
    const std::string& name = renderer->Name();
    renderer->shadows = name == node::kShadow ? ShadowCasting::kShadowsOnly : ShadowCasting::kOff;
    if (name != node::kShadow)
      levels[name == node::kFar ? 2 : name == node::kMiddle ? 1 : 0].renderers.push_back(renderer);
  }
  view.Add<LodGroup>().SetLevels(std::move(levels));
}

/// Darkens the road under the car, also where the sun casts no shadows.
void AddContactShadow(SceneObject& view, const CarDesign& design) {
  constexpr float kSpread = 0.55f;
  const float length = design.body.nose.z - design.RearEnd();
  const Vec3 under_floor{0, design.body.sill - design.OriginHeight(), design.RearEnd() + length / 2};
  SceneObject& object = view.AddChild("ContactShadow", under_floor, Quat::FromEuler(90, 0, 0));
  BoxProjector& projector = object.Add<BoxProjector>();
  projector.material = Material::Create("BlobShadow");
  projector.material->SetFloat("_Roundness", 0);
  projector.material->SetFloat("_Strength", 0.7f);
  projector.half_height = length / 2 + kSpread;
  projector.aspect = (design.body.half_width + kSpread) / projector.half_height;
  projector.far_plane = design.body.sill + 0.8f;
  object.Add<ProjectorCulling>();
}

}  // namespace

void AddCarView(CarControl& car, const CarDesign& design) {
  SceneObject& view = car.Object().AddChild("View");
  car.tr_view = view;
  const Model& model = assets::RequireModel(design.ModelPath());
  // Dents move a car's vertices and colour them, which is read on the processor: its meshes keep everything.
  for (const Model::Node& node : model.nodes) {
    if (node.mesh) node.mesh->SetSource({});
  }
  model.AddTo(view);
  view.FindChild(node::kEngine)->DestroyNow();
  MakeHitMesh(view);
  for (const Ref<MeshRenderer>& renderer : view.GetAllBelow<MeshRenderer>()) AddPlaceholder(*renderer);
  view.Add<MeshesLoader>().res_name = design.name;
  AddLevelsOfDetail(view);

  std::vector<Ref<SceneObject>> parts;
  view.Visit(Inactive::kInclude, [&](SceneObject& part) { parts.push_back(part); });
  for (const Ref<SceneObject>& part : parts) {
    if (part) GiveRole(*part, car, design);
  }
  AddContactShadow(view, design);
}

/// The targets are wrists, a hand's length short of the rim at a quarter to three.
void BuildWheelGrips(SceneObject& root) {
  constexpr Vec3 kWrist{bake::kSteeringWheelRadius + 0.015f, 0.01f, -0.075f};
  SteeringWheelData& grips = root.Add<SteeringWheelData>();
  const auto add_grip = [&](std::string name, float outwards) -> TargetIK& {
    // A hand at rest hangs down: this one points ahead, thumb up, with its fingers closed round the rim.
    SceneObject& wrist = root.AddChild(std::move(name), Scale(kWrist, {outwards, 1, 1}), Quat::FromEuler(-105, 0, 0));
    wrist.AddChild("Fingers", {}, Quat::FromEuler(0, 0, outwards * -85));
    TargetIK& target = wrist.Add<TargetIK>();
    target.useRotation = true;
    target.useHandPoser = wrist;
    return target;
  };
  grips.ik_left = add_grip("Left", -1);
  grips.ik_right = add_grip("Right", 1);
}

void BuildCarPackage(SceneObject& root, const CarDesign& design) {
  const Model& model = assets::RequireModel(design.ModelPath());
  for (const Model::Node& part : model.nodes) {
    if (part.mesh) root.Add<LinkResource>(part.name, part.name, part.mesh);
  }
  for (const auto& [name, material] : model.materials) root.Add<LinkResource>(MaterialId(*material), name, material);
}

}  // namespace kestro
