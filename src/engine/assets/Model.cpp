/*
 * Finds a model's parts by name and copies its node tree into a scene. The flat node list holds
 * the tree through parent indices, and both ways of adding to a scene go through one recursive
 * walk.
 */
#include "engine/assets/Model.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace kestro {
namespace {

template <class T>
std::shared_ptr<T> FindNamed(const std::vector<Model::Named<T>>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Model::Named<T>::name);
  return found == list.end() ? nullptr : found->asset;
}

// A parent must stand before its children, since the search starts behind the node itself; this
// also ends the recursion. With parents -1, 0, 0, 1 the objects are made in the order 0, 1, 3, 2.
SceneObject& AddBranch(const Model& model, int index, SceneObject& parent) {
  const Model::Node& node = model.nodes[index];
  SceneObject& object = parent.AddChild(node.name, node.position, node.rotation);
  object.SetLocalScale(node.scale);
  if (node.mesh) object.Add<MeshRenderer>(node.mesh, node.materials);
  for (int child = index + 1; child < std::ssize(model.nodes); ++child) {
    if (model.nodes[child].parent == index) AddBranch(model, child, object);
  }
  return object;
}

}  // namespace

const Model::Node* Model::FindNode(std::string_view name) const {
  // Of several nodes with one name, the first is found.
  const auto found = std::ranges::find(nodes, name, &Node::name);
  return found == nodes.end() ? nullptr : &*found;
}

std::shared_ptr<Material> Model::FindMaterial(std::string_view name) const { return FindNamed(materials, name); }

std::shared_ptr<AnimationClip> Model::FindClip(std::string_view name) const { return FindNamed(clips, name); }

const Model::Node& Model::RequireNode(std::string_view name) const {
  if (const Node* node = FindNode(name)) return *node;
  throw std::runtime_error(Format("{} has no node \"{}\"", path, name));
}

void Model::AddTo(SceneObject& parent) const {
  for (int index = 0; index < std::ssize(nodes); ++index) {
    if (nodes[index].parent < 0) AddBranch(*this, index, parent);
  }
}

SceneObject& Model::AddNodeTo(SceneObject& parent, std::string_view name) const {
  // The found node lies inside the node list, so its distance from the start is its index.
  return AddBranch(*this, static_cast<int>(&RequireNode(name) - nodes.data()), parent);
}

}  // namespace kestro
