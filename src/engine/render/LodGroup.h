#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Roster.h"

namespace kestro {

class MeshRenderer;

/// Shows one of several sets of renderers, by how tall the object is on screen.
class LodGroup : public Rostered<LodGroup> {
 public:
  struct Level {
    float min_screen_height = 0;  ///< As a share of the screen's height, after the quality's detail bias.
    std::vector<Ref<MeshRenderer>> renderers;
  };

  const std::vector<Level>& Levels() const { return levels_; }
  /// Finest first; below the last one nothing is shown. A size that is still 0 is fitted to the renderers.
  void SetLevels(std::vector<Level> levels);
  /// Takes `center` and `size` from the meshes.
  void FitBounds();
  /// The level for a camera; the level count when it shows nothing.
  int LevelFor(const Camera& camera) const;
  /// Hides the renderers that are not of this level. Cameras call it before they draw.
  void Show(int level);

  Vec3 center;     ///< In the object's space.
  float size = 0;  ///< The object's largest extent (m), before scaling.

  void WhenDisabled() override;

 private:
  void SetHidden(const Level& level, bool hidden);
  void ShowAll();

  std::vector<Level> levels_;
  Transient<int> shown_ = -1;
};

}  // namespace kestro
