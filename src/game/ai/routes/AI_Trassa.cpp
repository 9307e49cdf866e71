/*
 * Turns linked way points into a measured graph of blocks, and separately into a ribbon mesh that
 * can be drawn on the minimap. Both begin from `Starts`. `Init` has to measure before it builds,
 * because a block copies the distances of its way points when it is made. The `flag` and `dist` of
 * a way point are scratch space shared by all routes: measuring one route wipes them for the
 * others, whose finished blocks keep their own copies.
 */
#include "game/ai/routes/AI_Trassa.h"

#include <utility>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/routes/AI_TrassaBlocks.h"
#include "game/ai/routes/WayPoint.h"
#include "game/core/Radurido.h"
#include "game/core/physics/Layers.h"

namespace kestro {

void AI_Trassa::WhenCreated() {
  trasses.push_back(this);
  if (const auto renderer = Object().Get<MeshRenderer>(); renderer && HideMeshInGame) renderer->SetEnabled(false);
}

bool AI_Trassa::isSprint() const { return lap_count == 1 && start_id != finish_id; }

// A race has a single start and ignores `traffic_ids`. Empty references are dropped, so the result
// may be empty but never holds null, and callers dereference it unchecked.
std::vector<WayPoint*> AI_Trassa::Starts() const {
  std::vector<WayPoint*> starts(traffic_ids.begin(), traffic_ids.end());
  if (type == Type::Race) starts = {start_id.Get()};
  std::erase(starts, nullptr);
  return starts;
}

void AI_Trassa::Init() {
  for (const Ref<WayPoint>& point : WayPoint::allWayPoints) {
    point->flag = 0;
    point->dist = 0;
  }
  if (type != Type::Race) {
    for (WayPoint* start : Starts()) start->CalcDist(0);
  } else if (start_id && finish_id) {
    start_id->CalcDist(0);
    all_dist = finish_id->dist;
    // `all_dist` must be read before this reset: on a circuit start and finish are the same point,
    // whose `dist` holds the lap length at that moment. The blocks built below need 0 there, as
    // the first one takes its entry distance from it.
    start_id->dist = 0;  // On a circuit it was reached again, a lap later.
  }
  blocks = std::make_shared<AI_TrassaBlocks>();
  blocks->Init(*this);
}

void AI_Trassa::DestroySelf() {
  start_id = finish_id = nullptr;
  traffic_ids.clear();
  show_map.reset();
  blocks.reset();
  std::erase(trasses, this);
  Object().Destroy();
}

void AI_Trassa::ShowMeshForMiniMap() {
  Object().SetLayer(layers::kMiniMap);
  HideMeshInGame = false;
  if (!show_map) show_map.emplace(*this, true);
  show_map->UpdateMesh();
}

void AI_Trassa::RenderInToMiniMap(CommandBuffer& buffer) const {
  if (show_map) show_map->RenderInToMiniMap(buffer);
}

// ---- The ribbon

AI_Trassa::GeneratedMesh::GeneratedMesh(AI_Trassa& trassa, bool for_mini_map)
    : use_trassa(trassa), forMiniMap(for_mini_map) {}

void AI_Trassa::GeneratedMesh::UpdateMesh() {
  SceneObject& object = use_trassa->Object();
  MeshRenderer& renderer = object.GetOrAdd<MeshRenderer>();
  mat = Radurido::me()->materials.trassa;
  renderer.SetSharedMaterial(mat);
  // Built even while the route's own renderer is hidden in play: the minimap draws the ribbon itself.
  CreateFromTrassa();
  // The way points give world positions, while drawing applies the object's `LocalToWorld`, so the
  // vertices are brought into its local space first.
  for (Vec3& vertex : vertices) vertex = object.PointToLocal(vertex);

  MeshData data;
  // Taking the buffers leaves them empty, so the next rebuild numbers its vertices from 0 again.
  data.positions = std::exchange(vertices, {});
  data.submeshes.push_back(std::exchange(triangles, {}));
  mesh = Mesh::Create(std::move(data), "Generated");
  renderer.SetSharedMesh(mesh);
  if (mat) matForwardIndex = mat->GetShader()->FindPass("FORWARD");
}

void AI_Trassa::GeneratedMesh::CreateFromTrassa() {
  for (const Ref<WayPoint>& point : WayPoint::allWayPoints) point->flag = 0;
  for (WayPoint* start : use_trassa->Starts()) UpLines(*start);
}

void AI_Trassa::GeneratedMesh::UpLines(WayPoint& start) {
  std::vector<WayPoint*> waiting = {&start};
  while (!waiting.empty()) {
    WayPoint& point = *waiting.back();
    waiting.pop_back();
    // A point is expanded once, which ends the walk on a circuit and keeps merging routes from
    // being drawn twice. The quad to a point already visited is still added, so a lap closes.
    if (std::exchange(point.flag, 1) == 1) continue;
    for (WayPoint* next : point.connect_to) {
      if (!next) continue;
      AddLine(point, *next);
      waiting.push_back(next);
    }
  }
}

void AI_Trassa::GeneratedMesh::AddLine(const WayPoint& from, const WayPoint& to) {
  constexpr float kMapHeight = 0.5f, kSinking = 0.1f;
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const Vec3 edge : {from.GetLeft(0), from.GetRight(0), to.GetLeft(0), to.GetRight(0)}) {
    vertices.push_back(edge.WithY((forMiniMap ? kMapHeight : edge.y) - kSinking));
  }
  // The corners run from-left, from-right, to-left, to-right. The second link starts at vertex 4,
  // so its triangles are 4, 6, 5 and 5, 6, 7.
  for (const uint32_t corner : {0, 2, 1, 1, 2, 3}) triangles.push_back(first + corner);
}

void AI_Trassa::GeneratedMesh::RenderInToMiniMap(CommandBuffer& buffer) const {
  if (mesh) buffer.DrawMesh(mesh, use_trassa->Object().LocalToWorld(), mat, 0, matForwardIndex);
}

}  // namespace kestro
