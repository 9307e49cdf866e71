/*
 * Divides the ground plan into nested squares and streams the instances listed in them. A pass
 * goes from parent to child through UpdateToLoad, which enters or leaves the cell, takes in a
 * requested file, lets waiting instances try for an object and then descends. Content is inline or
 * in a separate file; the latter is requested on entering and dropped on leaving, and
 * wasContentLoaded tells whether it is there.
 */
#include "game/world/map/MapProXZ.h"

#include "engine/assets/Assets.h"
#include "engine/platform/BinaryReader.h"
#include "engine/platform/Log.h"
#include "engine/render/Rendering.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManager.h"
#include "game/world/Initializer.h"
#include "game/world/map/MapPro.h"

namespace kestro {
namespace {

bool IsWithin(Vec2 point, Vec2 low, Vec2 high) {
  return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

}  // namespace

// Builds the whole subtree at once. A top cell of 1000 m gets four children of 500 m, centred 250
// m from its centre on both axes, and so on down to 62.5 m at depth 4: 341 cells in all.
MapProXZ::MapProXZ(MapPro& map, Vec2 setCenter, int setDepth)
    : size(MapPro::DepthToSize(setDepth)), center_xz(setCenter), depth(setDepth), map_(map) {
  x = MapPro::FloatToIndex(center_xz.x, size);
  z = MapPro::FloatToIndex(center_xz.y, size);
  mMinimum = center_xz - Vec2::kOne * (size / 2);
  mMaximum = center_xz + Vec2::kOne * (size / 2);
  UpAABB();
  if (depth == MapPro::maxDepth) return;
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
    childs.push_back(std::make_unique<MapProXZ>(map, center_xz + corner * (size / 4), depth + 1));
  }
}

MapProXZ::~MapProXZ() = default;

MapProXZ* MapProXZ::GetChild(int byX, int byZ) const {
  for (const auto& child : childs) {
    if (child->x == byX && child->z == byZ) return child.get();
  }
  return nullptr;
}

// The edges count as inside, so a point on a shared edge lies in both neighbours, and
// GetDepthForObject takes the first in child order.
bool MapProXZ::Holds(Vec2 point) const { return IsWithin(point, mMinimum, mMaximum); }

// A distance of 200 m passes the cells of 1000 and 500 m, whose halves are not below it, and stops
// at 250 m, because 200 exceeds 125.
MapProXZ* MapProXZ::GetDepthForObject(Vec2 point, float view_distance) {
  if (childs.empty() || view_distance > size / 2) return this;
  for (const auto& child : childs) {
    if (child->Holds(point)) return child->GetDepthForObject(point, view_distance);
  }
  return nullptr;
}

// ---- Reading

void MapProXZ::LoadBinary2(BinaryReader& reader, bool canLoadDeffered) {
  if (!reader.Read<bool>()) {
    separatedFile.reset();
    return LoadBinaryContent2(reader, canLoadDeffered);
  }
  separatedFile = reader.ReadString();
  if (canLoadDeffered) return;
  // Clearing the name makes the cell like an inline one, so UpIntersect will not drop its content
  // when the camera leaves.
  const auto file = assets::LoadBytes(MapPro::FileOf(*std::exchange(separatedFile, {})));
  if (!file) return;
  BinaryReader content(*file);
  LoadBinaryContent2(content, false);
}

void MapProXZ::LoadBinaryContent2(BinaryReader& reader, bool canLoadDeffered) {
  wasContentLoaded = true;
  for (int left = reader.ReadCount(); left > 0; --left) {
    objItems.emplace_back(std::make_unique<Items_By_GUID>(*this))->LoadBinary(reader, map_);
  }
  for (int left = reader.ReadCount(); left > 0; --left) {
    const int child_x = reader.Read<int32_t>(), child_z = reader.Read<int32_t>();
    MapProXZ* child = GetChild(child_x, child_z);
    if (!child) throw std::runtime_error(Format("the cell {}, {} has no child {}, {}", x, z, child_x, child_z));
    child->LoadBinary2(reader, canLoadDeffered);
  }
}

void MapProXZ::LoadSeparated(std::optional<std::span<const uint8_t>> file) {
  try {
    if (!file) throw std::runtime_error("there is no such file");
    BinaryReader reader(*file);
    // Separate cells nested in this one only note their file name here and wait until they are
    // entered themselves.
    LoadBinaryContent2(reader, true);
  } catch (const std::runtime_error& error) {
    LogError("Cannot read the map cell {}: {}", separatedFile.value_or(""), error.what());
    // Drops whatever was read before the error. Without a name, CamIntersectChanged requests
    // nothing more.
    Unload();
    separatedFile.reset();
  }
}

// ---- Streaming

void MapProXZ::UpdateToLoad(bool parentInterset) {
  // On a server the camera plays no part: a cell is entered whenever its parent is.
  const bool inside = parentInterset && (NetManager::isServer() || IsWithin(MapPro::curCamPos, AABB_min, AABB_max));
  if (std::exchange(isCamIntersect, inside) != inside) CamIntersectChanged();
  if (loading) CheckOnLoding();
  if (!isCamIntersect || !wasContentLoaded) return;
  // An instance that gets its object leaves the list; the one that takes its slot waits for the next pass.
  for (int i = 0; i < needToCreate.Count(); ++i) needToCreate[i]->UpdateLoading();
  for (const auto& child : childs) child->UpdateToLoad(true);
}

void MapProXZ::CamIntersectChanged() {
  if (MapPro::loggerLevel >= mLogger::Level::Full) {
    LogInfo("MapProXZ.UpdateToLoad, isCamIntersect: {} x {} z {}", isCamIntersect ? "True" : "False", x, z);
  }
  if (wasContentLoaded) {
    UpIntersect();
  } else if (!isCamIntersect) {
    // The camera left before the file was taken in, so the request is dropped; entering again
    // starts a new one.
    RemoveLoading();
  } else if (!loading && separatedFile) {
    loading = assets::RequestBytes(MapPro::FileOf(*separatedFile));
  }
}

void MapProXZ::UpIntersect() {
  // On leaving, the cells below go first, while their groups still exist to be told; Unload may
  // remove them afterwards. On entering, UpdateToLoad visits them itself.
  if (!isCamIntersect) {
    for (const auto& child : childs) child->UpdateToLoad(false);
  }
  const nTime::WorkWatch watch;
  for (const auto& group : objItems) group->SetCamIntersect(isCamIntersect);
  if (!isCamIntersect && separatedFile) Unload();
  Initializer::AddTime(watch.Ms());
}

void MapProXZ::CheckOnLoding() {
  if (!loading->IsDone() && !Initializer::isHaveTime) return;
  const nTime::WorkWatch watch;
  const std::shared_ptr<const Bytes> file = loading->GetBytes();
  RemoveLoading();
  LoadSeparated(file ? std::optional(std::span(*file)) : std::nullopt);
  Initializer::AddTime(watch.Ms());
  // The camera entered before these groups existed, so they have to be told now.
  UpIntersect();
}

void MapProXZ::UpAABB() {
  // With a bias of 1, a 500 m cell reaches 500 m from its centre, which is 250 m past its edge; a
  // bias of 2 makes it 1000 m.
  const Vec2 reach = Vec2::kOne * (size * render::Quality().lod_bias);
  AABB_min = center_xz - reach;
  AABB_max = center_xz + reach;
  for (const auto& child : childs) child->UpAABB();
}

void MapProXZ::Unload() {
  wasContentLoaded = false;
  objItems.clear();
  for (const auto& child : childs) child->Unload();
  // The list points at items inside the groups dropped above, so it has to be emptied with them.
  needToCreate.Clear();
  RemoveLoading();
}

}  // namespace kestro
