/*
 * Shows one cell of a texture grid at a time, chosen from the elapsed share of `duration`.
 */
#include "game/core/pools/FlipBook.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

namespace kestro {

void FlipBook::Restart() {
  playing_ = true;
  elapsed_ = 0;
  Show();
}

void FlipBook::FrameStep() {
  if (!playing_) return;
  elapsed_ += timing::FrameTime();
  // Settled before `Show`, which then hides the renderer once the time is up.
  playing_ = elapsed_ < duration;
  Show();
}

void FlipBook::Show() {
  static const PropertyId kTexture = "_Main";
  MeshRenderer& renderer = *Object().Get<MeshRenderer>();
  renderer.SetEnabled(playing_);
  if (!playing_) return;
  const int frame = ToInt(elapsed_ / duration * columns * rows);
  const Vec2 size{1.f / columns, 1.f / rows};
  // In a 4 by 4 grid frame 5 gets offset (0.25, 0.5): rows count from the top, offsets from the
  // bottom.
  renderer.OwnMaterial()->SetTextureTiling(kTexture, size,
                                           {frame % columns * size.x, 1 - (frame / columns + 1) * size.y});
}

}  // namespace kestro
