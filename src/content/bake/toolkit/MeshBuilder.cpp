/*
 * Builds and edits indexed triangle meshes. Adding functions append vertices and faces that take
 * the brush's material, and modifiers then rewrite the whole mesh in place and return it for
 * chaining. Work that needs separate values for each face, as in `Smooth` and `MapBox`, first
 * calls `Unweld` to give every corner its own vertex and ends with `Weld` to share equal ones
 * again. Both renumber the vertices, so indices kept from before are void. The order of a face's
 * corners decides which way it looks, and whatever mirrors or flips the mesh has to reverse it.
 */
#include "content/bake/toolkit/MeshBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "content/bake/toolkit/PointIndex.h"
#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {
namespace {

/// Unlike `Normalized`, this holds for the tiny cross products of millimetre-sized faces.
Vec3 Unit(Vec3 v) {
  const float length = v.Length();
  // A face without area thus gets a zero normal instead of a division by zero.
  return length > 0 ? v / length : Vec3{};
}

// Sums the cross products of a fan from the first point. Where the outline is concave, some of
// them point backwards and cancel the excess, so the direction still holds.
Vec3 PolygonNormal(std::span<const Vec3> outline) {
  Vec3 sum;
  for (size_t i = 2; i < outline.size(); ++i) sum += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  return Unit(sum);
}

}  // namespace

MeshBuilder& MeshBuilder::SetBrush(std::string_view material, Color color) {
  brush_material_ = MaterialIndex(material);
  brush_color_ = color;
  return *this;
}

uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { triangles.push_back({{a, b, c}, brush_material_}); }

void MeshBuilder::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = Unit(Cross(b - a, c - a));
  const uint32_t first = AddVertex({a, normal, {0, 0}, brush_color_});
  AddVertex({b, normal, {0, 1}, brush_color_});
  AddVertex({c, normal, {1, 1}, brush_color_});
  AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
  // The cross product of the diagonals gives one averaged normal, even if the four corners are not
  // quite in a plane or two of them coincide.
  const Vec3 normal = Unit(Cross(c - a, d - b));
  const uint32_t first = AddVertex({a, normal, uv.Low(), brush_color_});
  AddVertex({b, normal, {uv.x, uv.High().y}, brush_color_});
  AddVertex({c, normal, uv.High(), brush_color_});
  AddVertex({d, normal, {uv.High().x, uv.y}, brush_color_});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::AddPolygon(std::span<const Vec3> outline) {
  const Vec3 normal = PolygonNormal(outline);
  // A face that looks almost straight up or down has no usable cross product with the up axis, so
  // it takes a fixed right. Seen from the front, `right` and `up` keep the outline clockwise; the
  // flat coordinates also become the uv, in mesh units.
  const Vec3 right = std::abs(normal.y) > 0.99f ? Vec3::kRight : Cross(normal, Vec3::kUp).Normalized();
  const Vec3 up = Cross(right, normal);
  const auto first = static_cast<uint32_t>(vertices.size());
  Outline flat;
  for (Vec3 point : outline) {
    flat.push_back({Dot(point, right), Dot(point, up)});
    AddVertex({point, normal, flat.back(), brush_color_});
  }
  for (auto [a, b, c] : Triangulate(flat)) AddTriangle(first + a, first + b, first + c);
}

