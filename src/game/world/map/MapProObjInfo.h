#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/core/containers/Cache.h"
#include "game/world/map/Items_By_GUID.h"
#include "game/world/packages/Bundle.h"

namespace kestro {

class DecalData;
class Quality;

/// One object type of the map: its template and its pool of objects. The template is the resource of the
/// `LinkResource` on the holder template "Objects/" + `objGUID`.
class MapProObjInfo : public std::enable_shared_from_this<MapProObjInfo> {
 public:
  using Obj = MapObject;

  std::string objGUID;
  bool isDecal = false;
  bool needLoadOnServer = false;
  std::array<float, 6> dists = {};  ///< The face values, by `Distance::Side`.

  Ref<SceneObject> obj;       ///< The template; on a server, a copy without what only serves the eye.
  Ref<SceneObject> copyFrom;  ///< What instances are copies of.
  Ref<DecalData> decalData;
  Ref<Quality> quality;  ///< The band of object densities from which its instances appear.
  bool isMovable = false;
  bool startLoad = false;
  bool isLoaded = false;               ///< With or without a template.
  Cache<std::unique_ptr<Obj>> cached;  ///< The spares.
  int localCreateCount = 0;
  int fewestSpares = 0;  ///< The fewest spares that the pool has held since it was last trimmed.

  static Ref<MapProData> GetData(const SceneObject& object);

  /// Throws for corrupt data.
  void LoadBinary(BinaryReader& reader);
  /// Whether the template's load has finished; the first call starts it.
  bool isReady();
  bool isFailObj() const { return isLoaded && !obj; }
  void SetLoadedObject(SceneObject* file);

  /// Places a pooled or a new object for the instance, unless the frame's budget is spent.
  void TryGetOne(Items_By_GUID::Item& it, bool isIgnoreTime);
  void ToCach(std::unique_ptr<Obj> created);
  /// Destroys the pooled objects, and says how many they were.
  int RemoveCache();
  /// Destroys all but a few of the spares that have not been needed since the last call. Streaming trades objects
  /// between the cells that it leaves and those that it enters, which keeps a few spares busy; without this, a place
  /// left behind would leave its whole crowd of a kind in the pool for good.
  void TrimPool();

 private:
  void StartLoad();
  void ObjLoadedCallBack(const Bundle& bundle);
  void StripForServer();
  void ShareBrokenVersion();
  template <class... Kinds>
  void DeleteAllByType();
  SceneObject& InitSetParent();
  std::unique_ptr<Obj> TakeFromPool();
  std::unique_ptr<Obj> CreateObj();
  static void InitIt(const Items_By_GUID::Item& it, const Obj& ctr);

  std::shared_ptr<assets::Request> loadAsync;
  Ref<SceneObject> setParent;  ///< The parent of all its objects.
};

}  // namespace kestro
