#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/HumanBone.h"

namespace kestro {

class AimIk;
class Animator;
class BodyIk;
class HandPose;
class Material;
class Model;
class SceneObject;

/// One of the people who can be seen in the city.
struct PersonInfo {
  std::string_view name;  ///< Of the model; its package is "Characters/" + name.
  std::string_view nickname;
  bool is_man = true;
  bool wears_suit = false;
  bool is_worker = false;
  float toughness = 0.45f;  ///< Fists hurt him in inverse proportion.
};
/// "Male" comes first.
std::vector<PersonInfo> AllPeople();

/// What an actor's template links to in a person's view. content/bake/people/Skeleton.h has the bones' measures.
struct PersonView {
  SceneObject& object;          ///< Carries the animator and the two solvers; the hips are its child.
  Animator& animator;           ///< With the whole graph and its hooks.
  PerBone<SceneObject*> bones;  ///< Those from `kBodyBoneCount` on are fingers, which need no ragdoll item.
  BodyIk& body_ik;              ///< Disabled.
  AimIk& aim_ik;                ///< Disabled; turns the chest, and has a target of its own.
  HandPose& left_hand_pose;     ///< Disabled, as is the right one.
  HandPose& right_hand_pose;
  std::shared_ptr<Material> head_material;
  const Model& model;  ///< The person's model file, with the skin at rest.
};

/// Adds the child "View" to an actor's template: skeleton, animator, solvers, the placeholders of the near and the far
/// mesh with their loader and shader skinning, the random choice of clothes and the height of the soles.
PersonView AddPersonView(SceneObject& actor, std::string_view name);

/// Registers the model package of each of `AllPeople`.
void RegisterPeoplePackages();

}  // namespace kestro
