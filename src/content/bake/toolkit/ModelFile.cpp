/*
 * Turns a tree of nodes with meshes, materials and animation clips into the bytes of one binary
 * glTF file. `ModelFile::Encode` builds a temporary `Encoder`, whose constructor does the whole
 * conversion, and then serialises the result. Materials go first, then nodes, then clips, and each
 * list keeps the model's order, so an index into the model is also an index into the file.
 * Geometry, skin matrices and animation keys are all appended to one shared buffer through
 * `AddAccessor`.
 */
#include "content/bake/toolkit/ModelFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/assets/GltfConvention.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

using tinygltf::Value;

std::vector<double> Numbers(Vec3 v) { return {v.x, v.y, v.z}; }

Value ToValue(float number) { return Value(static_cast<double>(number)); }
Value ToValue(const std::string& text) { return Value(text); }
// Written as r, g, b, a just as it stands, without the `ToLinear` that the main colour goes
// through.
Value ToValue(Color c) { return Value(Value::Array{ToValue(c.r), ToValue(c.g), ToValue(c.b), ToValue(c.a)}); }

// An empty map adds no key at all, so a material without settings ends up without extras.
template <class T>
void AddProperties(Value::Object& extras, const char* key, const std::map<std::string, T>& properties) {
  Value::Object values;
  for (const auto& [name, value] : properties) values[name] = ToValue(value);
  if (!values.empty()) extras[key] = Value(std::move(values));
}

// The element type follows from what `convert` returns. `items[0]` stands only inside `decltype`
// and is never evaluated, so an empty list is fine.
template <class Items>
auto Converted(const Items& items, auto convert) {
  std::vector<std::decay_t<decltype(convert(items[0]))>> converted;
  converted.reserve(items.size());
  for (const auto& item : items) converted.push_back(convert(item));
  return converted;
}

// Keeps a reference to the model, which must outlive it. Anything that cannot be converted throws
// from the constructor, so `Encode` only ever sees a complete file.
class Encoder {
 public:
  Encoder(const ModelFile& model, std::string_view path) : model_(model), path_(path) {
    file_.asset.version = "2.0";
    file_.asset.generator = "kestro-bake";
    file_.buffers.resize(1);
    file_.scenes.resize(1);
    file_.defaultScene = 0;
    for (const MaterialSpec& material : model.materials) AddMaterial(material);
    for (const ModelFile::Node& node : model.nodes) AddNode(node);
    for (const ClipSpec& clip : model.clips) AddClip(clip);
    // glTF does not allow a buffer of zero bytes, so a model without geometry or keys has none.
    if (file_.buffers[0].data.empty()) file_.buffers.clear();
  }

  std::string Encode() {
    std::ostringstream stream;
    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(nullptr, nullptr);  // Textures are files of their own.
    if (!writer.WriteGltfSceneToStream(&file_, stream, false, true)) throw std::runtime_error("Cannot encode " + path_);
    return std::move(stream).str();
  }

 private:
  // Copies the items byte for byte into the shared buffer, with a view and an accessor of their
  // own, and returns the accessor's index. `T` must be tightly packed and match `type` and
  // `component_type`; nothing here checks that.
  template <class T>
  int AddAccessor(const std::vector<T>& items, int type, int component_type = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& data = file_.buffers[0].data;
    tinygltf::BufferView& view = file_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = items.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);
    // Pads so that the next view starts at a multiple of 4, as floats need. Three 16-bit indices
    // take 6 bytes and the buffer grows to (6 + 3) / 4 * 4 = 8, while the view's length stays 6.
    data.resize((data.size() + 3) / 4 * 4);

