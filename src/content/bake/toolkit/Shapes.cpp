/*
 * Builds meshes from outlines and rings of points. Skin joins successive rings into a grid of
 * triangles, and Loft adds caps, turns the result outwards, welds and smooths it; Grid,
 * BevelledBox, Cone and Sweep go through Loft. Lathe, and with it Sphere and Torus, uses Skin
 * without that check, so there the direction of the profile decides which side faces out. Box and
 * Extrude lay their own quads. Front faces wind clockwise as seen from outside, an order the
 * quads, caps and skins here share.
 */
#include "content/bake/toolkit/Shapes.h"

#include <algorithm>
#include <numeric>

namespace kestro::bake {
namespace {

using Section = std::vector<Vec3>;

Vec2 OnCircle(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }

Section AtHeight(const Outline& plan, float y) {
  Section section;
  for (Vec2 point : plan) section.push_back(FromXZ(point, y));
  return section;
}

void AddCap(MeshBuilder& mesh, Section ring, bool reversed) {
  if (reversed) std::ranges::reverse(ring);
  mesh.AddPolygon(ring);
}

// Sums the tetrahedra between the triangles and the centre. For a closed mesh the result is
// positive when the faces point outwards and negative when they point inwards; with holes the sign
// proves nothing.
float SignedVolume(const MeshBuilder& mesh) {
  const Vec3 center = mesh.GetBounds().Center();
  float sum = 0;
  for (const Triangle& triangle : mesh.triangles) {
    const auto at = [&](int i) { return mesh.vertices[triangle.corners[i]].position - center; };
    sum += Dot(at(0), Cross(at(1), at(2)));
  }
  return sum / 6;
}

MeshBuilder Skin(std::span<const Section> sections, bool closed) {
  MeshBuilder mesh;
  const auto points = static_cast<uint32_t>(sections.front().size());
  // A ring gets its first point again as a last column, so that u can reach 1 there instead of
  // running back to 0: 8 points make 9 columns. At least two sections are needed, or v divides by
  // zero.
  const uint32_t columns = closed ? points + 1 : points;
  for (uint32_t row = 0; row < sections.size(); ++row) {
    for (uint32_t column = 0; column < columns; ++column) {
      const Vec2 uv{column / (columns - 1.f), row / (sections.size() - 1.f)};
      const uint32_t here = mesh.AddVertex({.position = sections[row].at(column % points), .uv = uv});
      if (row == 0 || column == 0) continue;
      // `here - columns` is the same column one row down, so the quad's corners are found by index
      // alone.
      mesh.AddTriangle(here - columns - 1, here - 1, here);
      mesh.AddTriangle(here - columns - 1, here, here - columns);
    }
  }
  return mesh;
}

bool IsEar(std::span<const Vec2> outline, std::span<const uint32_t> left, size_t tip, float direction) {
  const Vec2 a = outline[left[(tip + left.size() - 1) % left.size()]];
  const Vec2 b = outline[left[tip]];
  const Vec2 c = outline[left[(tip + 1) % left.size()]];
  // A corner that is straight or turns against the outline cannot be cut off.
  if (Cross(b - a, c - b) * direction <= 0) return false;
  return std::ranges::none_of(left, [&](uint32_t index) {
    const Vec2 p = outline[index];
    // Corners are compared by position, not index, so that a repeated point does not block the ear
    // it lies on.
    return p != a && p != b && p != c && Cross(b - a, p - a) * direction >= 0 && Cross(c - b, p - b) * direction >= 0 &&
           Cross(a - c, p - c) * direction >= 0;
  });
}

}  // namespace

Outline CircleOutline(float radius, int sides) {
  Outline outline;
  // The half step turns flat sides, not corners, towards the axes: four sides put points at 45,
  // 135, 225 and 315 degrees.
  for (int i = 0; i < sides; ++i) outline.push_back(OnCircle((i + 0.5f) / sides) * radius);
  return outline;
}

Outline RectangleOutline(Vec2 size, float corner_radius, int corner_steps) {
  constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  Outline outline;
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    const Vec2 center = Scale(size / 2 - Vec2::kOne * corner_radius, kQuadrants[quadrant]);
    // A rounded corner yields corner_steps + 1 points and a sharp one a single point, so one step
    // gives 8 points in all and radius 0 gives 4.
    for (int step = 0; step <= (corner_radius > 0 ? corner_steps : 0); ++step) {
      outline.push_back(center + OnCircle((quadrant + static_cast<float>(step) / corner_steps) / 4) * corner_radius);
    }
  }
  return outline;
}

