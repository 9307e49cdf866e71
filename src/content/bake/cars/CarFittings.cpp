/*
 * Lays lamps, plates and other flat details on a car by cutting matching pieces out of its panels,
 * so that each follows the curve of the bodywork. AddFittings walks the design's list; Cut trims a
 * copy of the panel to the fitting's outline and raises it, and Map gives the piece its picture
 * coordinates. The pieces are added to the shell, but lamps are returned apart and for the right
 * side only, so the caller has to mirror them.
 */
#include "content/bake/cars/CarParts.h"
#include "content/bake/toolkit/MeshTools.h"
#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {
namespace {

using Face = CarDesign::Face;
using Fitting = CarDesign::Fitting;

/// The axes of a fitting's own coordinates, and the side from which it is laid on.
struct View {
  Vec3 across, up, out;
};

View ViewOf(Face face) {
  // Indexed by the value of the face, so the rows must keep the order of the enumerators.
  constexpr View kViews[] = {{Vec3::kRight, Vec3::kUp, Vec3::kForward},
                             {Vec3::kRight, Vec3::kUp, Vec3::kBack},
                             {Vec3::kForward, Vec3::kUp, Vec3::kRight},
                             {Vec3::kRight, Vec3::kForward, Vec3::kUp}};
  return kViews[static_cast<int>(face)];
}

/// Anticlockwise.
Outline OutlineOf(const Fitting& fitting, CarDetailLevel level) {
  const bool is_round = fitting.rounding > 0.35f * Min(fitting.size.x, fitting.size.y) && fitting.size.y > 0.1f;
  const bool near = level == CarDetailLevel::kNear;
  Outline outline =
      RectangleOutline(fitting.size, near || (is_round && level == CarDetailLevel::kMiddle) ? fitting.rounding : 0,
                       near && is_round ? 4 : 2);
  for (Vec2& point : outline) {
    // The top edge keeps its full width and the bottom shrinks to 1 - taper: a taper of 0.2 leaves
    // 80 percent there.
    point.x *= 1 - fitting.taper * (0.5f - point.y / fitting.size.y);
    point = fitting.center + Vec2{point.x, point.y + point.x * fitting.slant};
  }
  return outline;
}

/// The piece of `panel` that the fitting covers, a little above it.
MeshBuilder Cut(MeshBuilder panel, const Fitting& fitting, const CarDesign& design, CarDetailLevel level, float lift) {
  constexpr float kEndReach = 0.6f;
  const View view = ViewOf(fitting.face);
  // Looking the right way is not enough: this limit along `out` keeps a front plate, say, off
  // surfaces more than 0.6 behind the nose.
  const float nearest = fitting.face == Face::kFront  ? design.body.nose.z - kEndReach
                        : fitting.face == Face::kBack ? -design.RearEnd() - kEndReach
                        : fitting.face == Face::kSide ? design.body.half_width * 0.7f
                                                      : design.body.nose.height - 0.05f;
  MeshBuilder piece = panel.Extract([&](const Triangle& face) {
    const bool takes_it = fitting.face != Face::kTop ||
                          (panel.materials[face.material] == car_material::kPaint && panel.FaceNormal(face).y > 0.8f);
    return takes_it && Dot(panel.FaceNormal(face), view.out) > 0.1f && Dot(panel.FaceCenter(face), view.out) > nearest;
  });
  const Outline outline = OutlineOf(fitting, level);
  for (Vec2 from = outline.back(); Vec2 to : outline) {
    // With an anticlockwise outline this normal points outwards: the edge from (0, 0) to (1, 0)
    // gives (0, -1). Each edge cuts off what lies beyond it, so the outline must be convex. An
    // edge without length has no direction and is skipped.
    const Vec3 outwards = view.across * (to.y - from.y) + view.up * (from.x - to.x);
    if (from != to) Split(piece, Plane::Through(view.across * to.x + view.up * to.y, outwards.Normalized()));
    from = to;
  }
  if (piece.triangles.empty()) return piece;
  // Cutting leaves fans of slivers; those that lie in one plane merge again.
  constexpr float kTolerance = 0.001f;
  const float extent = Max(fitting.size.x, fitting.size.y);
  return Simplified(piece.UseMaterial(car_material::kTrim), 0, kTolerance / extent).Move(view.out * lift);
}

/// Lamps run outwards on both sides; lettering reads from left to right wherever it is. Only the near level shows a
/// car's own number: the others keep to the one material that most of their trim shares.
void Map(MeshBuilder& piece, const Fitting& fitting, CarDetailLevel level, bool reversed, int car) {
  const View view = ViewOf(fitting.face);
  for (Vertex& vertex : piece.vertices) {
    const Vec2 offset = Vec2{Dot(vertex.position, view.across), Dot(vertex.position, view.up)} - fitting.center;
    // A vertex 0.1 along from the centre of a fitting 0.4 wide gets u = 0.75, or 0.25 when
    // reversed. The slant is taken out again, so the picture leans with the outline.
    vertex.uv = {Clamp01(0.5f + offset.x / fitting.size.x * (reversed ? -1 : 1)),
                 Clamp01(0.5f + (offset.y - offset.x * fitting.slant) / fitting.size.y)};
  }
  const bool blank = fitting.trim == Trim::kPlate && level != CarDetailLevel::kNear;
  piece = Trimmed(std::move(piece), blank ? Trim::kBlankPlate : fitting.trim, car);
}

bool ShowsAt(const Fitting& fitting, CarDetailLevel level) {
  constexpr float kLeastArea[] = {0, 0.03f, 0.1f};
  return fitting.role == CarDesign::Role::kLamp ||
         fitting.size.x * fitting.size.y > kLeastArea[static_cast<int>(level)];
}

}  // namespace

