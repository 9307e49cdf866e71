#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/debug/mLogger.h"

namespace kestro {

class BinaryReader;
class MapProObjInfo;
class MapProXZ;

/// The static city: its object types, and a grid of quadtrees whose cells list the instances. docs/streaming.md has
/// the file format.
class MapPro {
 public:
  static constexpr int binaryVersion = 14;
  static constexpr float maxSize = 1000;  ///< Of a top-level cell (m).
  static constexpr int maxDepth = 4;
  static constexpr std::string_view kMainResource = "Map/MapFile";
  static constexpr float kRampStart = 99;
  /// How often each type gives back the spares that it has not needed since the last time (game ms). It is longer than
  /// a drive across the island and back, on which the spares of the way out serve the way home.
  static constexpr float kTrimEveryMs = 5 * 60'000;

  static inline mLogger::Level loggerLevel = mLogger::Level::Off;
  static inline int curLoadingVersion = binaryVersion;  ///< Separated cells and data records have none of their own.
  static inline bool existsObjFolder = true;            ///< Templates load by path rather than from bundles.
  static inline Vec2 curCamPos;                         ///< On the ground plan.
  static inline float loadIfOverPercent = kRampStart;   ///< Falls to 0 over twenty complete passes.
  static inline bool allLoadedByPercent = false;        ///< The last pass created every instance that it tried.

  std::map<std::string, std::shared_ptr<MapProObjInfo>, std::less<>> objInfos;  ///< The types by identifier.
  std::vector<std::unique_ptr<MapProXZ>> xzArr;                                 ///< The top-level cells.
  int IDs = 0;  ///< The last object identifier handed out.

  MapPro();
  ~MapPro();

  /// The index of the cell of this size that holds a coordinate. Cells are centred on multiples of their size.
  static int FloatToIndex(float f, float size);
  static constexpr float DepthToSize(int depth) { return maxSize / static_cast<float>(1 << depth); }
  /// The file of the map or of a separated cell, in the data folder.
  static std::string FileOf(std::string_view resource) { return std::string(resource) + ".bytes"; }
  /// How far away an instance has to be in memory (m), which decides how small a cell may hold it.
  static float DistanceView(Vec3 scale, std::span<const float, 6> faces);

  /// Reads the main resource. A missing or corrupt one is logged and leaves the map empty.
  void LoadBinary();
  void LoadBinary2(std::span<const uint8_t> file);
  void Unload();

  /// Each adds the cell if it is new.
  MapProXZ& xzAt(Vec3 position);
  MapProXZ& xzAt(int x, int z);
  /// Unless `canReturnNull`, an unknown identifier gets an empty type.
  MapProObjInfo* objInfoByGUID(std::string_view guid, bool canReturnNull);

  /// One streaming pass around `curCamPos`.
  void UpdateLoading();
  /// Applies the object-density setting to every instance again.
  void UpdateObjectsDencity();
  /// Gives every watched instance's worker its pose again.
  void ApplyOffset();

 private:
  void ReadTypes(BinaryReader& reader);
  void ReadTopCells(BinaryReader& reader);
  void FollowLodBias();
  void AdvanceRamp();
  void ReleaseGraphicsAssets();
  /// Every `kTrimEveryMs`, has each type give back what its pool has not needed meanwhile.
  void TrimPools();

  float lastLodBias = 0;  ///< What the cells' streaming squares were computed for.
  float lastTrimMs = 0;   ///< Game ms.
  bool log_startUpdate = false;
  bool texturesWasRemoved = false;
};

}  // namespace kestro