Outline Inset(const Outline& outline, float distance) {
  constexpr float kSharpestMitre = 0.15f;
  const float direction = Sign(SignedArea(outline));
  const auto inwards = [&](Vec2 from, Vec2 to) { return Vec2{from.y - to.y, to.x - from.x}.Normalized() * direction; };
  Outline moved;
  for (size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2 before = inwards(outline[(i + count - 1) % count], outline[i]);
    const Vec2 after = inwards(outline[i], outline[(i + 1) % count]);
    // Dividing by 1 + the dot product makes both sides move by exactly `distance`: at a right
    // angle the dot is 0 and the point moves by the sum of the two normals. The floor stops spikes
    // at sharp corners, at about 3.7 times the distance. Points keep their count and order, which
    // Extrude relies on to pair them.
    moved.push_back(outline[i] + (before + after) * (distance / Max(1 + Dot(before, after), kSharpestMitre)));
  }
  return moved;
}

float SignedArea(std::span<const Vec2> outline) {
  float sum = 0;
  for (size_t i = 2; i < outline.size(); ++i) sum += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  return sum / 2;
}

std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> outline) {
  const float direction = Sign(SignedArea(outline));
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<uint32_t, 3>> triangles;
  for (size_t tip = 0, misses = 0; left.size() >= 3; tip = (tip + 1) % left.size()) {
    // An outline without area has no ear: once all its corners have been tried, any will do.
    if (!IsEar(outline, left, tip, direction) && ++misses <= left.size()) continue;
    triangles.push_back({left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()]});
    // Cutting off an ear leaves one corner fewer, so n points end as n - 2 triangles.
    left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
    misses = 0;
  }
  return triangles;
}

MeshBuilder Box(Vec3 size) {
  MeshBuilder mesh;
  for (Vec3 normal : {Vec3::kBack, Vec3::kRight, Vec3::kForward, Vec3::kLeft, Vec3::kUp, Vec3::kDown}) {
    // The top and bottom need another `up`, as the cross product with their own normal would be
    // zero.
    const Vec3 up = normal.y == 0 ? Vec3::kUp : Vec3::kForward;
    const Vec3 right = Cross(normal, up);
    const auto corner = [&](float u, float v) { return Scale(normal + right * u + up * v, size / 2); };
    mesh.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
  }
  return mesh;
}

MeshBuilder BoxBetween(Vec3 low, Vec3 high) { return Box(Abs(high - low)).Move((low + high) / 2); }

MeshBuilder BevelledBox(Vec3 size, float bevel) {
  const Outline side = RectangleOutline(size.XZ(), bevel);
  Outline end;
  // Doubling the four corners matches the 8 points of `side`, as Skin needs. Three bands of 8
  // quads make 48 triangles, 8 of them without area at the doubled corners; the other 40 and two
  // for each end give 44.
  for (Vec2 corner : RectangleOutline(size.XZ() - Vec2::kOne * (2 * bevel))) end.insert(end.end(), 2, corner);
  const float top = size.y / 2;
  const Section sections[] = {AtHeight(end, -top), AtHeight(side, bevel - top), AtHeight(side, top - bevel),
                              AtHeight(end, top)};
  return Loft(sections, {.crease_degrees = 0});
}

MeshBuilder Beam(Vec3 from, Vec3 to, Vec2 section, Vec3 up) {
  return Box({section.x, section.y, DistanceBetween(from, to)})
      .Transform(Mat4::Compose((from + to) / 2, Quat::Looking(to - from, up)));
}

MeshBuilder Grid(Vec2 size, int columns, int rows) {
  std::vector<Section> sections(rows + 1);
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      sections[row].push_back({size.x * column / columns - size.x / 2, 0, size.y * row / rows - size.y / 2});
    }
  }
  return Loft(sections, {.closed = false});
}

MeshBuilder Cylinder(float radius, float height, int sides) { return Cone(radius, radius, height, sides); }

MeshBuilder Cone(float bottom_radius, float top_radius, float height, int sides) {
  constexpr float kCrease = 61;  // Six sides still look round.
  const Section sections[] = {AtHeight(CircleOutline(bottom_radius, sides), 0),
                              AtHeight(CircleOutline(top_radius, sides), height)};
  MeshBuilder mesh = Loft(sections, {.caps = false, .crease_degrees = kCrease});
  // Capping after Loft has smoothed the wall keeps the rim hard, even on a cone so flat that it
  // meets its base below the crease angle.
  AddCap(mesh, sections[0], false);
  AddCap(mesh, sections[1], true);
  return mesh.Weld();
}

MeshBuilder Sphere(float radius, int sides, int rings) {
  Outline profile = {{0, -radius}};
  for (int ring = 1; ring < rings; ++ring) profile.push_back(OnCircle(0.5f * ring / rings - 0.25f) * radius);
  profile.push_back({0, radius});
  return Lathe(profile, sides, 180);
}

