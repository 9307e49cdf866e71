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

class MeshBuilder;

/// The cloth over a shop window, in its building's axes: it slopes from a hinge on the front out over the pavement.
struct Awning {
  Vec3 hinge;  ///< The middle of its edge on the wall.
  float half_width = 0;
  Vec3 out;       ///< From the hinge to its front edge.
  float hem = 0;  ///< How far the hem hangs below that edge (m).
};

/// One kind of thing that the map places. The baker makes its model, and its template is made from this description.
/// It stands on its origin and faces +z.
struct ObjectType {
  enum class Kind {
    kBuilding,   ///< Fixed, and an impostor from afar.
    kFixture,    ///< Fixed.
    kBoat,       ///< Bobs on the water.
    kTree,       ///< Sways when rammed.
    kBreakable,  ///< Falls to pieces when rammed.
    kLoose,      ///< Stands fast until it is knocked, and is then knocked about whole.
    kLamp,       ///< Breakable, and shines at night.
    kDecal,      ///< A picture on the ground, as large as its instance's scale; it has no model.
  };
  enum class Solid { kNone, kBox, kPost, kMesh };

  std::string name;  ///< Also its identifier in the map.
  Kind kind = Kind::kFixture;
  Solid solid = Solid::kBox;
  Vec3 size;      ///< Of its collider, and of the ground it takes (m).
  float range{};  ///< How far it is seen at scale 1 (m); a building's follows from its size instead.
  std::function<MeshBuilder()> build;
  Color map_color = Color::kClear;  ///< How the map picture shows it.
  Vec3 light;                       ///< Where a lamp's bulb is.
  /// With a mesh collider, the shape that it collides as, where that is not its model's.
  std::function<MeshBuilder()> hit;
  /// A post's width where its foot is wider than the ground it is given among other things (m); 0 for `size.x`.
  float post_width = 0;
  /// Foliage that only the camera keeps out of, as the convex hull of this shape; none for what has no leaves.
  std::function<MeshBuilder()> leaves;
  /// The surface that shots, feet and tyres meet on it, where that is not stone, or metal for what breaks.
  std::string_view surface;
  /// The names over the shops on its street front, so that neighbours can be chosen that do not repeat them.
  std::vector<std::string_view> signs;
  /// The panes of the shop windows and doors on that front, in its own axes: shots mark them as glass.
  std::vector<Bounds> shop_glass;
  /// Over the shops on that front, or a parasol's canopy: the camera keeps out of them.
  std::vector<Awning> awnings;
  /// What stands out of its box, such as balconies, oriels, canopies and roofs' rims, or stands on it higher up, in its
  /// own axes: solid, as the box is.
  std::vector<Bounds> jutting;

  bool Breaks() const { return kind == Kind::kBreakable || kind == Kind::kLamp; }
  /// It breaks, or is knocked loose: it stirs up dust, and is not part of the fixed world.
  bool GivesWay() const { return Breaks() || kind == Kind::kLoose; }
  std::string_view Surface() const { return !surface.empty() ? surface : GivesWay() ? "Metal" : "Paving"; }
  /// On the map picture.
  bool IsRound() const { return kind == Kind::kTree || (solid == Solid::kMesh && size.x == size.z); }
  /// The six face values that give it its range from every side.
  std::array<float, 6> FaceValues() const;
  /// How far it is seen at scale 1 from the side that shows most of it (m).
  float Range() const;
  /// The node "Whole"; what breaks has nodes "Piece" too, a lamp its "Glow", and one with its own collider "Hit", one
  /// with leaves "Leaves".
  std::string ModelPath() const { return "Models/City/" + name + ".glb"; }
  std::string DecalTexturePath() const { return "Textures/City/" + name + ".png"; }
};

std::span<const ObjectType> ObjectTypes();
/// Throws for an unknown name.
const ObjectType& TypeNamed(std::string_view name);

}  // namespace kestro::bake
