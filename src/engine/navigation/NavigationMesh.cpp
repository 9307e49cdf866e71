/*
 * Bakes loose triangles into a Detour mesh and answers nearest-point and path queries on it. Bake
 * runs the Baker's stages in a fixed order, as each reads what the one before left in the members:
 * solid voxels, open floor, polygons, and last a single Detour tile. A stage that fails throws,
 * while input with nothing to walk on gives null. The mesh and its query then live together in
 * Searchable, and both kinds of query first snap their points onto the mesh through Nearest.
 */
#include "engine/navigation/NavigationMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace kestro {

namespace {

// In metres. The default walker becomes 0.3 / 0.15 = 2 cells of radius, 1.8 / 0.1 = 18 cells of
// height and 0.3 / 0.1 = 3 cells of step.
constexpr float kCellSize = 0.15f, kCellHeight = 0.1f;
constexpr int kMaxPathLength = 128;  ///< Polygons, and corners.

// Recast's objects have to go back through its own free functions, so each pointer carries the
// matching one as its deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Throwing unwinds through Bake, and the Baker's members free whatever the earlier stages had
// allocated.
void Require(bool succeeded, const char* stage) {
  if (!succeeded) throw std::runtime_error(std::string("Baking a navigation mesh failed at: ") + stage);
}

/// Turns triangles into voxels, and the voxels that a walker fits on into convex polygons.
class Baker {
 public:
  Baker(const Bounds& box, const WalkerShape& walker) : box_(box), walker_(walker) {}

  // Needs at least one corner, since it takes the address of the first; Bake turns empty input
  // away beforehand.
  void Voxelize(std::span<const Vec3> corners) {
    int width = 0, depth = 0;
    rcCalcGridSize(&box_.min.x, &box_.max.x, kCellSize, &width, &depth);
    Require(rcCreateHeightfield(&context_, *solid_, width, depth, &box_.min.x, &box_.max.x, kCellSize, kCellHeight),
            "the grid");

    const int corner_count = static_cast<int>(corners.size()), count = corner_count / 3;
    const float* vertices = &corners.front().x;
    // Recast expects indexed triangles. These share no corners, so the indices simply count up: 0,
    // 1, 2 for the first triangle, 3, 4, 5 for the second.
    std::vector<int> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Has to start as zeros, because the marking below writes only the triangles that are flat
    // enough. The others stay unwalkable but are still turned into voxels, and so act as
    // obstacles.
    std::vector<unsigned char> areas(count);
    rcMarkWalkableTriangles(&context_, walker_.max_slope, vertices, corner_count, indices.data(), count, areas.data());
    Require(rcRasterizeTriangles(&context_, vertices, areas.data(), count, *solid_, step_), "the voxels");
  }

  // Narrows the voxels down to the floor that the walker's centre can stand on.
  void FindFloor() {
    // This filter can make voxels walkable again, such as a kerb within one step of the floor, so
    // it runs before the two that only take walkability away.
    rcFilterLowHangingWalkableObstacles(&context_, step_, *solid_);
    rcFilterLedgeSpans(&context_, height_, step_, *solid_);
    rcFilterWalkableLowHeightSpans(&context_, height_, *solid_);
    Require(rcBuildCompactHeightfield(&context_, height_, step_, *solid_, *floor_), "the floor");
    // Pulls the floor back from walls and edges by the walker's radius. Paths can then be followed
    // by its centre as if it were a point.
    Require(rcErodeWalkableArea(&context_, RoundToInt(walker_.radius / kCellSize), *floor_), "the margins");
  }

  void MakePolygons() {
    // A cell covers 0.15 * 0.15 = 0.0225 square metres. Separate patches below 64 cells (1.44
    // square metres) are dropped, and regions below 400 cells (9 square metres) are merged into
    // neighbours where possible.
    constexpr int kSmallestIsland = 64, kSmallestRegion = 400;  // Cells.
    constexpr float kOutlineError = 1.1f;                       // Cells.
    constexpr float kHeightSampleSpacing = 1;                   // Metres.
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    // The monotone method needs no distance field, which is why none is built first.
    Require(rcBuildRegionsMonotone(&context_, *floor_, 0, kSmallestIsland, kSmallestRegion), "the regions");
    Require(rcBuildContours(&context_, *floor_, kOutlineError, 0, *outlines), "the outlines");
    // Leaves the polygon count at 0, which StoreIn reports as nothing to store.
    if (outlines->nconts == 0) return;
    // Detour's own limit on corners per polygon, so that the tile can take the polygons over
    // unchanged.
    Require(rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons_), "the polygons");
    Require(rcBuildPolyMeshDetail(&context_, *polygons_, *floor_, kHeightSampleSpacing, kCellHeight, *heights_),
            "the heights");
    std::fill_n(polygons_->flags, polygons_->npolys, 1);  // Searches skip a polygon without any flag.
  }

