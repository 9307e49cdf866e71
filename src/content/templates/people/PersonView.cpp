/*
 * Makes the visible part of a person from a baked look. AddPersonView builds the skeleton, mesh
 * placeholders, clothes, animator and solvers under an actor, while RegisterPeoplePackages files
 * the packages that hold the meshes and materials. The two meet through names alone: a placeholder
 * asks for the guids under which BuildPackage links its resources.
 */
#include "content/templates/people/PersonView.h"

#include <algorithm>

#include "content/bake/people/People.h"
#include "content/templates/people/PersonGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ik.h"
#include "engine/assets/Assets.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/character/look/Anim2Shader.h"
#include "game/character/look/PlayerFootSize.h"
#include "game/character/look/PlayerMaterial.h"
#include "game/world/packages/LinkResource.h"
#include "game/world/packages/MeshLoadFromResources.h"
#include "game/world/packages/MeshesLoader.h"

namespace kestro {
namespace {

using bake::Look;
using enum HumanBone;

/// Holds every pose, with the clips in which the body is far from its view: beside a seat, or through a windscreen.
constexpr Bounds kPoseBounds = {{-1.4f, -0.6f, -1.2f}, {1.4f, 2.2f, 1.6f}};
/// The share of the screen's height below which the far mesh is drawn: from about 16 m.
constexpr float kNearScreenHeight = 0.1f;
constexpr float kFarScreenHeight = 0.004f;

// Throws for an unknown name. The reference points into the baked list and is not a copy.
const Look& LookOf(std::string_view name) {
  const auto found = std::ranges::find(bake::Looks(), name, &Look::name);
  if (found == bake::Looks().end()) throw std::runtime_error(Format("There is no person \"{}\"", name));
  return *found;
}

// Slot 1 of a mesh M is "M/1". Placeholder and package both get their guids here, and a change on
// one side only would leave materials unfound.
std::string MaterialGuid(std::string_view mesh, size_t slot) { return Format("{}/{}", mesh, slot); }

PerBone<SceneObject*> AddSkeleton(SceneObject& view, const Model& model) {
  model.AddNodeTo(view, kHumanBones[kHips].name);
  PerBone<SceneObject*> bones;
  // Each bone is dereferenced as it is found, so the model has to contain every one of
  // `kHumanBones`, fingers included.
  for (int bone = 0; bone < kHumanBoneCount; ++bone) bones[bone] = &*view.FindDescendant(kHumanBones[bone].name);
  return bones;
}

/// Its mesh comes from the package. It has its materials already, so that they can be swapped before that.
MeshRenderer& AddPlaceholder(SceneObject& view, const Model& model, std::string_view name) {
  const Model::Node& node = model.RequireNode(name);
  SceneObject& part = view.AddChild(node.name);
  part.SetActive(false);
  MeshRenderer& renderer = part.Add<MeshRenderer>(nullptr, node.materials);
  // Set by hand, as there is no mesh yet to take bounds from.
  renderer.local_bounds = kPoseBounds;

  auto& placeholder = part.Add<MeshLoadFromResources>();
  placeholder.mesh_guid = placeholder.mesh_name = node.name;
  for (size_t slot = 0; slot < node.materials.size(); ++slot)
    placeholder.mats_guids.push_back(MaterialGuid(name, slot));

  auto& skinning = part.Add<Anim2Shader>();
  skinning.meshRender = renderer;
  skinning.RootBone = view.FindChild(kHumanBones[kHips].name);
  for (const int joint : node.joints) {
    const Ref<SceneObject> bone = view.FindDescendant(model.nodes[joint].name);
    skinning.bones.push_back(bone);
    // Takes a point of the mesh through the world into the bone's own space. The skeleton must
    // still be in its rest pose here, so this comes before any animation; the view's scale is in
    // both matrices and cancels out. `bones` and `bindPoses` run in parallel, in the order of the
    // node's joints.
    skinning.bindPoses.push_back(bone->WorldToLocal() * part.LocalToWorld());
  }
  return renderer;
}

void AddMeshes(SceneObject& view, const Model& model, const Look& look) {
  MeshRenderer& near = AddPlaceholder(view, model, bake::kNearMesh);
  MeshRenderer& far = AddPlaceholder(view, model, bake::kFarMesh);
  auto& levels = view.Add<LodGroup>();
  levels.center = {0, 0.9f, 0};
  levels.size = 1.8f;
  levels.SetLevels({{kNearScreenHeight, {near}}, {kFarScreenHeight, {far}}});
  view.Add<MeshesLoader>().res_name = look.name;
}

// Textures keep the order of the outfits. The soles are told in centimetres, less the 3 that are
// added later: a height of 0.05 m gives 2. Without a sole the component is left out, so those 3 cm
// are not added.
void AddClothes(SceneObject& view, const Model& model, const Look& look) {
  auto& clothes = view.Add<PlayerMaterial>();
  clothes.mat = model.FindMaterial(bake::kBodyMaterial);
  for (int outfit = 0; outfit < std::ssize(look.outfits); ++outfit) {
    clothes.textures.push_back(assets::LoadTexture(look.TexturePath(outfit)));
  }
  // The character adds 3 cm to any soles that it is told of.
  if (look.SoleHeight() > 0) view.Add<PlayerFootSize>().sizeSm = look.SoleHeight() * 100 - 3;
}

// Leaves the solver disabled, so whoever wants its effect has to enable it.
template <class Solver>
Solver& AddSolver(SceneObject& object, Animator& animator) {
  Solver& solver = object.Add<Solver>();
  solver.animator = animator;
  solver.SetEnabled(false);
  return solver;
}

void BuildPackage(SceneObject& root, const Look& look) {
  const Model& model = assets::RequireModel(look.ModelPath());
  for (const std::string_view name : {bake::kNearMesh, bake::kFarMesh}) {
    const Model::Node& node = model.RequireNode(name);
    root.Add<LinkResource>(node.name, node.name, node.mesh);
    for (size_t slot = 0; slot < node.materials.size(); ++slot) {
      root.Add<LinkResource>(MaterialGuid(name, slot), "", node.materials[slot]);
    }
  }
}

}  // namespace

std::vector<PersonInfo> AllPeople() {
  std::vector<PersonInfo> people;
  for (const Look& look : bake::Looks()) {
    // Suit and work vest are two values of one field, so a person has at most one of the two
    // flags.
    people.push_back({look.name, look.nickname, look.is_man, look.top == bake::Top::kSuit,
                      look.top == bake::Top::kWorkVest, look.toughness});
  }
  return people;
}

PersonView AddPersonView(SceneObject& actor, std::string_view name) {
  const Look& look = LookOf(name);
  const Model& model = assets::RequireModel(look.ModelPath());
  SceneObject& view = actor.AddChild("View");
  // The scale sits on the view, not on the actor, so siblings such as the aim target below keep
  // the actor's own measure.
  view.SetLocalScale(Vec3::kOne * look.Scale());
  // Must precede the meshes, which look up their bones in the view.
  const PerBone<SceneObject*> bones = AddSkeleton(view, model);
  AddMeshes(view, model, look);
  AddClothes(view, model, look);

  Animator& animator = view.Add<Animator>(PersonGraph(look.idle));
  AimIk& aim = AddSolver<AimIk>(view, animator);
  aim.bone = bones[kChest];
  aim.target = actor.AddChild("Aim Target");
  return {.object = view,
          .animator = animator,
          .bones = bones,
          .body_ik = AddSolver<BodyIk>(view, animator),
          .aim_ik = aim,
          .left_hand_pose = AddSolver<HandPose>(*bones[kLeftHand], animator),
          .right_hand_pose = AddSolver<HandPose>(*bones[kRightHand], animator),
          .head_material = model.FindMaterial(bake::kHeadMaterial),
          .model = model};
}

void RegisterPeoplePackages() {
  for (const Look& look : bake::Looks()) {
    // Captures a reference, unlike a copy of PersonInfo, so the list behind `bake::Looks()` has to
    // outlive the registered builders.
    templates::Register(Format("{}{}", MeshesLoader::kCharacterPackages, look.name),
                        [&look](SceneObject& root) { BuildPackage(root, look); });
  }
}

}  // namespace kestro
