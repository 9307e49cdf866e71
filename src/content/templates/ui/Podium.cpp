/*
 * Builds the podium scene: a camera, two lamps, a terrace before a skyline, and a car, a person
 * and a gun rack, each with a contact shadow and a glow. BuildPodium makes a place object for each
 * exhibit and the helpers fill it in that place's own coordinates, so turning a place turns all
 * that stands on it. MenuPodium keeps references to the camera, lamps, places and glows. Cars,
 * looks, clips and model nodes are found by name, so those names must exist in the baked data.
 */
#include <algorithm>

#include "content/bake/cars/CarDesign.h"
#include "content/bake/cars/CarModel.h"
#include "content/bake/menu/MenuArt.h"
#include "content/bake/people/People.h"
#include "content/bake/people/clips/ClipCatalog.h"
#include "content/templates/ui/Menus.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/actors/camera/CamCurrent.h"
#include "game/character/look/Anim2Shader.h"
#include "game/core/physics/Layers.h"
#include "game/ui/menus/MenuPodium.h"

namespace kestro {
namespace {

// Both must match a name in the baked lists exactly, as AddCar and AddPerson use what the search
// finds directly.
constexpr char kShownCar[] = "Vesper", kShownPerson[] = "Male";
constexpr Vec3 kCarPlace{-0.35f, bake::kTurntableHeight, 0.5f};
constexpr Vec3 kPersonPlace{0.62f, bake::kTurntableHeight, -2.3f};
constexpr Vec3 kRackPlace{1.85f, bake::kTurntableHeight, -1.2f};
constexpr float kCarYaw = 226, kPersonYaw = 205, kRackYaw = 24;

Quat Yaw(float degrees) { return Quat::FromEuler(0, degrees, 0); }

/// A soft patch that lies on the turntable under `owner`.
MeshRenderer& AddSpot(SceneObject& owner, Vec3 position, Vec2 size, std::string_view shader, Color color) {
  // The small lift keeps the patch from flickering against the surface it lies on.
  constexpr Vec3 kAboveFloor{0, 0.012f, 0};
  // The quad is turned flat, so size.x runs along the owner's x and size.y along its z.
  SceneObject& spot = owner.AddChild("Spot", position + kAboveFloor, Quat::FromEuler(90, 0, 0));
  spot.SetLocalScale({size.x, size.y, 1});
  auto& renderer =
      spot.Add<MeshRenderer>(Mesh::Quad(), Material::Create(shader, color, assets::LoadTexture(bake::kSoftSpotPath)));
  renderer.shadows = ShadowCasting::kOff;
  return renderer;
}

// The shadow lies at the owner's origin, so pass an object that stands at floor level, not a model
// raised above it.
void AddContactShadow(SceneObject& owner, Vec2 size) {
  AddSpot(owner, {}, size, "UnlitTransparent", Color::kBlack.WithAlpha(0.8f));
}

/// One of the city's models, in its finest detail.
void AddCityModel(SceneObject& parent, std::string_view name, Vec3 position, float yaw) {
  const Model& model = assets::RequireModel(Format("Models/City/{}.glb", name));
  // Takes the first node that has a mesh, so the finest detail has to come first in the model, and
  // at least one node must have a mesh. Only the mesh and materials are used; the node's own
  // transform is not.
  const Model::Node& node = *std::ranges::find_if(model.nodes, [](const Model::Node& each) { return !!each.mesh; });
  parent.AddChild(std::string(name), position, Yaw(yaw)).Add<MeshRenderer>(node.mesh, node.materials);
}

void AddSkyline(SceneObject& skyline) {
  // The podium's floor is near zero, so the towers start 48 below it and the view is from high up.
  constexpr float kStreetLevel = -48;
  constexpr struct {
    const char* model;
    float x, z;
  } kTowers[] = {
      {"TowerInk", -560, 800},       {"TowerWhite", -470, 760},      {"TowerJade", -330, 560},
      {"TowerBronze", -370, 840},    {"TowerTerracotta", -250, 640}, {"TowerCopperTop", -200, 800},
      {"TowerSandstone", -120, 480}, {"TowerSlant", -110, 900},      {"TowerJade", -40, 620},
      {"TowerEmpress", 20, 980},     {"TowerInk", 55, 640},          {"TowerNeedle", 150, 1150},
      {"TowerRibbon", 90, 430},      {"TowerWhite", 150, 780},       {"TowerTerracotta", 165, 600},
      {"TowerBronze", 280, 880},     {"TowerSlant", 290, 720},       {"TowerSandstone", 225, 470},
      {"TowerCopperTop", 380, 760},  {"TowerJade", 350, 560},        {"ViewTower", 480, 700},
  };
  for (const auto& [model, x, z] : kTowers) AddCityModel(skyline, model, {x, kStreetLevel, z}, 35);
  // Done in one pass at the end, as AddCityModel gives back no renderer. A tower added after this
  // line would keep its shadows.
  for (MeshRenderer* tower : skyline.GetAllBelow<MeshRenderer>()) tower->shadows = ShadowCasting::kOff;
}

void AddCar(SceneObject& place) {
  namespace node = bake::car_node;
  const bake::CarDesign& design = *std::ranges::find(bake::CarDesigns(), kShownCar, &bake::CarDesign::name);
  // The model is raised by its design's origin height, while `place` stays on the floor for the
  // shadow.
  SceneObject& car = place.AddChild("Model", {0, design.OriginHeight(), 0});
  assets::RequireModel(design.ModelPath()).AddTo(car);
  // A part that this car's model does not have is simply passed over.
  for (const char* unseen : {node::kEngine, node::kMiddle, node::kFar, node::kShadow, node::kHitMesh, node::kHull}) {
    if (const Ref<SceneObject> part = car.FindChild(unseen)) part->DestroyNow();
  }
  AddContactShadow(place, {3.1f, 6});
}

std::shared_ptr<const AnimatorGraph> IdleGraph() {
  auto graph = std::make_shared<AnimatorGraph>();
  const auto clip = assets::RequireModel(clips::kFile).FindClip("Idle 1");
  // One layer with one looping state: the figure idles without any parameter being set.
  graph->AddLayer("Base").Add({.name = "Idle", .motion = *clip, .loops = true});
  return graph;
}

Animator& AddPerson(SceneObject& place) {
  const bake::Look& look = *std::ranges::find(bake::Looks(), kShownPerson, &bake::Look::name);
  const Model& model = assets::RequireModel(look.ModelPath());
  SceneObject& person = place.AddChild("Model");
  model.AddTo(person);
  person.FindDescendant(bake::kFarMesh)->DestroyNow();
  // The model's node supplies the bind poses and joints, and the object of the same name in the
  // built person gets the skinning.
  const Model::Node& body = model.RequireNode(bake::kNearMesh);
  SceneObject& mesh = *person.FindDescendant(body.name);
  auto& skinning = mesh.Add<Anim2Shader>();
  skinning.meshRender = mesh.Get<MeshRenderer>();
  skinning.bindPoses = body.bind_poses;
  // Joints are indices into the model's nodes, and each is matched by name to an object of this
  // person. The order must be kept, as bones[i] goes with bindPoses[i]: joints {7, 3} would put
  // node 7's object first.
  for (const int joint : body.joints) skinning.bones.push_back(person.FindDescendant(model.nodes[joint].name));
  AddContactShadow(place, {0.95f, 0.8f});
  return person.Add<Animator>(IdleGraph());
}

void AddGuns(SceneObject& rack) {
  constexpr std::pair<const char*, Vec2> kGuns[] = {
      {"Ak47", {0.2f, 1.14f}}, {"Uzi", {-0.2f, 0.78f}}, {"Gun", {0.33f, 0.78f}}};
  // The rack is a node of the same model file as the terrace. The guns are placed in the rack's
  // coordinates, x across and y up, and so follow its yaw.
  assets::RequireModel(bake::kPodiumModelPath).AddNodeTo(rack, "GunRack");
  for (const auto& [name, place] : kGuns) {
    assets::RequireModel(Format("Models/Guns/{}.glb", name))
        .AddTo(rack.AddChild(name, {place.x, place.y, -0.04f}, Yaw(-90)));
  }
  AddContactShadow(rack, {1.8f, 0.95f});
}

void AddLamps(SceneObject& lamps) {
  const auto add = [&](Vec3 position, Color color, float intensity) {
    Light& lamp = lamps.AddChild("Lamp", position).Add<Light>();
    lamp.color = color;
    lamp.intensity = intensity;
    // Enough for the exhibits, while the nearest tower is more than 400 away and stays out of the
    // lamps' reach.
    lamp.range = 12;
  };
  add({-1.8f, 3, -4.6f}, Color::Hex(0xffe9cc), 0.95f);
  add({3.4f, 2.6f, -1.5f}, Color::Hex(0xa9c8ff), 0.55f);
}

void AddCamera(SceneObject& root, MenuPodium& podium) {
  constexpr int kOverThePlayer = 10;
  SceneObject& eye = root.AddChild("Camera", {-1.45f, 1.5f, -10}, Quat::FromEuler(1.6f, 0, 0));
  podium.pos_cam = eye.Add<Camera>();
  podium.pos_cam->field_of_view = 30;
  podium.camCur = eye.Add<CamCurrent>();
  // CamCurrent works on the Camera beside it, so the Camera has to be added first.
  podium.camCur->engineCam = podium.pos_cam;
  podium.camCur->isView = true;
  podium.camCur->layerIndex = kOverThePlayer;
}

}  // namespace

void BuildPodium(SceneObject& root) {
  root.SetLayer(layers::kPodium);
  auto& podium = root.Add<MenuPodium>();
  AddCamera(root, podium);
  podium.lamps = root.AddChild("Lamps");
  AddLamps(*podium.lamps);
  assets::RequireModel(bake::kPodiumModelPath).AddNodeTo(root, "Terrace");
  AddSkyline(root.AddChild("Skyline"));

  podium.pos_car = root.AddChild("CarPlace", kCarPlace, Yaw(kCarYaw));
  // The place holds the position and yaw, and the car hangs one level lower with its shadow, so
  // bodyCover takes in both.
  podium.bodyCover = podium.pos_car->AddChild("ShowCar");
  AddCar(*podium.bodyCover);
  podium.pos_human = root.AddChild("PersonPlace", kPersonPlace, Yaw(kPersonYaw));
  podium.figure = AddPerson(*podium.pos_human);
  podium.guns = root.AddChild("Guns", kRackPlace, Yaw(kRackYaw));
  AddGuns(*podium.guns);

  podium.sprites = root.AddChild("Glows");
  // The glows hang from one object at the root's origin, not from the exhibits. The same place
  // constants therefore fit them, and they do not move when a place is turned.
  const auto add_glow = [&](Vec3 place, float size) -> MeshRenderer& {
    return AddSpot(*podium.sprites, place, {size, size}, "Additive", Color::kWhite.WithAlpha(0.05f));
  };
  podium.carSprite = add_glow(kCarPlace, 5.4f);
  podium.humanSprite = add_glow(kPersonPlace, 1.5f);
  podium.gunSprite = add_glow(kRackPlace, 2);
}

}  // namespace kestro
