/*
 * The first flag that is set decides and returns, so with both set the renderer is left alone and
 * the object stays active.
 */
#include "game/core/components/switches/DisableOnStart.h"

#include "engine/canvas/UiGraphic.h"
#include "engine/render/MeshRenderer.h"

namespace kestro {

void DisableOnStart::WhenStarted() {
  if (disable_graphisc) return Object().Get<UiGraphic>()->SetEnabled(false);
  if (disable_only_render) return Object().Get<MeshRenderer>()->SetEnabled(false);
  Object().SetActive(false);
}

}  // namespace kestro
