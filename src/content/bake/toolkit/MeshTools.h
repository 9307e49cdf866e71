#pragma once

#include "content/bake/toolkit/MeshBuilder.h"

/// The heavier operations on a finished mesh.
namespace kestro::bake {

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
