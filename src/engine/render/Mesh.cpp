#include "engine/render/Mesh.h"

#include <algorithm>

namespace kestro {
namespace {

/// Appends a unit square that faces along `normal`, at `offset` from the origin.
void AddFace(MeshData& data, Vec3 normal, float offset) {
  const Quat facing = Quat::Looking(-normal, normal.y == 0 ? Vec3::kUp : Vec3::kForward);
  const auto first = static_cast<uint32_t>(data.positions.size());
  for (Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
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

MeshData& Mesh::Edit() {
  ++revision_;
  bounds_stale_ = !explicit_bounds_;
  return data_;
}

void Mesh::Clear() { Edit() = {}; }

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
  Edit().submeshes.resize(1);
  data_.submeshes[0] = std::move(indices);
}

std::vector<Color8> Mesh::Colors8() const {
  std::vector<Color8> bytes(data_.colors.size());
  std::ranges::transform(data_.colors, bytes.begin(), Color8::From);
  return bytes;
}

void Mesh::SetColors8(const std::vector<Color8>& colors) {
  Edit().colors.resize(colors.size());
  std::ranges::transform(colors, data_.colors.begin(), &Color8::ToColor);
}

void Mesh::ComputeNormals() {
  const std::vector<Vec3>& points = data_.positions;
  Edit().normals.assign(points.size(), {});
  for (const std::vector<uint32_t>& indices : data_.submeshes) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vec3 a = points.at(indices[i]), b = points.at(indices[i + 1]), c = points.at(indices[i + 2]);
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
    bounds_ = data_.positions.empty() ? Bounds{} : Bounds::Empty();
    for (Vec3 position : data_.positions) bounds_.Include(position);
    bounds_stale_ = false;
  }
  return bounds_;
}

void Mesh::SetBounds(std::optional<Bounds> bounds) {
  explicit_bounds_ = bounds.has_value();
  bounds_ = bounds.value_or(Bounds{});
  Edit();
}

}  // namespace kestro