CarLamps AddFittings(const CarDesign& design, CarDetailLevel level, CarShell& shell) {
  // The index comes from the address, so `design` must be an element of CarDesigns() and not a
  // copy.
  const auto car = static_cast<int>(&design - CarDesigns().data());
  // Everything is cut from this untouched copy; otherwise a later fitting would also cut pieces
  // out of those laid before it.
  const CarShell bare = shell;
  CarLamps lamps;
  int laid[4] = {};  // On each face, later fittings lie above earlier ones.
  for (const Fitting& fitting : design.fittings) {
    if (!ShowsAt(fitting, level)) continue;
    const float lift = 0.004f + 0.002f * laid[static_cast<int>(fitting.face)]++;
    const auto lay = [&](const MeshBuilder& panel, MeshBuilder& onto, bool with_twin) {
      MeshBuilder piece = Cut(panel, fitting, design, level, lift);
      MeshBuilder twin = piece;
      // Seen from in front, the car's right is on the viewer's left, so a centred front fitting
      // has to be reversed to read properly.
      Map(piece, fitting, level, fitting.face == Face::kFront && fitting.center.x == 0, car);
      Map(twin, fitting, level, fitting.face == Face::kSide, car);
      onto.Add(piece);
      if (with_twin) onto.Add(twin.Resize({-1, 1, 1}));
    };
    if (fitting.role == CarDesign::Role::kLamp) {
      lay(bare.body, fitting.face == Face::kFront ? lamps.head : lamps.tail, false);
      continue;
    }
    // A centred fitting already covers both halves, and a twin would lie exactly on top of it.
    const bool has_twin = fitting.face == Face::kSide || fitting.center.x != 0;
    lay(bare.body, shell.body, has_twin);
    if (fitting.face == Face::kTop) lay(bare.hood, shell.hood, has_twin);
    for (size_t door = 0; fitting.face == Face::kSide && door < bare.doors.size(); ++door) {
      lay(bare.doors[door], shell.doors[door], false);
    }
  }
  return lamps;
}

}  // namespace kestro::bake
