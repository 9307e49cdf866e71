#include "game/world/packages/LinksToGUID.h"

#include "game/world/packages/DownloadAssetBundle.h"

namespace kestro {

void LinksToGUID::WhenCreated() {
  me = this;
  if (DownloadAssetBundle::me) DownloadAssetBundle::me->initLinks();
  // The upload itself happens when the mesh is first drawn.
  for (const Link& link : links) {
    if (link.file && link.file->Get<ShadowCasterForGround>()) LogInfo("updload mesh for {}", link.file->Name());
  }
}

}  // namespace kestro
