/*
 * Keeps the ground in step with the camera. Update first forces the tile under the camera, then
 * asks for the tiles in its range, and ShowOnly hides the rest and fits the low-detail ground
 * around them. The tiles live in `items`, where Update sets the `canHide` marks that UpdateVisible
 * acts on. The low-detail ground is a clone whose material and triangles both take their hole from
 * `covered_`. Clear drops tiles, clone and that record together, and then builds the clone again.
 */
#include "game/world/ground/GroundLoader.h"

#include "engine/assets/Assets.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "game/actors/camera/hCamera.h"
#include "game/core/components/OffsetManager.h"
#include "game/core/physics/Layers.h"
#include "game/core/time/nTime.h"
#include "game/missions/Race.h"
#include "game/net/NetManager.h"
#include "game/world/ground/GroundDistPhysicsOverride.h"
#include "game/world/map/MapPro.h"

namespace kestro {

int GroundLoader::PosToInt(float position) { return MapPro::FloatToIndex(position, stepSize); }

bool GroundLoader::IsShownAt(Vec3 point) {
  if (!me || me->fullMeshLoaded) return true;
  const auto tile = me->items.find({PosToInt(point.x), PosToInt(point.z)});
  return tile != me->items.end() && tile->second.isLoaded && tile->second.isVisibled;
}

void GroundLoader::CamWasMovedFar() {
  hCamera::UpdateCamerasInfo();
  if (!me) return;
  me->skipUpCount = 0;
  me->Update();
}

void GroundLoader::LoadAllForPoint(float x, float y, float z) {
  constexpr float kPatienceMs = 4000;
  if (!me) return;
  hCamera::SetFirstCamPos({x, y, z});
  // The flag may still be true from the old place, and the loop would then not run at all.
  // Requests are served between the steps, so that each step can find new tiles.
  isAllLoaded = false;
  for (const nTime::WorkWatch watch; !isAllLoaded && watch.Ms() < kPatienceMs; assets::ServeRequests()) {
    me->skipUpCount = 0;
    me->Update();
  }
}

void GroundLoader::ClearGlobal() {
  if (const Ref<GroundLoader> loader = me ? me : scene::Find<GroundLoader>()) loader->Clear();
}

void GroundLoader::WhenCreated() {
  me = this;
  isAllLoaded = underCamLoaded = false;
}

// ---- The tiles

void GroundLoader::Update() {
  constexpr int kIdleFrames = 30;
  constexpr Range kWholeWorld = {-20, 20, -20, 20};
  me = this;
  // From 30 the counter lets 29 frames pass, and the thirtieth finds 1 and steps. A value of 0
  // steps at once. The refill has to come before any Require call, which sets it back to 0 for a
  // missing tile.
  if (skipUpCount-- >= 2) return;
  skipUpCount = kIdleFrames;

  const float radius = UpAddDist();
  const Vec3 camera = hCamera::firstCamPos;
  isAllLoaded = true;
  // This one is forced and goes first, so the ground underfoot does not wait behind its
  // neighbours' loads.
  underCamLoaded = Require(ItemAt(PosToInt(camera.x), PosToInt(camera.z)), true);
  if (!underCamLoaded) return;

  // Every tile is marked here, and RequireAll takes the mark off those in range. Marks alone hide
  // nothing; that waits for ShowOnly.
  for (auto& [index, tile] : items) tile.canHide = true;
  if (!canLoad) return;
  if (needFullMeshForEditor || NetManager::isServer()) {
    if (fullMeshLoaded) return;
    // These are 41 x 41 = 1681 tiles, and being forced they are requested without waiting for one
    // another.
    fullMeshLoaded = RequireAll(kWholeWorld, true);
    return ShowOnly(kWholeWorld);
  }
  fullMeshLoaded = false;
  const Range range = {PosToInt(camera.x - radius), PosToInt(camera.x + radius), PosToInt(camera.z - radius),
                       PosToInt(camera.z + radius)};
  // Nothing is hidden before its replacement is there.
  if (RequireAll(range, false)) ShowOnly(range);
}

float GroundLoader::UpAddDist() {
  constexpr int kRaceRadius = 250;
  // `lastLodBias` starts at 1, so a bias of 1 leaves the scene's radius of 120 alone. A change to
  // 2 gives 270 + 100 = 370, and going back to 1 gives 135 + 100 = 235.
  if (const float bias = render::Quality().lod_bias; std::abs(bias - lastLodBias) > 0.001f) {
    lastLodBias = bias;
    addDist = ToInt(bias * 150 * 0.9f) + 100;
  }
  return std::max({addDist, Race::cur() ? kRaceRadius : 0, GroundDistPhysicsOverride::ActualMaxMinDist});
}

// The tile is built only if the key is new. A map keeps its elements in place, so references stay
// good while other tiles are added.
GroundItem& GroundLoader::ItemAt(int column, int row) {
  return items.try_emplace({column, row}, *this, column, row).first->second;
}

// A tile that arrives during this very call still counts as missing. The next step, due at once,
// finds it loaded.
bool GroundLoader::Require(GroundItem& tile, bool force) {
  if (tile.isLoaded) return true;
  isAllLoaded = false;
  skipUpCount = 0;
  tile.LoadIfNeed(force);
  return false;
}

bool GroundLoader::RequireAll(const Range& range, bool force) {
  bool all_there = true;
  for (int column = range.lX; column <= range.lX2; ++column) {
    for (int row = range.lZ; row <= range.lZ2; ++row) {
      GroundItem& tile = ItemAt(column, row);
      tile.canHide = false;
      // `&=` does not short-circuit, so every tile in the range gets its push even after one was
      // missing.
      all_there &= Require(tile, force);
    }
  }
  return all_there;
}

void GroundLoader::ShowOnly(const Range& range) {
  for (auto& [index, tile] : items) tile.UpdateVisible();
  CheckLodMat(range);
}

// The tiles release their objects before the map forgets them. Resetting `covered_` makes the next
// CheckLodMat write the hole into the new clone, even if the range is the same as before.
void GroundLoader::Clear() {
  for (auto& [index, tile] : items) tile.Clear();
  items.clear();
  skipUpCount = 0;
  fullMeshLoaded = false;
  covered_.reset();
  lodMaterial = nullptr;
  lodMesh_ = nullptr;
  lodTriangles_.clear();
  while (Object().ChildCount() > 0) Object().Children().back()->DestroyNow();
  CreateLod();
}

// Tiles are children and move along with the loader, but the material's hole is in shifted world
// coordinates and has to be written again.
void GroundLoader::ApplyOffset() {
  Object().SetPosition(OffsetManager::globalToLocalAdd);
  UpLodMaterial();
}

// ---- The low-detail ground

void GroundLoader::CreateLod() {
  if (!lodFrom) return LogError("GroundLoader.lodFrom == null");
  slod.tr = lod = lodFrom->Clone(&Object());
  MeshRenderer& renderer = *lod->GetBelow<MeshRenderer>();
  // The material is cloned because "_clamp" changes at run time and must not reach other users of
  // the shared one. CreateMiniMap takes its texture from this clone, so it has to run afterwards.
  lodMaterial = renderer.SharedMaterial()->Clone();
  lodMaterial->name = "Lod Material ( Copied )";
  lodMaterial->draw_order = draw_order::kCutOut;  // After the tiles, which hide most of it.
  renderer.SetSharedMaterial(lodMaterial);
  if (miniMapMesh && shaderForMiniMap) CreateMiniMap(*renderer.SharedMesh());
  // Triangles are cut only from a mesh with a single submesh. For others `lodMesh_` stays null and
  // the hole is left to the shader.
  if (renderer.SharedMesh() && renderer.SharedMesh()->Geometry().submeshes.size() == 1) {
    lodMesh_ = renderer.SharedMesh()->Clone();
    lodTriangles_ = lodMesh_->Geometry().submeshes[0];
    renderer.SetSharedMesh(lodMesh_);
  }
}

void GroundLoader::CreateMiniMap(const Mesh& lod_mesh) {
  const Bounds& pictured = lod_mesh.LocalBounds();
  slod.mesh = miniMapMesh->Clone();
  MeshData& flat = slod.mesh->Edit();
  flat.uvs.clear();
  // Each point's place within the low-detail mesh's bounds becomes its texture coordinate: with x
  // from -100 to 300, a point at 100 gets 200 / 400 = 0.5. Both meshes must therefore share one
  // local space.
  for (const Vec3 position : flat.positions) {
    const Vec3 offset = position - pictured.min;
    flat.uvs.push_back({offset.x / pictured.Size().x, offset.z / pictured.Size().z});
  }
  slod.mat = Material::Create(shaderForMiniMap);
  slod.mat->SetMainTexture(lodMaterial->MainTexture());
  slod.matForwardIndex = shaderForMiniMap->FindPass("FORWARD");

  SceneObject& mini_map = Object().AddChild("MiniMap");
  mini_map.SetLayer(layers::kMiniMap);
  mini_map.Add<MeshRenderer>(slod.mesh, slod.mat).shadows = ShadowCasting::kOff;
}

void GroundLoader::DrawLod(CommandBuffer& buffer) const {
  if (slod.tr) buffer.DrawMesh(slod.mesh, slod.tr->LocalToWorld(), slod.mat, 0, slod.matForwardIndex);
}

void GroundLoader::CheckLodMat(const Range& range) {
  if (!lod || covered_ == range) return;
  covered_ = range;
  UpLodMaterial();
  LeaveOutLodUnderTiles();
}

Vec4 GroundLoader::LodHole() const {
  // Half a tile less 15 is 85. With the origin at 0, columns 1 to 3 give a hole from 200 - 85 =
  // 115 to 600 + 85 = 685.
  constexpr float kReach = stepSize / 2 - 15;  // It runs on under the tiles' edges, so that no crack shows.
  const Vec3 origin = OffsetManager::globalToLocalAdd;
  return {origin.x + stepSize * covered_->lX - kReach, origin.x + stepSize * covered_->lX2 + kReach,
          origin.z + stepSize * covered_->lZ - kReach, origin.z + stepSize * covered_->lZ2 + kReach};
}

void GroundLoader::UpLodMaterial() const {
  if (covered_) lodMaterial->SetVector("_clamp", LodHole());
}

void GroundLoader::LeaveOutLodUnderTiles() {
  if (!lodMesh_ || !covered_) return;
  // As the shader tests it. A shift of the world's origin moves the hole and the ground alike, so it changes nothing.
  const Vec4 hole = LodHole();
  const Mat4& to_world = lod->GetBelow<MeshRenderer>()->Object().LocalToWorld();
  const std::vector<Vec3>& positions = lodMesh_->Geometry().positions;
  std::vector<bool> inside(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vec3 place = to_world.TransformPoint(positions[i]);
    inside[i] = place.x > hole.x && place.x < hole.y && place.z > hole.z && place.z < hole.w;
  }
  std::vector<uint32_t> kept;
  kept.reserve(lodTriangles_.size());
  for (size_t i = 0; i + 2 < lodTriangles_.size(); i += 3) {
    const uint32_t a = lodTriangles_[i], b = lodTriangles_[i + 1], c = lodTriangles_[i + 2];
    // The hole is a rectangle, so three corners inside put the whole triangle inside. One that
    // crosses the edge is kept whole, and the shader cuts it.
    if (inside[a] && inside[b] && inside[c]) continue;
    kept.insert(kept.end(), {a, b, c});
  }
  // Built from the full list each time, so triangles come back when the hole moves away from them.
  lodMesh_->Edit().submeshes[0] = std::move(kept);
}

}  // namespace kestro