  /// Whether there was anything to store.
  bool StoreIn(dtNavMesh& mesh) const {
    if (polygons_->npolys == 0) return false;
    // Fields not set below stay zero, which means no off-mesh connections and no bounding volume
    // tree.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons_->verts;
    tile.vertCount = polygons_->nverts;
    tile.polys = polygons_->polys;
    tile.polyAreas = polygons_->areas;
    tile.polyFlags = polygons_->flags;
    tile.polyCount = polygons_->npolys;
    tile.nvp = polygons_->nvp;
    tile.detailMeshes = heights_->meshes;
    tile.detailVerts = heights_->verts;
    tile.detailVertsCount = heights_->nverts;
    tile.detailTris = heights_->tris;
    tile.detailTriCount = heights_->ntris;
    // Detour takes these three in metres, while the Recast stages took them in cells.
    tile.walkableHeight = walker_.height;
    tile.walkableRadius = walker_.radius;
    tile.walkableClimb = walker_.step;
    tile.cs = kCellSize;
    tile.ch = kCellHeight;
    rcVcopy(tile.bmin, polygons_->bmin);
    rcVcopy(tile.bmax, polygons_->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size), "the tile");
    // With this flag the mesh frees `data` itself, but only once it has accepted the tile. After a
    // failure the memory still belongs to this function.
    const bool stored = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
    if (!stored) dtFree(data);
    return stored;
  }

 private:
  Bounds box_;
  WalkerShape walker_;
  // Computed from `walker_`, which must stay declared above, because members are initialized in
  // order of declaration.
  int step_ = RoundToInt(walker_.step / kCellHeight);  ///< In cells, like the next.
  int height_ = RoundToInt(walker_.height / kCellHeight);
  // False turns off Recast's logging and timers.
  rcContext context_{false};
  Owned<rcHeightfield> solid_{rcAllocHeightfield(), rcFreeHeightField};
  Owned<rcCompactHeightfield> floor_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Keeps the Detour types out of the header. The query holds a pointer to `mesh`, so the object
// must stay where it was allocated, and `mesh` is declared first to outlive the query.
struct NavigationMesh::Searchable {
  struct Place {
    dtPolyRef polygon = 0;
    Vec3 point;
  };

  dtNavMesh mesh;
  dtNavMeshQuery query;
  // The default filter accepts a polygon with any flag set, and the baked ones all carry the flag
  // 1.
  dtQueryFilter everything;

  // The closest point on the mesh within a sphere of `radius`, with its polygon; nothing when
  // there is none.
  std::optional<Place> Nearest(Vec3 point, float radius) const {
    if (!point.IsFinite()) return {};
    const Vec3 half_size = Vec3::kOne * radius;
    Place place;
    query.findNearestPoly(&point.x, &half_size.x, &everything, &place.polygon, &place.point.x);
    // Detour searches a box, whose corners lie beyond the radius. With radius 1, a point that is
    // off by 0.9 on two axes is inside the box but 1.27 away, and is refused.
    if (!place.polygon || DistanceBetween(place.point, point) > radius) return {};
    return place;
  }
};

NavigationMesh::NavigationMesh(std::unique_ptr<Searchable> searchable) : searchable_(std::move(searchable)) {}
// Defined here because deleting a Searchable needs the complete type.
NavigationMesh::~NavigationMesh() = default;

std::unique_ptr<NavigationMesh> NavigationMesh::Bake(std::span<const Vec3> triangles, const Bounds& box,
                                                     const WalkerShape& walker) {
  // Limits the polygons that one search can visit. A search that runs out of nodes returns the way
  // to the nearest polygon it found.
  constexpr int kSearchNodes = 512;
  if (triangles.empty() || !box.Size().IsFinite()) return nullptr;
  Baker baker(box, walker);
  baker.Voxelize(triangles);
  baker.FindFloor();
  baker.MakePolygons();

  auto searchable = std::make_unique<Searchable>();
  if (!baker.StoreIn(searchable->mesh)) return nullptr;
  // Comes after the tile is stored and on the heap object itself, since the query keeps this
  // address.
  Require(dtStatusSucceed(searchable->query.init(&searchable->mesh, kSearchNodes)), "the search");
  return std::make_unique<NavigationMesh>(std::move(searchable));
}

std::optional<Vec3> NavigationMesh::NearestPoint(Vec3 point, float radius) const {
  const auto place = searchable_->Nearest(point, radius);
  return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> NavigationMesh::FindPath(Vec3 from, Vec3 to, float reach) const {
  const auto start = searchable_->Nearest(from, reach), goal = searchable_->Nearest(to, reach);
  if (!start || !goal) return {};

  std::array<dtPolyRef, kMaxPathLength> corridor;
  int polygon_count = 0, corner_count = 0;
  // Gives the polygons to cross, not yet the corners. If the goal cannot be reached, the list ends
  // at the polygon closest to it; beyond `kMaxPathLength` the far end is cut off.
  searchable_->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &searchable_->everything,
                              corridor.data(), &polygon_count, kMaxPathLength);
  if (polygon_count == 0) return {};

  std::vector<Vec3> corners(kMaxPathLength);
  // Pulls the way taut through the corridor, leaving corners where it has to bend. The two null
  // arguments decline the flags and polygons of the corners.
  searchable_->query.findStraightPath(&start->point.x, &goal->point.x, corridor.data(), polygon_count,
                                      &corners.front().x, nullptr, nullptr, &corner_count, kMaxPathLength);
  // Drops the unused rest of the buffer.
  corners.resize(corner_count);
  return corners;
}

}  // namespace kestro
