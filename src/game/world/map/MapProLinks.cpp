/*
 * Gives each linked template to the map type with the same identifier, which then counts as
 * loaded, so its isReady starts no request.
 */
#include "game/world/map/MapProLinks.h"

#include "game/world/map/MapProLoader.h"
#include "game/world/map/MapProObjInfo.h"

namespace kestro {

void MapProLinks::WhenCreated() {
  me = this;
  LogInfo("MapProLinks loaded, files: {}", links.size());
  if (!MapProLoader::me) return;
  // At the Full level the first 20 unmatched links are logged; below it, none.
  int warnings_left = MapPro::loggerLevel >= mLogger::Level::Full ? 20 : 0;
  for (const Link& link : links) {
    if (MapProObjInfo* type = MapProLoader::me->mapPro->objInfoByGUID(link.GUID, true)) {
      type->SetLoadedObject(link.file);
    } else if (warnings_left-- > 0) {
      LogWarning("MapProLinks fail to find obj by guid in MapPro.ObjInfos, file: {}",
                 link.file ? link.file->Name() : link.name);
    }
  }
}

}  // namespace kestro
