/*
 * Keeps a mesh's arrays in memory, and can drop most of them while a source is able to supply them
 * again. `Data`, `Edit` and `Clone` fetch dropped arrays first, so their callers need not know.
 * Positions and indices are never dropped, so bounds and triangle counts need no reading. Changes
 * go through `Edit`, which cuts the tie to the source, raises the revision and marks the bounds
 * for recalculation.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace kestro {
namespace {

/// Appends a unit square that faces along `normal`, at `offset` from the origin.
void AddFace(MeshData& data, Vec3 normal, float offset) {
  // The up vector must not be parallel to the normal, so faces that point up or down use another.
  const Quat facing = Quat::Looking(-normal, normal.y == 0 ? Vec3::kUp : Vec3::kForward);
  // The cube's second face starts at vertex 4, so its indices become 4, 6, 5, 4, 7, 6.
  const auto first = static_cast<uint32_t>(data.positions.size());
  for (Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    // The square looks along the reversed normal, so a negative z moves it outwards: 0.5 puts each
    // face of the cube half a unit from the centre.
    data.positions.push_back(facing * Vec3{uv.x - 0.5f, uv.y - 0.5f, -offset});
    data.normals.push_back(normal);
    data.uvs.push_back(uv);
  }
  data.submeshes.resize(1);
  for (uint32_t corner : {0, 2, 1, 0, 3, 2}) data.submeshes[0].push_back(first + corner);
}

}  // namespace

Mesh::Mesh(MeshData data) : data_(std::move(data)) {}

std::shared_ptr<Mesh> Mesh::Create(MeshData data, std::string name) {
  auto mesh = std::make_shared<Mesh>(std::move(data));
  mesh->name = std::move(name);
  return mesh;
}

const std::shared_ptr<Mesh>& Mesh::Quad() {
  static const std::shared_ptr<Mesh> quad = [] {
    MeshData data;
    AddFace(data, Vec3::kBack, 0);
    return Create(std::move(data), "Quad");
  }();
  return quad;
}

const std::shared_ptr<Mesh>& Mesh::Cube() {
  static const std::shared_ptr<Mesh> cube = [] {
    MeshData data;
    for (Vec3 normal : {Vec3::kRight, Vec3::kLeft, Vec3::kUp, Vec3::kDown, Vec3::kForward, Vec3::kBack}) {
      AddFace(data, normal, 0.5f);
    }
    return Create(std::move(data), "Cube");
  }();
  return cube;
}

const MeshData& Mesh::Data() const {
  ReadAgain();
  return data_;
}

void Mesh::SetSource(std::function<MeshData()> read_again) {
  // Dropped arrays have to come from the old source before it is replaced.
  ReadAgain();
  read_again_ = std::move(read_again);
}

size_t Mesh::ProcessorBytes() const {
  // Capacity, not size, is what the arrays occupy. `sizeof` does not evaluate its operand, so an
  // empty array is no problem.
  const auto bytes = [](const auto& array) { return array.capacity() * sizeof(array[0]); };
  size_t sum = bytes(data_.positions) + bytes(data_.normals) + bytes(data_.tangents) + bytes(data_.uvs) +
               bytes(data_.colors) + bytes(data_.bone_weights);
  for (const std::vector<uint32_t>& indices : data_.submeshes) sum += bytes(indices);
  return sum;
}

void Mesh::ReadAgain() const {
  if (!device_only_) return;
  // Cleared before reading, so a failed read is not repeated at every access; the arrays then stay
  // empty.
  device_only_ = false;
  Guarded(Format("Reading the mesh \"{}\" again", name), [&] {
    MeshData again = read_again_();
    // The kept positions and indices must fit what is read. A different vertex count throws here,
    // before any array is replaced.
    if (again.positions.size() != data_.positions.size()) throw std::runtime_error("its file has changed");
    data_.normals = std::move(again.normals);
    data_.tangents = std::move(again.tangents);
    data_.uvs = std::move(again.uvs);
    data_.colors = std::move(again.colors);
    data_.bone_weights = std::move(again.bone_weights);
  });
}

void Mesh::LetGoOfDeviceCopies() const {
  // Without a source nothing could bring the arrays back, so such a mesh keeps them.
  if (!read_again_ || device_only_) return;
  device_only_ = true;
  // Assigning {} would keep the capacity.
  data_.normals = std::vector<Vec3>();
  data_.tangents = std::vector<Vec4>();
  data_.uvs = std::vector<Vec2>();
  data_.colors = std::vector<Color>();
  data_.bone_weights = std::vector<BoneWeights>();
}

std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = std::make_shared<Mesh>(*this);
  // The copy reads the arrays for itself, and this mesh's own stay dropped.
  copy->ReadAgain();
  return copy;
}

MeshData& Mesh::Edit() {
  ReadAgain();
  // The arrays may now differ from the source, and reading it again would undo the change. Without
  // a source they can no longer be dropped.
  read_again_ = nullptr;
  ++revision_;
  // Bounds that were set by hand survive edits.
  bounds_stale_ = !explicit_bounds_;
  return data_;
}

void Mesh::Clear() { Edit() = {}; }

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
  // Submeshes after the first are discarded.
  Edit().submeshes.resize(1);
  data_.submeshes[0] = std::move(indices);
}

std::vector<Color8> Mesh::Colors8() const {
  const std::vector<Color>& colors = Data().colors;
  std::vector<Color8> bytes(colors.size());
  std::ranges::transform(colors, bytes.begin(), Color8::From);
  return bytes;
}

void Mesh::SetColors8(const std::vector<Color8>& colors) {
  // `Edit` comes first, after which `data_` may be written directly.
  Edit().colors.resize(colors.size());
  std::ranges::transform(colors, data_.colors.begin(), &Color8::ToColor);
}

void Mesh::ComputeNormals() {
  const std::vector<Vec3>& points = data_.positions;
  Edit().normals.assign(points.size(), {});
  for (const std::vector<uint32_t>& indices : data_.submeshes) {
    // Leftover indices are ignored: of 7, the last one forms no triangle.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      // `at` rejects an index out of range here, which also covers the unchecked writes below, as
      // there are as many normals as points.
      const Vec3 a = points.at(indices[i]), b = points.at(indices[i + 1]), c = points.at(indices[i + 2]);
      // The cross product is as long as twice the triangle's area: legs of 1 and 1 at a right
      // angle add a length of 1, legs of 2 and 2 add 4. Large faces thus bend a shared normal
      // more.
      const Vec3 weighted_by_area = Cross(b - a, c - a);
      for (size_t corner = i; corner < i + 3; ++corner) data_.normals[indices[corner]] += weighted_by_area;
    }
  }
  // Not `Normalized`: the sums of small triangles are below its tolerance.
  for (Vec3& normal : data_.normals) normal = normal.LengthSquared() > 0 ? normal / normal.Length() : Vec3::kUp;
}

int Mesh::TriangleCount() const {
  size_t count = 0;
  for (const std::vector<uint32_t>& indices : data_.submeshes) count += indices.size() / 3;
  return static_cast<int>(count);
}

const Bounds& Mesh::LocalBounds() const {
  if (bounds_stale_) {
    // Starting from the empty box lets the vertices alone decide; a mesh that has none gets a
    // default one instead.
    bounds_ = data_.positions.empty() ? Bounds{} : Bounds::Empty();
    for (Vec3 position : data_.positions) bounds_.Include(position);
    bounds_stale_ = false;
  }
  return bounds_;
}

void Mesh::SetBounds(std::optional<Bounds> bounds) {
  // Set before `Edit`, which decides by it whether the bounds are stale. Passing no bounds
  // therefore returns to those calculated from the vertices.
  explicit_bounds_ = bounds.has_value();
  bounds_ = bounds.value_or(Bounds{});
  std::function<MeshData()> read_again = std::move(read_again_);
  Edit();
  read_again_ = std::move(read_again);  // The vertices are still the file's.
}

}  // namespace kestro