    tinygltf::Accessor& accessor = file_.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file_.bufferViews.size() - 1);
    accessor.count = items.size();
    accessor.type = type;
    accessor.componentType = component_type;
    return static_cast<int>(file_.accessors.size() - 1);
  }

  // Image paths in glTF are relative to the model's folder. The added slash puts both paths under
  // one root: from "Models/City/House.glb", "Textures/City/Brick.png" becomes
  // "../../Textures/City/Brick.png".
  int AddTexture(const std::string& texture_path) {
    const std::filesystem::path folder = std::filesystem::path("/" + path_).parent_path();
    file_.images.emplace_back().uri = std::filesystem::path("/" + texture_path).lexically_relative(folder).string();
    file_.textures.emplace_back().source = static_cast<int>(file_.images.size() - 1);
    return static_cast<int>(file_.textures.size() - 1);
  }

  void AddMaterial(const MaterialSpec& spec) {
    tinygltf::Material& material = file_.materials.emplace_back();
    material.name = spec.name;
    material.doubleSided = spec.two_sided;
    const Color color = spec.color.ToLinear();
    material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
    // Left out, this would mean 1 in glTF, which is fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    if (!spec.texture.empty()) material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(spec.texture);

    Value::Object extras;
    if (!spec.shader.empty()) extras[gltf::kShader] = Value(spec.shader);
    AddProperties(extras, gltf::kFloats, spec.floats);
    AddProperties(extras, gltf::kColors, spec.colors);
    AddProperties(extras, gltf::kTextures, spec.textures);
    if (spec.depth_offset != 0) extras[gltf::kDepthOffset] = Value(static_cast<double>(spec.depth_offset));
    if (!spec.keywords.empty())
      extras[gltf::kKeywords] = Value(Value::Array(spec.keywords.begin(), spec.keywords.end()));
    if (!extras.empty()) material.extras = Value(std::move(extras));
  }

  // The position in the model's list is the index in the file, since materials were added in that
  // order. Of several with one name the first wins. An empty name that matches none gives -1,
  // which leaves the primitive without a material.
  int FindMaterial(const std::string& name) const {
    const auto found = std::ranges::find(model_.materials, name, &MaterialSpec::name);
    if (found != model_.materials.end()) return static_cast<int>(found - model_.materials.begin());
    if (name.empty()) return -1;
    throw std::runtime_error(Format("{} has no material \"{}\"", path_, name));
  }

  // glTF demands the bounds of positions. They are taken after the conversion, so that they
  // describe the numbers actually stored.
  int AddPositions(const std::vector<Vertex>& vertices) {
    const auto positions = Converted(vertices, [](const Vertex& v) { return gltf::Convert(v.position); });
    Bounds bounds = Bounds::Empty();
    for (Vec3 position : positions) bounds.Include(position);
    const int accessor = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
    file_.accessors[accessor].minValues = Numbers(bounds.min);
    file_.accessors[accessor].maxValues = Numbers(bounds.max);
    return accessor;
  }

  std::map<std::string, int> AddAttributes(const std::vector<Vertex>& vertices, bool skinned) {
    std::map<std::string, int> attributes;
    const auto add = [&](const char* name, int type, auto pick, int component_type = TINYGLTF_COMPONENT_TYPE_FLOAT) {
      attributes[name] = AddAccessor(Converted(vertices, pick), type, component_type);
    };
    attributes["POSITION"] = AddPositions(vertices);
    add("NORMAL", TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return gltf::Convert(v.normal); });
    add("TEXCOORD_0", TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return gltf::Convert(v.uv); });
    // Without this attribute a vertex counts as white, so an all-white mesh can do without it.
    if (std::ranges::any_of(vertices, [](const Vertex& v) { return v.color != Color::kWhite; })) {
      add("COLOR_0", TINYGLTF_TYPE_VEC4, [](const Vertex& v) { return v.color.ToLinear(); });
    }
    if (skinned) {
      // One byte for each index, so a vertex can reach only the first 256 entries of the node's
      // `joints`.
      add("JOINTS_0", TINYGLTF_TYPE_VEC4, std::mem_fn(&Vertex::bones), TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
      add("WEIGHTS_0", TINYGLTF_TYPE_VEC4, std::mem_fn(&Vertex::weights));
    }
    return attributes;
  }

  int AddIndices(const std::vector<uint32_t>& indices, size_t vertex_count) {
    // At 65535 vertices the highest index is 65534, which still fits. One vertex more would need
    // 65535, which glTF reserves, so that mesh gets 32-bit indices.
    if (vertex_count > UINT16_MAX)
      return AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    const std::vector<uint16_t> narrow(indices.begin(), indices.end());
    return AddAccessor(narrow, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  }

  // Welds a copy, so the model stays as it was. A mesh without triangles gives -1, which on a node
  // means no mesh. Otherwise each material in use becomes one primitive, and all primitives share
  // one set of vertex attributes.
  int AddMesh(const ModelFile::Node& node) {
    MeshBuilder source = node.mesh;
    if (source.Weld().triangles.empty()) return -1;
    tinygltf::Mesh mesh;
    mesh.name = node.name;
    const auto attributes = AddAttributes(source.vertices, !node.joints.empty());
    for (int material = 0; material < std::ssize(source.materials); ++material) {
      std::vector<uint32_t> indices;
      for (const auto& [corners, own_material] : source.triangles) {
        // Swapping the last two corners reverses the winding: (7, 8, 9) is written as (7, 9, 8).
        if (own_material == material) indices.insert(indices.end(), {corners[0], corners[2], corners[1]});
      }
      // A material that no triangle uses is never looked up, so its name need not exist in the
      // model.
      if (indices.empty()) continue;
      tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
      primitive.mode = TINYGLTF_MODE_TRIANGLES;
      primitive.attributes = attributes;
      primitive.indices = AddIndices(indices, source.vertices.size());
      primitive.material = FindMaterial(source.materials[material]);
    }
    file_.meshes.push_back(std::move(mesh));
    return static_cast<int>(file_.meshes.size() - 1);
  }

  // Each matrix takes a vertex from the mesh node's space into the joint's, in the bind pose. With
  // the mesh node at x = 1 and the joint at x = 3, both unturned, it moves by 1 - 3 = -2. Poses
  // come from the model and not from the file, so a joint may be a later node than the mesh.
  int AddSkin(int node, const std::vector<int>& joints) {
    const auto bind_poses = Converted(joints, [&](int joint) {
      return gltf::Convert(model_.NodeToModel(joint).Inverse() * model_.NodeToModel(node));
    });
    tinygltf::Skin& skin = file_.skins.emplace_back();
    skin.joints = joints;
    skin.inverseBindMatrices = AddAccessor(bind_poses, TINYGLTF_TYPE_MAT4);
    return static_cast<int>(file_.skins.size() - 1);
  }

  void AddNode(const ModelFile::Node& source) {
    const auto index = static_cast<int>(file_.nodes.size());
    const Quat rotation = gltf::Convert(source.rotation);
    tinygltf::Node node;
    node.name = source.name;
    if (source.position != Vec3::kZero) node.translation = Numbers(gltf::Convert(source.position));
    // A unit quaternion with w = 1 is no rotation, which is what glTF assumes when none is given.
    if (rotation.w != 1) node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    if (source.scale != Vec3::kOne) node.scale = Numbers(source.scale);
    node.mesh = AddMesh(source);
    if (node.mesh >= 0 && !source.joints.empty()) node.skin = AddSkin(index, source.joints);
    const bool is_root = source.parent == ModelFile::kNoParent;
    (is_root ? file_.scenes[0].nodes : file_.nodes.at(source.parent).children).push_back(index);
    file_.nodes.push_back(std::move(node));
  }

  // Adds to the newest animation, so `AddClip` must have started one. An empty list means that the
  // track leaves this property alone; any other length than that of the times throws.
  template <class T>
  void AddChannel(int node, const char* property, int times, const std::vector<T>& values, int type) {
    if (values.empty()) return;
    if (values.size() != file_.accessors[times].count) throw std::runtime_error(path_ + " has keys without times");
    tinygltf::Animation& animation = file_.animations.back();
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = node;
    channel.target_path = property;
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = times;
    sampler.output = AddAccessor(Converted(values, [](T value) { return gltf::Convert(value); }), type);
  }

  /// Most tracks of a clip have the same times, which are then written once.
  int AddTimes(const std::vector<float>& times) {
    // The whole list is the key, and the map lasts as long as the encoder, so different clips
    // share times too.
    const auto [entry, is_new] = time_accessors_.try_emplace(times);
    if (!is_new) return entry->second;
    entry->second = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
    // The first and last time serve as the bounds, so times must ascend. The list cannot be empty
    // here, because `AddClip` skips such tracks.
    file_.accessors.back().minValues = {times.front()};
    file_.accessors.back().maxValues = {times.back()};
    return entry->second;
  }

  void AddClip(const ClipSpec& clip) {
    file_.animations.emplace_back().name = clip.name;
    for (const TrackSpec& track : clip.tracks) {
      if (track.times.empty()) continue;
      const int times = AddTimes(track.times);
      AddChannel(track.node, "translation", times, track.positions, TINYGLTF_TYPE_VEC3);
      AddChannel(track.node, "rotation", times, track.rotations, TINYGLTF_TYPE_VEC4);
    }
    if (clip.events.empty()) return;
    // glTF has no events of its own, so they travel in the animation's extras.
    const Value::Array events = Converted(clip.events, [](const ClipSpec::Event& event) {
      return Value(Value::Object{{gltf::kEventTime, ToValue(event.time)}, {gltf::kEventName, Value(event.name)}});
    });
    file_.animations.back().extras = Value(Value::Object{{gltf::kEvents, Value(events)}});
  }

  const ModelFile& model_;
  std::string path_;
  tinygltf::Model file_;
  std::map<std::vector<float>, int> time_accessors_;
};

}  // namespace

// Scale, mesh and joints keep their defaults. Appending to a deque leaves references to earlier
// nodes valid.
int ModelFile::AddNode(std::string name, int parent, Vec3 position, Quat rotation) {
  nodes.push_back({std::move(name), parent, position, rotation});
  return static_cast<int>(nodes.size() - 1);
}

int ModelFile::AddMesh(std::string name, MeshBuilder mesh, int parent, Vec3 position, Quat rotation) {
  const int index = AddNode(std::move(name), parent, position, rotation);
  nodes.back().mesh = std::move(mesh);
  return index;
}

// Multiplies from the root down, with the parent's matrix on the left: a child at x = 3 under an
// unturned, unscaled parent at x = 2 ends up at x = 5. The recursion ends because a parent is
// always an earlier node.
Mat4 ModelFile::NodeToModel(int node) const {
  if (node == kNoParent) return Mat4::kIdentity;
  const Node& own = nodes.at(node);
  return NodeToModel(own.parent) * Mat4::Compose(own.position, own.rotation, own.scale);
}

std::string ModelFile::Encode(std::string_view path) const { return Encoder(*this, path).Encode(); }

}  // namespace kestro::bake
