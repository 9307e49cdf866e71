/*
 * Turns the bytes of a binary glTF file into a `Model`, with every vector, rotation and matrix
 * mirrored to the engine's handedness on the way. Materials come first, then the order of the
 * nodes, then the nodes with their meshes and skins, and last the clips; nodes look up materials
 * by index and skins look up the places of other nodes, so those steps cannot be swapped.
 * Malformed input leaves as an exception, with no partial model. A mesh may later parse the file
 * afresh to get its own geometry back.
 */
#include "engine/assets/GltfReader.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <numeric>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/GltfAccessors.h"
#include "engine/assets/GltfConvention.h"
#include "engine/render/Mesh.h"

namespace kestro::gltf {
namespace {

using tinygltf::Value;

// The format's own base colour and texture are stored under these names. Extras that use the same
// names replace them.
constexpr char kMainColor[] = "_Color";
constexpr char kMainTexture[] = "_Main";

/// The library opens no file and decodes no picture: textures are shared by path, so they are loaded apart.
tinygltf::Model Parse(std::span<const uint8_t> bytes) {
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(
      {.FileExists = [](const std::string&, void*) { return false; },
       .ExpandFilePath = [](const std::string& path, void*) { return path; },
       .ReadWholeFile = [](std::vector<uint8_t>*, std::string*, const std::string&, void*) { return false; }});
  // Accepts each picture undecoded, so that none can fail the parse. `Describe` later takes the
  // bytes from the image's view, or its path from the `uri`.
  parser.SetImageLoader(
      [](tinygltf::Image*, int, std::string*, std::string*, int, int, const uint8_t*, int, void*) { return true; },
      nullptr);
  tinygltf::Model file;
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()))) {
    // Keeps the first line of the message; without a line break `find` gives `npos` and the whole
    // text stays.
    throw std::runtime_error(error.substr(0, error.find('\n')));
  }
  return file;
}

// A missing key gives a static empty value, which can be returned by reference and whose array or
// object is empty, so callers loop over it without asking first.
const Value& Member(const Value& object, const std::string& key) {
  static const Value none;
  return object.Has(key) ? object.Get(key) : none;
}

float ToFloat(const Value& value) { return value.IsNumber() ? static_cast<float>(value.GetNumberAsDouble()) : 0; }

// Falls back to `value` unless the count fits exactly: a `Vec3` takes three numbers, and the empty
// list of an absent field gives the default. `T` must consist of floats alone, as the array is
// reinterpreted bit by bit.
template <class T>
T FromNumbers(const std::vector<double>& numbers, T value) {
  std::array<float, sizeof(T) / sizeof(float)> floats;
  if (numbers.size() != floats.size()) return value;
  std::ranges::transform(numbers, floats.begin(), [](double number) { return static_cast<float>(number); });
  return std::bit_cast<T>(floats);
}

// Runs after the standard fields are filled, so that extras win. A float fills the first of four
// slots and zeroes the rest, 0.5 becoming {0.5, 0, 0, 0}; a colour with fewer than four numbers
// throws, and further ones are ignored.
void ReadExtras(const Value& extras, MaterialDescription& material) {
  if (extras.Has(kShader)) material.shader = extras.Get(kShader).Get<std::string>();
  for (const auto& [name, number] : Member(extras, kFloats).Get<Value::Object>()) {
    material.values[name] = {ToFloat(number)};
  }
  for (const auto& [name, color] : Member(extras, kColors).Get<Value::Object>()) {
    for (size_t i = 0; i < 4; ++i) material.values[name][i] = ToFloat(color.Get<Value::Array>().at(i));
  }
  for (const auto& [name, path] : Member(extras, kTextures).Get<Value::Object>()) {
    material.textures[name] = path.Get<std::string>();
  }
  if (extras.Has(kDepthOffset)) material.depth_offset = ToFloat(extras.Get(kDepthOffset));
  for (const Value& keyword : Member(extras, kKeywords).Get<Value::Array>()) {
    material.keywords.push_back(keyword.Get<std::string>());
  }
}

/// Puts `more` after the first `start` elements, so that an attribute which only some primitives have stays aligned.
template <class T>
void AppendAt(std::vector<T>& all, size_t start, std::vector<T> more, T filler = {}) {
  if (more.empty()) return;
  // Earlier primitives without this attribute are made up for here: if 100 vertices came before
  // and had no colours, 100 fillers precede the new ones.
  all.resize(start, filler);
  if (all.empty()) {
    all = std::move(more);
  } else {
    all.insert(all.end(), more.begin(), more.end());
  }
}