// `other` must be a different object, because growing `vertices` would invalidate the iterators
// being copied from. The overload with a position works on a copy, which is how `AddMirrorImage`
// can add a mesh to itself.
MeshBuilder& MeshBuilder::Add(const MeshBuilder& other) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // Translates the other's material indices by name. With own materials "" and "Roof", the brush
  // on "Roof", and "" and "Wall" in the other, this becomes {1, 2}.
  std::vector<int> own_index;
  for (const std::string& name : other.materials) {
    own_index.push_back(name.empty() ? brush_material_ : MaterialIndex(name));
  }
  for (const auto& [corners, material] : other.triangles) {
    triangles.push_back({{first + corners[0], first + corners[1], first + corners[2]}, own_index[material]});
  }
  return *this;
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& other, Vec3 position, Quat rotation, Vec3 scale) {
  return Add(MeshBuilder(other).Transform(Mat4::Compose(position, rotation, scale)));
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals upright on their faces under uneven scaling. Stretching x
  // by 2 turns a normal of (0.71, 0.71, 0) into (0.45, 0.89, 0), still at right angles to the
  // slope, which now runs along (2, -1, 0).
  const Mat4 for_normals = matrix.Inverse().Transposed();
  for (Vertex& vertex : vertices) {
    vertex.position = matrix.TransformPoint(vertex.position);
    vertex.normal = Unit(for_normals.TransformVector(vertex.normal));
  }
  if (matrix.Mirrors()) {
    // Mirroring reverses the corner order; swapping two corners restores it, so that `FaceNormal`
    // agrees with the stored normals.
    for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddMirrorImage() { return Add(*this, {}, {}, {-1, 1, 1}); }

MeshBuilder& MeshBuilder::Flip() {
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
  for (Triangle& triangle : triangles) std::swap(triangle.corners[1], triangle.corners[2]);
  return *this;
}

MeshBuilder& MeshBuilder::Deform(const std::function<Vec3(Vec3)>& move) {
  // Vertices that share a position stay together only if `move` gives the same result for the same
  // point.
  for (Vertex& vertex : vertices) vertex.position = move(vertex.position);
  return *this;
}

MeshBuilder& MeshBuilder::UseMaterial(std::string_view name) {
  const int material = MaterialIndex(name);
  for (Triangle& triangle : triangles) triangle.material = material;
  return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color) {
  for (Vertex& vertex : vertices) vertex.color = color;
  return *this;
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(const Vertex&)>& color) {
  for (Vertex& vertex : vertices) vertex.color = color(vertex);
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(float crease_degrees) {
  Unweld();
  // A face counts by its angle at the corner, so the result does not depend on how a surface was cut into triangles.
  struct Corner {
    Vec3 normal;
    float angle;
  };
  PointIndex points;
  // There can be no more distinct positions than vertices, so this size is enough.
  std::vector<std::vector<Corner>> corners_at(vertices.size());
  for (const Triangle& triangle : triangles) {
    const Vec3 normal = FaceNormal(triangle);
    for (int i = 0; i < 3; ++i) {
      const auto at = [&](int step) { return vertices[triangle.corners[(i + step) % 3]].position; };
      corners_at[points.IdOf(at(0))].push_back({normal, AngleBetween(Unit(at(1) - at(0)), Unit(at(2) - at(0)))});
      // Each vertex holds its own face's normal until the second pass, which compares against it.
      // That relies on `Unweld` having left no vertex shared.
      vertices[triangle.corners[i]].normal = normal;
    }
  }
  // The slack lets faces in one plane join at 0 degrees despite rounding. At 40 degrees the limit
  // is about 0.766: sides that bend by 30 (0.87) are rounded, the edges of a box (0) stay sharp.
  const float least_agreement = std::cos(crease_degrees * kDegToRad) - 1e-4f;
  for (Vertex& vertex : vertices) {
    Vec3 sum;
    for (const Corner& corner : corners_at[points.IdOf(vertex.position)]) {
      // A square corner cut into two angles of 45 degrees weighs as much as one of 90.
      if (Dot(corner.normal, vertex.normal) >= least_agreement) sum += corner.normal * corner.angle;
    }
    if (sum.LengthSquared() > 0) vertex.normal = Unit(sum);
  }
  return Weld();
}

MeshBuilder& MeshBuilder::MapBox(float metres_per_tile) {
  Unweld();
  for (const Triangle& triangle : triangles) {
    const Vec3 normal = FaceNormal(triangle);
    const Vec3 size = Abs(normal);
    for (uint32_t corner : triangle.corners) {
      const Vec3 p = vertices[corner].position;
      // Picks the axis the face looks along most; y wins ties. The signs make u grow to the right
      // as seen from the front, so textures are not mirrored on opposite walls. Facing +x, a point
      // at (4, 3, 5) with tiles of 2 gets (2.5, 1.5).
      const Vec2 metres = size.y >= Max(size.x, size.z) ? p.XZ()
                          : size.x > size.z             ? Vec2{p.z * Sign(normal.x), p.y}
                                                        : Vec2{-p.x * Sign(normal.z), p.y};
      vertices[corner].uv = metres / metres_per_tile;
    }
  }
  return Weld();
}

MeshBuilder& MeshBuilder::MapPlane(Vec3 origin, Vec3 u_axis, Vec3 v_axis) {
  // The axes' lengths set the scale: a u axis of (0.5, 0, 0) repeats the texture every 2 units.
  for (Vertex& v : vertices) v.uv = {Dot(v.position - origin, u_axis), Dot(v.position - origin, v_axis)};
  return *this;
}

MeshBuilder& MeshBuilder::MapInto(Rect region) {
  for (Vertex& vertex : vertices) vertex.uv = region.Low() + Scale(vertex.uv, region.Size());
  return *this;
}

MeshBuilder& MeshBuilder::BindTo(int bone) {
  return BindBy([bone](Vec3) { return std::vector<BoneWeight>{{bone, 1}}; });
}

MeshBuilder& MeshBuilder::BindBy(const std::function<std::vector<BoneWeight>(Vec3)>& weigh) {
  for (Vertex& vertex : vertices) {
    std::vector<BoneWeight> influences = weigh(vertex.position);
    std::erase_if(influences, [](const BoneWeight& influence) { return influence.weight <= 0; });
    // Sorting has to precede the cut to four, and being stable it keeps the earlier of equal
    // weights. Weights of 4, 3, 2, 1, 1 become 0.4, 0.3, 0.2, 0.1.
    std::ranges::stable_sort(influences, std::greater{}, &BoneWeight::weight);
    influences.resize(std::min(influences.size(), vertex.bones.size()));
    float total = 0;
    for (const BoneWeight& influence : influences) total += influence.weight;
    // Clears any earlier binding. A vertex left without influences stays at zero weights, as in a
    // rigid mesh, and the division by `total` is never reached.
    vertex.bones = {};
    vertex.weights = {};
    for (int i = 0; i < std::ssize(influences); ++i) {
      vertex.bones[i] = static_cast<uint8_t>(influences[i].bone);
      vertex.weights[i] = influences[i].weight / total;
    }
  }
  return *this;
}

Bounds MeshBuilder::GetBounds() const {
  Bounds bounds = Bounds::Empty();
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

Vec3 MeshBuilder::FaceNormal(const Triangle& triangle) const {
  const auto [a, b, c] = triangle.corners;
  return Unit(Cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position));
}

Vec3 MeshBuilder::FaceCenter(const Triangle& triangle) const {
  const auto [a, b, c] = triangle.corners;
  return (vertices[a].position + vertices[b].position + vertices[c].position) / 3;
}

int MeshBuilder::MaterialIndex(std::string_view name) {
  const auto index = static_cast<int>(std::ranges::find(materials, name) - materials.begin());
  // New names go to the end, so the indices that faces already hold stay valid.
  if (index == std::ssize(materials)) materials.emplace_back(name);
  return index;
}

MeshBuilder MeshBuilder::Extract(const std::function<bool(const Triangle&)>& chosen) {
  MeshBuilder taken;
  // Both meshes start with all vertices and materials, so the faces' indices fit either; welding
  // then drops what each does not use. `chosen` runs before that and may still look up the mesh's
  // vertices.
  taken.vertices = vertices;
  taken.materials = materials;
  std::vector<Triangle> kept;
  for (const Triangle& triangle : triangles) (chosen(triangle) ? taken.triangles : kept).push_back(triangle);
  triangles = std::move(kept);
  Weld();
  taken.Weld();
  return taken;
}

MeshBuilder& MeshBuilder::Weld() {
  static_assert(sizeof(Vertex) == 17 * sizeof(float), "Vertices are compared by their bytes, so there is no padding");
  constexpr float kLeastDoubleArea = 1e-9f;
  std::vector<Vertex> unique;
  std::unordered_map<std::string_view, uint32_t> index_of(vertices.size());
  // Faces without area go first, so that vertices used only by them are dropped too. The limit is
  // on twice the area: legs of 0.001 give 1e-6 and stay.
  std::erase_if(triangles, [&](const Triangle& triangle) {
    const auto at = [&](int i) { return vertices[triangle.corners[i]].position; };
    return Cross(at(1) - at(0), at(2) - at(0)).Length() < kLeastDoubleArea;
  });
  for (Triangle& triangle : triangles) {
    for (uint32_t& corner : triangle.corners) {
      // The keys are views into `vertices`, which therefore must not change until the last lookup
      // is done. Equality is exact to the bit, so vertices that differ in any field, such as the
      // uv along a seam, stay apart.
      const std::string_view bytes(reinterpret_cast<const char*>(&vertices[corner]), sizeof(Vertex));
      const auto [entry, is_new] = index_of.try_emplace(bytes, static_cast<uint32_t>(unique.size()));
      if (is_new) unique.push_back(vertices[corner]);
      corner = entry->second;
    }
  }
  vertices = std::move(unique);
  return *this;
}

MeshBuilder& MeshBuilder::Unweld() {
  // Copies corners in face order, so face i owns vertices 3i to 3i + 2 and vertices without a face
  // disappear.
  std::vector<Vertex> separate;
  separate.reserve(triangles.size() * 3);
  for (Triangle& triangle : triangles) {
    for (uint32_t& corner : triangle.corners) {
      separate.push_back(vertices[corner]);
      corner = static_cast<uint32_t>(separate.size() - 1);
    }
  }
  vertices = std::move(separate);
  return *this;
}

}  // namespace kestro::bake
