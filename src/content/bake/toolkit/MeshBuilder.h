#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace kestro::bake {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;                      ///< (0, 0) is a texture's bottom left.
  Color color = Color::kWhite;  ///< sRGB; multiplies the material's colour and texture.
  std::array<uint8_t, 4> bones{};
  Vec4 weights;  ///< Of `bones`; all zero in a rigid mesh.
};

struct Triangle {
  std::array<uint32_t, 3> corners;  ///< Clockwise seen from the front.
  int material = 0;                 ///< Index into `MeshBuilder::materials`.
};

/// A mesh in the making, in the game's own axes. Shapes.h makes the pieces; the modifiers change the whole mesh and
/// chain: `house.Add(Box({4, 3, 5}).Paint(palette::kBrick).UseMaterial("Wall").MapBox(2).Move({0, 1.5f, 0}))`.
class MeshBuilder {
 public:
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;
  /// Names of the model's materials. Each one in use becomes a sub-mesh, in this order; "" is plain matt white.
  std::vector<std::string> materials = {""};

  // ---- Adding. New faces take the brush.

  /// The material and colour of the faces that are added from now on.
  MeshBuilder& SetBrush(std::string_view material, Color color = Color::kWhite);
  uint32_t AddVertex(const Vertex& vertex);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
  /// Seen from the front: bottom left, top left, top right, bottom right, which take the corners of `uv`.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {0, 0, 1, 1});
  /// A flat face, convex or not, clockwise seen from the front.
  void AddPolygon(std::span<const Vec3> outline);
  /// Keeps the other's colours and materials; those of its faces that name no material take the brush's.
  MeshBuilder& Add(const MeshBuilder& other);
  MeshBuilder& Add(const MeshBuilder& other, Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::kOne);

  // ---- Placing

  /// A mirroring matrix keeps the faces turned outwards.
  MeshBuilder& Transform(const Mat4& matrix);
  MeshBuilder& Move(Vec3 offset) { return Transform(Mat4::Compose(offset)); }
  MeshBuilder& Rotate(Vec3 euler_degrees) { return Transform(Mat4::Compose({}, Quat::FromEuler(euler_degrees))); }
  MeshBuilder& Resize(Vec3 scale) { return Transform(Mat4::Compose({}, {}, scale)); }
  /// Adds the mirror image across x = 0.
  MeshBuilder& AddMirrorImage();
  /// Turns the faces inside out.
  MeshBuilder& Flip();
  /// Moves every vertex; follow it with `Smooth` for new normals.
  MeshBuilder& Deform(const std::function<Vec3(Vec3)>& move);

  // ---- Looks

  MeshBuilder& UseMaterial(std::string_view name);
  MeshBuilder& Paint(Color color);
  MeshBuilder& Paint(const std::function<Color(const Vertex&)>& color);
  /// New normals, rounded across the edges that bend by less than the angle: 0 gives facets.
  MeshBuilder& Smooth(float crease_degrees = 40);
  /// Tiling coordinates from each face's main axis; textures stand upright on walls.
  MeshBuilder& MapBox(float metres_per_tile);
  /// u and v are the dot products of `position - origin` with the axes.
  MeshBuilder& MapPlane(Vec3 origin, Vec3 u_axis, Vec3 v_axis);
  /// Squeezes coordinates of 0..1 into a region of an atlas; one of no size picks a single texel.
  MeshBuilder& MapInto(Rect region);

  // ---- Skinning. Bones are indices into the joints of `ModelFile::Node`.

  MeshBuilder& BindTo(int bone);
  struct BoneWeight {
    int bone;
    float weight;
  };
  /// Keeps the four heaviest that `weigh` gives for each vertex, and normalises them.
  MeshBuilder& BindBy(const std::function<std::vector<BoneWeight>(Vec3)>& weigh);

  // ---- Reading

  Bounds GetBounds() const;
  Vec3 FaceNormal(const Triangle& triangle) const;
  Vec3 FaceCenter(const Triangle& triangle) const;
  /// The index of a material, which is added when it is new.
  int MaterialIndex(std::string_view name);
  /// Removes the faces that `chosen` picks, and returns them.
  MeshBuilder Extract(const std::function<bool(const Triangle&)>& chosen);
  /// Merges equal vertices and drops unused ones and faces without area. The writer does this too.
  MeshBuilder& Weld();
  /// Gives every face vertices of its own.
  MeshBuilder& Unweld();

 private:
  int brush_material_ = 0;
  Color brush_color_ = Color::kWhite;
};

}  // namespace kestro::bake
