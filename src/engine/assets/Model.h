#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"

namespace kestro {

class AnimationClip;
class Material;
class Mesh;
class SceneObject;

/// A loaded model file, in the game's axes: a tree of named nodes with meshes, and its materials and clips.
class Model {
 public:
  struct Node {
    std::string name;
    int parent = -1;  ///< An earlier node, or -1.
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::kOne;
    std::shared_ptr<Mesh> mesh;                        ///< May be none.
    std::vector<std::shared_ptr<Material>> materials;  ///< One for each sub-mesh.
    std::vector<int> joints;                           ///< The nodes that are a skinned mesh's bones.
    std::vector<Mat4> bind_poses;                      ///< For each joint: from the mesh's space to the bone's.
  };
  template <class T>
  struct Named {
    std::string name;
    std::shared_ptr<T> asset;
  };

  std::string path;
  std::vector<Node> nodes;
  std::vector<Named<Material>> materials;
  std::vector<Named<AnimationClip>> clips;

  /// Each gives nothing for an unknown name.
  const Node* FindNode(std::string_view name) const;
  std::shared_ptr<Material> FindMaterial(std::string_view name) const;
  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
  /// Throws for an unknown name.
  const Node& RequireNode(std::string_view name) const;

  /// Makes an object below `parent` for every node, on its layer, with a renderer for each mesh. A skinned
  /// mesh stays in its bind pose until someone gives its material the bones.
  void AddTo(SceneObject& parent) const;
  /// The same for one node and those below it. Returns that node's object.
  SceneObject& AddNodeTo(SceneObject& parent, std::string_view name) const;
};

}  // namespace kestro
