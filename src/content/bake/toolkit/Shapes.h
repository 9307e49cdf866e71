#pragma once

#include "content/bake/toolkit/MeshBuilder.h"

/// White meshes with normals and no material, to be painted, placed and added together.
namespace kestro::bake {

/// A closed flat outline, in either direction and without holes.
using Outline = std::vector<Vec2>;

Outline CircleOutline(float radius, int sides);
/// Centred; one step to a corner is a chamfer, and a radius of 0 a plain rectangle.
Outline RectangleOutline(Vec2 size, float corner_radius = 0, int corner_steps = 1);
/// Moves every side inwards, or outwards for a negative distance.
Outline Inset(const Outline& outline, float distance);
/// Positive for an anticlockwise outline, with x right and y up.
float SignedArea(std::span<const Vec2> outline);
/// Triples of indices that wind as the outline does.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> outline);

/// Centred. Each face has coordinates of 0..1.
MeshBuilder Box(Vec3 size);
MeshBuilder BoxBetween(Vec3 low, Vec3 high);
/// Centred, with every edge chamfered: 44 triangles.
MeshBuilder BevelledBox(Vec3 size, float bevel);
/// A bar of rectangular section from one point to another.
MeshBuilder Beam(Vec3 from, Vec3 to, Vec2 section, Vec3 up = Vec3::kUp);
/// Centred in the ground plane and facing up, with coordinates of 0..1.
MeshBuilder Grid(Vec2 size, int columns = 1, int rows = 1);
/// Both stand on the origin. A top radius of 0 makes a point.
MeshBuilder Cylinder(float radius, float height, int sides);
MeshBuilder Cone(float bottom_radius, float top_radius, float height, int sides);
/// Both are centred; the ring lies in the ground plane.
MeshBuilder Sphere(float radius, int sides, int rings);
MeshBuilder Torus(float radius, float thickness_radius, int sides, int thickness_sides);
/// Turns (radius, y) points about the y axis. Running upwards they face outwards.
MeshBuilder Lathe(std::span<const Vec2> profile, int sides, float crease_degrees = 50);

struct ExtrudeOptions {
  float bevel = 0;  ///< Chamfer of the capped ends (m).
  bool top = true;
  bool bottom = true;
};
/// Raises an (x, z) outline from y = 0. Coordinates are metres: along and up the walls, x and z on the caps.
MeshBuilder Extrude(const Outline& plan, float height, ExtrudeOptions options = {});

struct LoftOptions {
  bool closed = true;  ///< Each section is a ring, and the result is turned outwards whichever way they run.
  bool caps = true;    ///< Closes the first and the last ring.
  float crease_degrees = 50;
};
/// A skin over sections of equally many points; u runs along a section and v across them, both 0..1. An open one
/// faces the side from which its points run to the right and its sections upwards.
MeshBuilder Loft(std::span<const std::vector<Vec3>> sections, LoftOptions options = {});
/// Draws an (x right, y up) section along a path, upright where it can be.
MeshBuilder Sweep(const Outline& section, std::span<const Vec3> path, LoftOptions options = {});

}  // namespace kestro::bake
