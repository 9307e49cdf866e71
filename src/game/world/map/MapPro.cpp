/*
 * Reads the map file into types and a tree of cells, then streams the instances in by falling
 * density. A load either completes or leaves the map empty. In each UpdateLoading() pass the cells
 * report through allLoadedByPercent whether anything still waits; only when nothing does is
 * loadIfOverPercent lowered, and its value goes to the distance manager as a share. Changes of
 * density, detail bias or world origin are passed down to the cells or their items.
 */
#include "game/world/map/MapPro.h"

#include "engine/assets/Assets.h"
#include "engine/platform/BinaryReader.h"
#include "engine/render/Rendering.h"
#include "game/core/time/nTime.h"
#include "game/net/NetManagerTools.h"
#include "game/startup/Platform.h"
#include "game/startup/settings/Settings.h"
#include "game/world/distance/DistanceManager.h"
#include "game/world/map/MapProObjInfo.h"
#include "game/world/map/MapProXZ.h"

namespace kestro {

MapPro::MapPro() = default;
MapPro::~MapPro() = default;

int MapPro::FloatToIndex(float f, float size) {
  const float cells = f / size + 0.5f;
  // Cell 0 is centred on the origin, and the extra 1 makes negative values round down rather than
  // towards zero. At f = -0.6 * size, cells is -0.1, which becomes -1.1 and so index -1 instead of
  // a second cell 0.
  return ToInt(cells < 0 ? cells - 1 : cells);
}

float MapPro::DistanceView(Vec3 scale, std::span<const float, 6> faces) {
  constexpr float kDensity = 0.3f;
  return DistanceWorker::CalculateDist(scale, faces, kDensity);
}

MapProXZ& MapPro::xzAt(Vec3 position) {
  return xzAt(FloatToIndex(position.x, maxSize), FloatToIndex(position.z, maxSize));
}

MapProXZ& MapPro::xzAt(int x, int z) {
  for (const auto& cell : xzArr) {
    if (cell->x == x && cell->z == z) return *cell;
  }
  // A missing cell is created on demand. The array owns cells by pointer, so references returned
  // earlier survive its growth.
  return *xzArr.emplace_back(std::make_unique<MapProXZ>(*this, Vec2{x * maxSize, z * maxSize}, 0));
}

MapProObjInfo* MapPro::objInfoByGUID(std::string_view guid, bool canReturnNull) {
  if (const auto found = objInfos.find(guid); found != objInfos.end()) return found->second.get();
  if (canReturnNull) return nullptr;
  const auto& type = objInfos[std::string(guid)] = std::make_shared<MapProObjInfo>();
  type->objGUID = guid;
  return type.get();
}

// ---- Reading

void MapPro::LoadBinary() {
  existsObjFolder = !Platform::isEditor() || files::DataExists("Resources/Objects");
  // LoadBinary2() clears the map too, but it is not reached when the file cannot be loaded; the
  // former map must not remain then.
  Unload();
  const nTime::Watch watch = nTime::Cur();
  if (const auto file = assets::LoadBytes(FileOf(kMainResource))) LoadBinary2(*file);
  LogInfo("Load Time {:.1f}\t path: Map/MapFile.txt", watch.Ms());
}

void MapPro::LoadBinary2(std::span<const uint8_t> file) {
  Unload();
  const bool complete = Guarded("Cannot read the map", [&] {
    BinaryReader reader(file);
    curLoadingVersion = reader.Read<int32_t>();
    if (curLoadingVersion < binaryVersion) LogWarning("Load version {} but cur {}", curLoadingVersion, binaryVersion);
    IDs = reader.Read<int32_t>();
    // Types have to be read before cells: an instance group that finds no type makes a blank one,
    // and the real entry would then be rejected as a duplicate.
    ReadTypes(reader);
    ReadTopCells(reader);
  });
  // A failure midway leaves types and cells half read, so all of them are discarded.
  if (!complete) return Unload();
  if (loggerLevel == mLogger::Level::Off) return;
  LogInfo("MapPro.LoadingBynary, objInfos.Len: {}xz.count: {} IDs {} curLoadingVersion {}", objInfos.size(),
          xzArr.size(), IDs, curLoadingVersion);
}

void MapPro::ReadTypes(BinaryReader& reader) {
  for (int left = reader.ReadCount(); left > 0; --left) {
    const auto type = std::make_shared<MapProObjInfo>();
    type->LoadBinary(reader);
    if (!objInfos.emplace(type->objGUID, type).second) {
      throw std::runtime_error(Format("the type \"{}\" is listed twice", type->objGUID));
    }
  }
}

void MapPro::ReadTopCells(BinaryReader& reader) {
  // Ten bytes of the file make a tree of 341 cells, so its length alone is no limit. This is a world 32 km across.
  constexpr int kMostTopCells = 1024;
  const int topCount = reader.ReadCount();
  // Checked before the first cell is made. At the limit, trees of that size already come to 1024 *
  // 341 = 349,184 cells.
  if (topCount > kMostTopCells) throw std::runtime_error(Format("{} top-level cells are too many", topCount));
  for (int i = 0; i < topCount; ++i) {
    const int x = reader.Read<int32_t>(), z = reader.Read<int32_t>();
    xzAt(x, z).LoadBinary2(reader, true);
  }
}

void MapPro::Unload() {
  // Cells go before types, because their instance groups hold plain pointers to the types.
  xzArr.clear();
  objInfos.clear();
  loadIfOverPercent = kRampStart;
  log_startUpdate = false;
}

// ---- Streaming

void MapPro::UpdateLoading() {
  if (loggerLevel >= mLogger::Level::Medium && !std::exchange(log_startUpdate, true)) {
    loadIfOverPercent = kRampStart;
    LogInfo("MapPro begin UpdateLoading, xzArr.Count: {} loadIfOverPercent: {}", xzArr.size(), loadIfOverPercent);
  }
  FollowLodBias();
  // Assumed true before the walk; an instance that is still without its object sets it to false.
  allLoadedByPercent = true;
  for (const auto& cell : xzArr) cell->UpdateToLoad(true);
  AdvanceRamp();
  if (allLoadedByPercent && loadIfOverPercent < 1 && !std::exchange(texturesWasRemoved, true)) ReleaseGraphicsAssets();
  TrimPools();
}

void MapPro::TrimPools() {
  if (nTime::Game() - lastTrimMs < kTrimEveryMs) return;
  lastTrimMs = nTime::Game();
  for (const auto& [guid, type] : objInfos) type->TrimPool();
}

void MapPro::FollowLodBias() {
  const float bias = render::Quality().lod_bias;
  // The cells' bounds are worked out again only when the bias differs from the last pass, as this
  // visits every top-level cell.
  if (std::exchange(lastLodBias, bias) == bias) return;
  for (const auto& cell : xzArr) cell->UpAABB();
}

void MapPro::AdvanceRamp() {
  constexpr float kPercentPerPass = 5;
  if (loadIfOverPercent <= 0) return;
  // The ramp stands still while anything waits, and otherwise falls by 5 down to 0: from 12 it
  // goes to 7, 2 and 0. The pass that reaches 0 still hands it over below; later ones return at
  // the top.
  if (allLoadedByPercent) loadIfOverPercent = Max(loadIfOverPercent - kPercentPerPass, 0.f);
  if (const auto distances = DistanceManager::instance()) distances->SetAddToMinDencity(loadIfOverPercent / 100);
}

// A process that never draws has uploaded nothing, so all there is to free is what nothing holds.
void MapPro::ReleaseGraphicsAssets() {
  if (Platform::isEditor() || !NetManagerTools::isCommandLineArgBatchmode()) return;
  NetManagerTools::ignoreLogUnloadAsset = true;
  LogInfo("Textures was remed");
  Settings::UnloadAllUnused(false, true);
  NetManagerTools::ignoreLogUnloadAsset = false;
}

void MapPro::UpdateObjectsDencity() {
  for (const auto& cell : xzArr) cell->ForEachItem([](Items_By_GUID::Item& item) { item.UpdateObjectsDencity(); });
}

void MapPro::ApplyOffset() {
  // Items keep their position in global coordinates and add the current offset anew each time, so
  // repeated moves of the origin do not add up errors.
  for (const auto& cell : xzArr) cell->ForEachItem([](Items_By_GUID::Item& item) { item.SetWorkerPosRotScale(); });
}

}  // namespace kestro
