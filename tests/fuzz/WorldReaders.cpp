// The fuzz target for what the world reads: the first byte picks the reader, and the rest is its file.

#include "WorldReaders.h"

#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "game/ai/routes/WayPointsBinary.h"
#include "game/world/decals/Decal.h"
#include "game/world/map/MapPro.h"
#include "game/world/map/MapProXZ.h"
#include "game/world/packages/DownloadAssetBundle.h"

namespace kestro {
namespace {

void ReadDependencyList(std::span<const uint8_t> file) {
  SceneObject& object = SceneObject::Create("Bundles");
  object.SetActive(false);
  object.Add<DownloadAssetBundle>().depsFile = AsText(file);
  object.SetActive(true);
  scene::DestroyEverything();
}

/// The record has no version of its own, so its first byte also stands for the map's.
void ReadDecal(std::span<const uint8_t> record) {
  if (!record.empty()) MapPro::curLoadingVersion -= record[0] % MapPro::binaryVersion;
  Decal::GetViewLinesFromData(record);
  Decal decal;
  Guarded("Fail to load binary data", [&] { decal.LoadIt(record); });
  decal.mesh.Clear();
}

void ReadWayPoints(std::span<const uint8_t> file) {
  Guarded("Way points",
          [&] { WayPointsBinary::BuildBlocks(WayPointsBinary::Contents::Load(file), RouteType::Traffic); });
}

void Read(WorldReader reader, std::span<const uint8_t> file) {
  MapPro map;
  MapPro::curLoadingVersion = MapPro::binaryVersion;
  switch (reader) {
    case WorldReader::kMap:
      return map.LoadBinary2(file);
    case WorldReader::kCell:
      return MapProXZ(map, {125, 125}, 2).LoadSeparated(file);
    case WorldReader::kDecal:
      return ReadDecal(file);
    case WorldReader::kWayPoints:
      return ReadWayPoints(file);
    default:
      return ReadDependencyList(file);
  }
}

}  // namespace
}  // namespace kestro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestro;
  static const LogListener silence([](LogLevel, std::string_view) {});
  if (size > 0) Read(static_cast<WorldReader>(data[0] % static_cast<int>(WorldReader::kCount)), {data + 1, size - 1});
  return 0;
}
