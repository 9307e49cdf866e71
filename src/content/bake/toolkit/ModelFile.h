#pragma once

#include <deque>
#include <map>

#include "content/bake/toolkit/MeshBuilder.h"

namespace kestro::bake {

/// One of the game's shaders with its settings, under the shader's own property names. Equal materials become one
/// when they are loaded, even from different models.
struct MaterialSpec {
  std::string name;
  std::string shader;           ///< Empty for "Lit".
  Color color = Color::kWhite;  ///< The main colour.
  std::string texture;          ///< The main texture's path in the data folder, as "Textures/City/Brick.png".
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, std::string> textures;
  std::vector<std::string> keywords;
  bool two_sided = false;
  float depth_offset = 0;  ///< Polygon offset; negative pulls towards the eye.
};

/// A clip's keys for one node, played linearly. Each list is empty or as long as `times`.
struct TrackSpec {
  int node = 0;
  std::vector<float> times;  ///< Seconds.
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
};

struct ClipSpec {
  struct Event {
    float time = 0;  ///< Seconds.
    std::string name;
  };

  std::string name;
  std::vector<TrackSpec> tracks;
  std::vector<Event> events;
};

/// What goes into one glTF file, in the game's own axes: a tree of named nodes with meshes, materials and clips.
class ModelFile {
 public:
  static constexpr int kNoParent = -1;

  struct Node {
    std::string name;
    int parent = kNoParent;  ///< An earlier node.
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::kOne;
    MeshBuilder mesh;  ///< May be empty. It is loaded under the node's name.
    /// The nodes that a skinned mesh's bone indices mean. The nodes' own poses are the bind pose.
    std::vector<int> joints;
  };

  std::deque<Node> nodes;
  std::vector<MaterialSpec> materials;  ///< Those that no mesh names are written too.
  std::vector<ClipSpec> clips;

  /// Both return the new node's index.
  int AddNode(std::string name, int parent = kNoParent, Vec3 position = {}, Quat rotation = {});
  int AddMesh(std::string name, MeshBuilder mesh, int parent = kNoParent, Vec3 position = {}, Quat rotation = {});
  Mat4 NodeToModel(int node) const;

  /// Binary glTF for that place in the data folder. Throws when a mesh names a material that is not there.
  std::string Encode(std::string_view path) const;
};

}  // namespace kestro::bake
