#pragma once

#include "content/bake/toolkit/MeshBuilder.h"

/// The heavier operations on a finished mesh.
namespace kestro::bake {

struct Darkening {
  float reach = 1;                            ///< Geometry further away than this casts no shade (m).
  float strength = 0.6f;                      ///< How much of its brightness a wholly hidden vertex loses.
  int rays = 24;                              ///< For each vertex.
  bool on_ground = false;                     ///< Counts the plane y = 0 as geometry.
  const MeshBuilder* surroundings = nullptr;  ///< Shades the mesh besides its own faces.
};
/// Darkens the vertex colours where little of the sky is seen.
void DarkenCorners(MeshBuilder& mesh, const Darkening& darkening = {});

/// Gives the mesh texture coordinates in 0..1 without overlaps and at one scale, in flat islands `margin` apart.
void Unwrap(MeshBuilder& mesh, float margin = 0.01f);

/// Cuts the faces along a plane, and returns what lies in front of it; `mesh` keeps the rest.
MeshBuilder Split(MeshBuilder& mesh, const Plane& plane);
/// Like `Split`, and closes both pieces over the cut, so that a solid breaks into solids and not into shells. Where the
/// mesh is open at the cut (a hedge has no underside), the cut is closed by a straight edge across the gap.
MeshBuilder SplitSolid(MeshBuilder& mesh, const Plane& plane);

/// A lower level of detail with about that many triangles, or more where that would move the surface by over
/// `max_error` of the mesh's size. Colours, materials and skin weights are kept.
MeshBuilder Simplified(const MeshBuilder& mesh, int triangle_count, float max_error = 0.05f);

}  // namespace kestro::bake
