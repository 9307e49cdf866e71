#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/bake/city/models/Facades.h"
#include "content/bake/city/plan/Polyline.h"
#include "content/bake/toolkit/Palette.h"
#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {

/// Walls reach this far below the origin, so that a building stands on a slope (m).
inline constexpr float kFoundationDepth = 3;

/// A rectangle with its corners cut off by `chamfer`, clockwise.
Polygon Plan(Vec2 size, Vec2 centre = {}, float chamfer = 0);

/// The box around `plan` from `bottom` to `top`.
Bounds PlanBounds(const Polygon& plan, float bottom, float top);

/// The box that a band drawn by `Assembly::Cornice` fills, for a building whose own box is its walls': the camera keeps
/// out of what it collides with, and would otherwise stand inside a canopy or a roof's rim and see its inner faces.
Bounds CorniceBounds(const Polygon& plan, float bottom, float height, float jut);

/// The box that `Building::FlatRoof` fills with its rim and parapet, over the whole roof.
Bounds FlatRoofBounds(const Polygon& plan, float height);

/// The box that `Assembly::Block` fills.
Bounds BlockBounds(Vec3 base, Vec3 size);

/// The box that `Assembly::Column` fills.
Bounds ColumnBounds(Vec3 base, float radius, float height);

/// A few stacked boxes round what narrows from `foot` up to `head`, each as wide as the slice at its own foot, so that
/// they hold all of it and stand little out of it.
std::vector<Bounds> TaperBounds(const Bounds& foot, const Bounds& head, int steps);

/// The `steps` boxes that `Building::PitchedRoof` fills, with its eaves.
std::vector<Bounds> PitchedRoofBounds(const Footprint& area, float eaves, float rise, float hips, int steps = 3);

/// Puts one object together from coloured pieces, all in one material.
class Assembly {
 public:
  /// Vertex colours alone.
  Assembly() = default;
  /// `white` is a spot of the material's texture that leaves vertex colours as they are.
  Assembly(std::string material, Vec2 white) : material_(std::move(material)), white_(white) {}

  void Add(MeshBuilder piece, Color color, Vec3 position = {}, Vec3 euler = {});
  /// Keeps the piece's own colours and texture coordinates.
  void AddAsIs(const MeshBuilder& piece) { mesh_.Add(piece); }
  /// A box standing on `base`; it has no underside.
  void Block(Vec3 base, Vec3 size, Color color);
  /// A square bar without ends.
  void Bar(Vec3 from, Vec3 to, float thickness, Color color);
  /// A tapering round column with a top.
  void Column(Vec3 base, float bottom_radius, float top_radius, float height, Color color, int sides = 6);
  /// Corners as for `MeshBuilder::AddQuad`; plain without a region of the texture.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, std::optional<Rect> region = {});
  /// A level face that looks up.
  void Cap(const Polygon& plan, float height, Color color);
  /// Plain walls from one plan to another with as many corners.
  void Skin(const Polygon& lower, float bottom, const Polygon& upper, float top, Color color);
  /// A band that juts out of the walls, closed above and below.
  void Cornice(const Polygon& plan, float bottom, float height, float jut, Color color);

  MeshBuilder Finish() const { return MeshBuilder(mesh_).UseMaterial(material_); }

 private:
  MeshBuilder mesh_;
  std::string material_ = "Plain";
  Vec2 white_;
};

/// An assembly with walls and roofs from a facade sheet.
class Building : public Assembly {
 public:
  enum class Ground { kShops, kEntrances };

  /// `variant` picks where on the sheet the walls start.
  Building(Facade facade, int variant);

  /// With its foundation.
  void GroundFloor(const Polygon& plan, float height, Ground use, Color tint = Color::kWhite);
  /// The names over the shops that a ground floor of `plan` with shops shows its street, each once.
  static std::vector<std::string_view> ShopSigns(Facade facade, int variant, const Polygon& plan);
  /// The panes of the shop windows and doors of such a ground floor, `height` high, as thin boxes over its walls
  /// that face the street along x.
  static std::vector<Bounds> ShopGlass(Facade facade, int variant, const Polygon& plan, float height);
  /// Returns the height of their top.
  float Storeys(const Polygon& plan, float bottom, int count, Color tint);
  /// Sunk behind a parapet.
  void FlatRoof(const Polygon& plan, float height, Color parapet, Color deck = palette::kGranite);
  /// The ridge runs along x, or along z on an area turned by 90 degrees. Hips shorten it; without them there are gables
  /// in the wall's colour.
  void PitchedRoof(const Footprint& area, float eaves, float rise, float hips, Color roofing, Color wall);
  /// A face in the sheet's roofing, corners as for `Quad`.
  void Roofing(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

 private:
  struct GroundWall {
    Vec2 from, to;
    bool faces_front = false;
    int first_unit = 0, units = 1;  ///< Where it starts on the sheet's ground-floor bands, and how many it shows.
  };
  static std::vector<GroundWall> GroundWalls(const Polygon& plan, int variant);

  /// One wall from `from` to `to` and `bottom` to `top`, showing the sheet's `pixels`; darker at the foot.
  void Wall(Vec2 from, Vec2 to, float bottom, float top, Rect pixels, Color tint, float foot_shade);

  int variant_;
};

}  // namespace kestro::bake