MeshBuilder Torus(float radius, float thickness_radius, int sides, int thickness_sides) {
  Outline profile = CircleOutline(thickness_radius, thickness_sides);
  for (Vec2& point : profile) point.x += radius;
  // Repeating the first point closes the tube, since Skin joins rings around but not the last to
  // the first.
  profile.push_back(profile.front());
  return Lathe(profile, sides, 180);
}

MeshBuilder Lathe(std::span<const Vec2> profile, int sides, float crease_degrees) {
  std::vector<Section> sections;
  for (Vec2 point : profile) sections.push_back(AtHeight(CircleOutline(point.x, sides), point.y));
  return Skin(sections, true).Weld().Smooth(crease_degrees);
}

MeshBuilder Extrude(const Outline& plan, float height, ExtrudeOptions options) {
  Outline wall = plan;
  // The quads and caps below face outwards only for an anticlockwise plan.
  if (SignedArea(wall) < 0) std::ranges::reverse(wall);
  const Outline end = Inset(wall, options.bevel);
  const float foot = options.bottom ? options.bevel : 0;
  const float head = height - (options.top ? options.bevel : 0);

  MeshBuilder mesh;
  const auto add_band = [&](const Outline& lower, float low, const Outline& upper, float high) {
    float along = 0;
    // Bands without height are skipped. Height 3 and bevel 0.1 give bands 0 to 0.1, 0.1 to 2.9 and
    // 2.9 to 3; without a bevel only the middle one is left.
    for (size_t i = 0; i < wall.size() && high > low; ++i) {
      const size_t next = (i + 1) % wall.size();
      const float length = DistanceBetween(wall[i], wall[next]);
      mesh.AddQuad(FromXZ(lower[i], low), FromXZ(upper[i], high), FromXZ(upper[next], high), FromXZ(lower[next], low),
                   {along, low, length, high - low});
      along += length;
    }
  };
  add_band(end, 0, wall, foot);
  add_band(wall, foot, wall, head);
  add_band(wall, head, end, height);
  if (options.bottom) AddCap(mesh, AtHeight(end, 0), false);
  if (options.top) AddCap(mesh, AtHeight(end, height), true);
  return mesh;
}

MeshBuilder Loft(std::span<const Section> sections, LoftOptions options) {
  MeshBuilder mesh = Skin(sections, options.closed);
  if (options.closed) {
    // The volume is only meaningful for a closed mesh, so the caps go onto a copy even when the
    // caller does not want them.
    MeshBuilder solid = mesh;
    AddCap(solid, sections.front(), false);
    AddCap(solid, sections.back(), true);
    const bool inside_out = SignedVolume(solid) < 0;
    if (options.caps) mesh = std::move(solid);
    if (inside_out) mesh.Flip();
  }
  return mesh.Weld().Smooth(options.crease_degrees);
}

MeshBuilder Sweep(const Outline& section, std::span<const Vec3> path, LoftOptions options) {
  // The sine of the slope, so about 64 degrees.
  constexpr float kSteep = 0.9f;
  std::vector<Section> sections;
  Quat frame;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 arriving = i > 0 ? (path[i] - path[i - 1]).Normalized() : Vec3{};
    const Vec3 leaving = i + 1 < path.size() ? (path[i + 1] - path[i]).Normalized() : Vec3{};
    // Halfway between the two stretches; at either end of the path one of them is zero and the
    // other decides alone.
    const Vec3 forward = (arriving + leaving).Normalized();
    // A path that has been steep carries its frame along, which would otherwise flip about the vertical.
    const Vec3 last_forward = frame * Vec3::kForward;
    const bool is_upright = (frame * Vec3::kRight).y * (frame * Vec3::kRight).y < 1e-6f && (frame * Vec3::kUp).y > 0;
    const bool carried = i > 0 && (!is_upright || Max(std::abs(forward.y), std::abs(last_forward.y)) > kSteep);
    frame = carried ? Quat::Between(last_forward, forward) * frame : Quat::Looking(forward);
    Section& ring = sections.emplace_back();
    for (Vec2 point : section) {
      // Sliding along the arriving stretch onto the corner's plane mitres the joint.
      const Vec3 offset = Quat::Between(forward, i > 0 ? arriving : forward) * (frame * Vec3{point.x, point.y, 0});
      // Solves for the point where the line along `arriving` meets the plane across `forward`. In
      // a right-angled bend a point 1 m to the outside gives -0.71 / 0.71 = -1 and so moves 1 m
      // further on, while one on the inside stops 1 m short. The floor limits the stretch in
      // hairpin bends.
      const float slide = i > 0 ? Dot(offset, forward) / Max(Dot(arriving, forward), 0.3f) : 0;
      ring.push_back(path[i] + offset - arriving * slide);
    }
  }
  return Loft(sections, options);
}

}  // namespace kestro::bake