// Sorts slot numbers by weight, descending, and moves bones and weights together. Equal weights
// keep the file's order through `-i`: {0.2, 0.5, 0.2, 0.1} gives slots 1, 0, 2, 3.
BoneWeights StrongestFirst(std::array<uint8_t, 4> bones, std::array<float, 4> weights) {
  std::array order = {0, 1, 2, 3};
  std::ranges::sort(order, std::greater{}, [&](int i) { return std::pair(weights[i], -i); });
  BoneWeights sorted;
  for (int i = 0; i < 4; ++i) {
    sorted.bones[i] = bones[order[i]];
    sorted.weights[i] = weights[order[i]];
  }
  return sorted;
}

// Holds one parsed file and the model growing from it. Good for a single `Read`, which moves the
// model out; `ReadMeshAt` uses the parsed file alone and works without it.
class Reader {
 public:
  Reader(std::string_view path, std::span<const uint8_t> bytes, const MaterialMaker& make_material,
         FileReader read_again)
      : file_(Parse(bytes)),
        make_material_(make_material),
        read_again_(std::move(read_again)),
        meshes_(file_.meshes.size()) {
    model_.path = path;
  }

  MeshData ReadMeshAt(int mesh) const { return ReadMesh(file_.meshes.at(mesh)); }

  Model Read() {
    for (const tinygltf::Material& material : file_.materials) {
      model_.materials.push_back({material.name, make_material_(Describe(material))});
    }
    OrderNodes();
    // Walks the file's order but writes to each node's new place. `model_.nodes` has its full size
    // by now, so the references stay valid.
    for (size_t i = 0; i < file_.nodes.size(); ++i) ReadNode(file_.nodes[i], model_.nodes[place_of_node_[i]]);
    for (const tinygltf::Animation& animation : file_.animations) {
      model_.clips.push_back({animation.name, std::make_shared<AnimationClip>(ReadClip(animation))});
    }
    return std::move(model_);
  }

 private:
  template <class T>
  std::vector<T> ReadConverted(int accessor) const {
    std::vector<T> values = AccessorReader(file_, accessor).ReadAll<T>();
    for (T& value : values) value = Convert(value);
    return values;
  }

