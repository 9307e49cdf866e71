#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "game/world/map/MapObject.h"

namespace kestro {

class BinaryReader;
class DistanceWorker;
class MapPro;
class MapProObjInfo;
class MapProXZ;

/// The instances of one type in one cell.
class Items_By_GUID {
 public:
  static constexpr int not_inited_dencity = -900;

  /// One instance. Its own worker watches it until it has an object, whose worker then takes over.
  class Item {
   public:
    Vec3 pos, scale;
    Vec3 rot;                        ///< Euler angles (degrees).
    std::vector<uint8_t> dataBytes;  ///< For the object's `MapProData`; may be empty.
    std::vector<Vec3> viewLine;      ///< A strip decal's spline points.
    Items_By_GUID* parent = nullptr;
    std::unique_ptr<MapObject> created;
    std::shared_ptr<DistanceWorker> worker;
    bool isVisible = false;
    bool isEnabled = false;               ///< Its cell is entered.
    int curDencity = not_inited_dencity;  ///< The object density from which it appears (%); -1 for any.
    bool view_by_dencity = true;          ///< The density setting allows it.

    void LoadBinary(BinaryReader& reader, bool keep_data);
    void Enable();
    void Disable();
    void eventVisibleChanged(bool visible);
    /// Tries to give a waiting instance its object.
    void UpdateLoading();
    void UpdateObjectsDencity();
    void SetWorkerPosRotScale();
    void Unload();

   private:
    MapProObjInfo& Type() const { return *parent->objInfo; }
    void InitCurDencity();
    void SetCreated();
    void CreatedMoveToCache();
  };

  std::string objGUID;
  MapProObjInfo* objInfo = nullptr;
  std::vector<Item> items;  ///< Never resized once read: workers and the cell's queue point into it.
  MapProXZ* parentXZ;

  explicit Items_By_GUID(MapProXZ& cell) : parentXZ(&cell) {}
  Items_By_GUID(const Items_By_GUID&) = delete;
  ~Items_By_GUID() { Unload(); }

  /// Throws for corrupt data.
  void LoadBinary(BinaryReader& reader, MapPro& map);
  void SetCamIntersect(bool entered);
  void Unload();
};

}  // namespace kestro
