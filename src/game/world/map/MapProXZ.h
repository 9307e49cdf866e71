#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/containers/ListNotClear.h"
#include "game/world/map/Items_By_GUID.h"

namespace kestro {

namespace assets {
class Request;
}
class MapPro;

/// One square cell of the map's quadtree. Its instances are watched while the camera is within its streaming square.
class MapProXZ {
 public:
  int x, z;    ///< The index among the cells of its size.
  float size;  ///< (m)
  Vec2 center_xz;
  Vec2 mMinimum, mMaximum;  ///< Its own square.
  Vec2 AABB_min, AABB_max;  ///< Its streaming square.
  int depth;
  std::vector<std::unique_ptr<MapProXZ>> childs;  ///< Four, or none at the greatest depth.
  std::vector<std::unique_ptr<Items_By_GUID>> objItems;
  std::optional<std::string> separatedFile;  ///< The resource with its content, unless that is inline.
  bool wasContentLoaded = false;
  bool isCamIntersect = false;                      ///< It is entered, and so is its parent.
  ListNotClear<Items_By_GUID::Item*> needToCreate;  ///< Visible instances that wait for an object.
  std::shared_ptr<assets::Request> loading;

  MapProXZ(MapPro& map, Vec2 setCenter, int setDepth);
  ~MapProXZ();

  MapProXZ* GetChild(int byX, int byZ) const;
  bool Holds(Vec2 point) const;
  /// The smallest cell from here down that streams in early enough for an object; null when no child holds the point.
  MapProXZ* GetDepthForObject(Vec2 point, float view_distance);
  /// Visits the instances that are in memory, here and below.
  void ForEachItem(auto&& visit) {
    for (const auto& group : objItems) {
      for (Items_By_GUID::Item& item : group->items) visit(item);
    }
    for (const auto& child : childs) child->ForEachItem(visit);
  }

  // Both throw for corrupt data.
  void LoadBinary2(BinaryReader& reader, bool canLoadDeffered);
  void LoadBinaryContent2(BinaryReader& reader, bool canLoadDeffered);
  /// Takes the bytes of `separatedFile`, or nothing when it is missing. A bad file is logged and never tried again.
  void LoadSeparated(std::optional<std::span<const uint8_t>> file);

  /// Enters or leaves the cell as the camera requires, and creates what waits here and below.
  void UpdateToLoad(bool parentInterset);
  /// Fits the streaming squares, here and below, to the level-of-detail bias.
  void UpAABB();
  /// Drops the content, here and below. A separated cell can load it again.
  void Unload();

 private:
  void CamIntersectChanged();
  void UpIntersect();
  void CheckOnLoding();
  void RemoveLoading() { loading.reset(); }

  MapPro& map_;
};

}  // namespace kestro