  MaterialDescription Describe(const tinygltf::Material& source) const {
    MaterialDescription material{.name = source.name, .two_sided = source.doubleSided};
    if (source.alphaMode == "MASK") material.shader = "CutOut";
    if (source.alphaMode == "BLEND") material.shader = "Transparent";
    const Color color = FromNumbers(source.pbrMetallicRoughness.baseColorFactor, Color::kWhite);
    // The format's factor is linear while material values are sRGB. White is the same in both and
    // skips the conversion.
    material.values[kMainColor] = std::bit_cast<std::array<float, 4>>(color == Color::kWhite ? color : color.ToSrgb());
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
      const tinygltf::Image& image = file_.images.at(file_.textures.at(texture).source);
      if (image.bufferView >= 0) {
        const std::span<const uint8_t> bytes = ViewBytes(file_, image.bufferView);
        // Copied, since the description may be kept as a key long after the parsed file is gone.
        material.embedded_texture.assign(bytes.begin(), bytes.end());
      } else {
        // The `uri` is relative to the model's folder: "../Wood.png" in "Models/City/Bench.glb"
        // becomes "Models/Wood.png". Normalizing gives one texture one path, and so one cache
        // entry.
        material.textures[kMainTexture] =
            (std::filesystem::path(model_.path).parent_path() / image.uri).lexically_normal().string();
      }
    }
    ReadExtras(source.extras, material);
    return material;
  }

  /// Gives each node a place after its parent's, and otherwise keeps the file's order.
  void OrderNodes() {
    std::vector<int> parents(file_.nodes.size(), -1);
    for (int node = 0; node < std::ssize(file_.nodes); ++node) {
      for (int child : file_.nodes[node].children) parents.at(child) = node;
    }
    place_of_node_.assign(parents.size(), -1);
    for (int node = 0; node < std::ssize(parents); ++node) {
      // Climbs to the nearest ancestor that has a place, then places the chain from the top down.
      // If node 0 is the child of node 1, both are collected and node 1 gets place 0, node 0 place
      // 1.
      std::vector<int> unplaced;
      for (int above = node; above >= 0 && place_of_node_[above] < 0; above = parents[above]) {
        // The chain already holds every node and still has an ancestor, so it runs in a circle;
        // without this the climb would never end.
        if (unplaced.size() == parents.size()) throw std::runtime_error("a node is its own ancestor");
        unplaced.push_back(above);
      }
      for (; !unplaced.empty(); unplaced.pop_back()) {
        const int parent = parents[unplaced.back()];
        place_of_node_[unplaced.back()] = static_cast<int>(model_.nodes.size());
        model_.nodes.push_back({file_.nodes[unplaced.back()].name, parent < 0 ? -1 : place_of_node_[parent]});
      }
    }
  }

  void ReadNode(const tinygltf::Node& source, Model::Node& node) {
    // Without a matrix this is the identity, whose scale then stands in for a missing one. Scale
    // itself is not converted, as mirroring changes no lengths.
    const Mat4 matrix = Convert(FromNumbers(source.matrix, Mat4::kIdentity));
    node.position = source.matrix.empty() ? Convert(FromNumbers(source.translation, Vec3{})) : matrix.Position();
    node.rotation = source.matrix.empty() ? Convert(FromNumbers(source.rotation, Quat{})) : matrix.Rotation();
    node.scale = FromNumbers(source.scale, matrix.AxisScale());
    if (source.mesh < 0) return;

    const tinygltf::Mesh& mesh = file_.meshes.at(source.mesh);
    // Nodes that name the same mesh share one object, which bears the name of the first of them.
    if (!meshes_[source.mesh]) {
      meshes_[source.mesh] = Mesh::Create(ReadMesh(mesh), node.name);
      if (read_again_) {
        // The callback outlives this reader, so it captures copies and not `this`. The second
        // reader needs no material maker, because reading geometry makes no materials.
        meshes_[source.mesh]->SetSource([read_again = read_again_, path = model_.path, index = source.mesh] {
          return Reader(path, read_again(), {}, {}).ReadMeshAt(index);
        });
      }
    }
    node.mesh = meshes_[source.mesh];
    // One material for each primitive, in the same order as the submeshes that `ReadMesh` makes. A
    // primitive without one gets the default description.
    for (const tinygltf::Primitive& part : mesh.primitives) {
      node.materials.push_back(part.material < 0 ? make_material_({}) : model_.materials.at(part.material).asset);
    }
    if (source.skin >= 0) ReadSkin(file_.skins.at(source.skin), node);
  }

  void ReadSkin(const tinygltf::Skin& skin, Model::Node& node) const {
    // Joints are file indices and must be translated to places in the ordered list.
    for (int joint : skin.joints) node.joints.push_back(place_of_node_.at(joint));
    if (skin.inverseBindMatrices >= 0) node.bind_poses = ReadConverted<Mat4>(skin.inverseBindMatrices);
    node.bind_poses.resize(node.joints.size());
    // Checks all four bones of a vertex, even those of zero weight: with 20 joints, 0 to 19 pass.
    for (const BoneWeights& vertex : node.mesh->Data().bone_weights) {
      if (std::ranges::max(vertex.bones) >= node.joints.size()) throw std::runtime_error("a vertex names no joint");
    }
  }

  std::vector<Color> ReadColors(int accessor) const {
    std::vector<Color> colors = AccessorReader(file_, accessor).ReadAll<Color>();
    // The conversion is the dearest part of loading, and neighbours mostly have one colour.
    Color linear = Color::kWhite;
    // Remembers the last colour and its conversion, so a run of 500 equal vertices is converted
    // once.
    Color picked = Color::kWhite;
    for (Color& color : colors) {
      if (color != linear) picked = (linear = color).ToSrgb();
      color = picked;
    }
    return colors;
  }

  std::vector<BoneWeights> ReadBoneWeights(int joints_accessor, int weights_accessor) const {
    const auto bones = AccessorReader(file_, joints_accessor).ReadAll<std::array<uint8_t, 4>, uint8_t>();
    const auto weights = AccessorReader(file_, weights_accessor).ReadAll<std::array<float, 4>>();
    std::vector<BoneWeights> vertices;
    vertices.reserve(bones.size());
    // `at` throws when there are fewer weights than joints.
    for (size_t i = 0; i < bones.size(); ++i) vertices.push_back(StrongestFirst(bones[i], weights.at(i)));
    return vertices;
  }

  void AppendVertices(const std::map<std::string, int>& attributes, MeshData& mesh) const {
    // Taken before the positions grow, as it marks where this primitive's part of each attribute
    // begins. `POSITION` is required; its absence throws.
    const size_t start = mesh.positions.size();
    AppendAt(mesh.positions, start, ReadConverted<Vec3>(attributes.at("POSITION")));
    for (const auto& [name, accessor] : attributes) {
      if (name == "NORMAL") AppendAt(mesh.normals, start, ReadConverted<Vec3>(accessor));
      if (name == "TEXCOORD_0") AppendAt(mesh.uvs, start, ReadConverted<Vec2>(accessor));
      if (name == "COLOR_0") AppendAt(mesh.colors, start, ReadColors(accessor), Color::kWhite);
      if (name == "JOINTS_0") AppendAt(mesh.bone_weights, start, ReadBoneWeights(accessor, attributes.at("WEIGHTS_0")));
    }
    // The counterpart to `AppendAt`: an attribute that earlier primitives had and this one lacks
    // is padded to the vertex count. One that none has had so far stays empty.
    if (!mesh.normals.empty()) mesh.normals.resize(mesh.positions.size(), Vec3::kUp);
    if (!mesh.uvs.empty()) mesh.uvs.resize(mesh.positions.size());
    if (!mesh.colors.empty()) mesh.colors.resize(mesh.positions.size(), Color::kWhite);
    if (!mesh.bone_weights.empty()) mesh.bone_weights.resize(mesh.positions.size());
  }

  std::vector<uint32_t> ReadTriangles(const tinygltf::Primitive& part, size_t first_vertex, size_t vertex_count) const {
    std::vector<uint32_t> indices;
    if (part.indices >= 0) {
      indices = AccessorReader(file_, part.indices).ReadAll<uint32_t, uint32_t>();
    } else {
      indices.resize(vertex_count);
      std::iota(indices.begin(), indices.end(), 0);
    }
    if (part.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0) throw std::runtime_error("not triangles");
    // File indices count from the primitive's own first vertex, so the range is checked before the
    // shift: with `first_vertex` 100, index 7 becomes 107.
    for (uint32_t& index : indices) {
      if (index >= vertex_count) throw std::runtime_error("an index names no vertex");
      index += static_cast<uint32_t>(first_vertex);
    }
    // Mirroring x turned the triangles inside out; (0, 1, 2) becomes (0, 2, 1) to face the right
    // way again.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  MeshData ReadMesh(const tinygltf::Mesh& source) const {
    MeshData mesh;
    size_t first_vertex = 0;
    for (size_t i = 0; i < source.primitives.size(); ++i) {
      const tinygltf::Primitive& part = source.primitives[i];
      // Successive primitives with the same accessors share one block of vertices. For blocks A
      // (100 vertices), A, B the first vertices are 0, 0 and 100.
      if (i == 0 || part.attributes != source.primitives[i - 1].attributes) {
        first_vertex = mesh.positions.size();
        AppendVertices(part.attributes, mesh);
      }
      mesh.submeshes.push_back(ReadTriangles(part, first_vertex, mesh.positions.size() - first_vertex));
    }
    return mesh;
  }

  template <class T>
  float ReadKeys(const tinygltf::AnimationSampler& sampler, AnimationClip::Keys<T>& keys) const {
    keys = {AccessorReader(file_, sampler.input).ReadAll<float>(), ReadConverted<T>(sampler.output)};
    // Cubic keys carry three values for each time, so the count turns them away. `back()` below
    // relies on accessors never being empty.
    if (keys.times.size() != keys.values.size() || !std::ranges::is_sorted(keys.times)) {
      throw std::runtime_error("a clip's keys are not linear ones in order of time");
    }
    return keys.times.back();
  }

  AnimationClip ReadClip(const tinygltf::Animation& source) const {
    AnimationClip clip{.name = source.name};
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      const bool moves = channel.target_path == "translation";
      if (!moves && channel.target_path != "rotation") continue;
      const std::string& node = file_.nodes.at(channel.target_node).name;
      // Tracks go by node name, so a node's translation and rotation channels meet in one track.
      // Channels of other kinds were skipped above.
      auto track = std::ranges::find(clip.tracks, node, &AnimationClip::Track::node);
      if (track == clip.tracks.end()) track = clip.tracks.insert(track, {node});
      const tinygltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
      // The clip lasts until its latest key: positions ending at 1.5 and rotations at 2 give 2.
      clip.length = Max(clip.length, moves ? ReadKeys(sampler, track->position) : ReadKeys(sampler, track->rotation));
    }
    for (const Value& event : Member(source.extras, kEvents).Get<Value::Array>()) {
      clip.events.push_back({ToFloat(Member(event, kEventTime)), Member(event, kEventName).Get<std::string>()});
    }
    return clip;
  }

  // Declared first because `meshes_` takes its size from it, and members are initialised in this
  // order.
  const tinygltf::Model file_;
  // A reference, so the callable must live as long as the reader does.
  const MaterialMaker& make_material_;
  FileReader read_again_;
  // By the file's mesh index; null until a node first uses the mesh.
  std::vector<std::shared_ptr<Mesh>> meshes_;
  // From the file's node index to the place in `model_.nodes`, -1 while unplaced.
  std::vector<int> place_of_node_;
  Model model_;
};

}  // namespace

// The reader lives only for this call, so whatever the model keeps must own its data.
Model ReadModel(std::string_view path, std::span<const uint8_t> file, const MaterialMaker& make_material,
                FileReader read_again) {
  return Reader(path, file, make_material, std::move(read_again)).Read();
}

}  // namespace kestro::gltf
