/*
 * Chooses a level by the object's estimated height on screen and hides the renderers of the others
 * through a flag. `LevelFor` only calculates; `Show` applies the result and remembers it, so
 * repeating a level costs nothing. A remembered -1 means that nothing is hidden.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"

namespace kestro {

void LodGroup::SetLevels(std::vector<Level> levels) {
  // Must come before the old levels go, or their hidden renderers would stay hidden.
  ShowAll();
  levels_ = std::move(levels);
  // A size from earlier levels is kept, so fitting to new ones then takes a call to `FitBounds`.
  if (size == 0) FitBounds();
}

void LodGroup::FitBounds() {
  const Mat4 world_to_local = Object().WorldToLocal();
  Bounds box = Bounds::Empty();
  for (const Level& level : levels_) {
    for (const MeshRenderer* renderer : level.renderers) {
      if (!renderer || !renderer->SharedMesh()) continue;
      box.Include(
          renderer->SharedMesh()->LocalBounds().Transformed(world_to_local * renderer->Object().LocalToWorld()));
    }
  }
  if (box.IsEmpty()) return;
  center = box.Center();
  size = Max(box.Size().x, Max(box.Size().y, box.Size().z));
}

int LodGroup::LevelFor(const Camera& camera) const {
  if (size == 0) return 0;
  const Mat4& matrix = Object().LocalToWorld();
  float scale_squared = 0;
  // The longest axis counts, compared in squares so that one root is enough.
  for (int axis = 0; axis < 3; ++axis) scale_squared = Max(scale_squared, matrix.columns[axis].XYZ().LengthSquared());
  const float distance = DistanceBetween(matrix.TransformPoint(center), camera.Object().Position());
  const float half_view =
      camera.orthographic ? camera.orthographic_size : distance * std::tan(camera.field_of_view * kDegToRad / 2);
  const float height = size * std::sqrt(scale_squared) * render::Quality().lod_bias / (2 * half_view);

  // A 2 m object 10 m away at 60 degrees, unscaled and with a bias of 1, has a height of 2 / 11.5,
  // about 0.17. With minimums of 0.5 and 0.1 that gives level 1; a height of 0.05 gives 2, the
  // level count.
  int level = 0;
  while (level < std::ssize(levels_) && height < levels_[level].min_screen_height) ++level;
  return level;
}

void LodGroup::Show(int level) {
  if (level == shown_) return;
  shown_ = level;
  // All are hidden before the chosen ones are shown, so a renderer that several levels share ends
  // up visible.
  for (const Level& other : levels_) SetHidden(other, true);
  if (level < std::ssize(levels_)) SetHidden(levels_[level], false);
}

void LodGroup::WhenDisabled() {
  Rostered::WhenDisabled();
  ShowAll();
}

void LodGroup::SetHidden(const Level& level, bool hidden) {
  for (MeshRenderer* renderer : level.renderers) {
    if (renderer) renderer->hidden_by_lod_ = hidden;
  }
}

void LodGroup::ShowAll() {
  shown_ = -1;
  for (const Level& level : levels_) SetHidden(level, false);
}

}  // namespace kestro
