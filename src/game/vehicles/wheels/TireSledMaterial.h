#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace kestro {

class CarWheel;
class Material;
class MeshRenderer;
class SceneObject;

/// The marks that one wheel leaves in one material: a ring of quads, of which the newest stretches with the wheel.
/// The red of a vertex is the mark's strength.
///
/// All wheels share one budget of rings, for a pool of cars would otherwise keep a ring for every wheel and every
/// surface that it has ever slid on. A ring beyond the budget takes the place of the one that was drawn on longest
/// ago, whichever wheel that was.
class TireSledMaterial {
 public:
  /// The rings under `Created::Sleds`, which holds them in the order in which they were last drawn on.
  static constexpr int kMostRings = 64;

  explicit TireSledMaterial(std::shared_ptr<Material> material);

  /// Draws on while `wanted` is this material, and ends the mark when it is not. Does nothing once the ring is lost.
  void Update(const CarWheel& wheel, const Material* wanted);
  /// Its ring has been given to a newer mark, or has gone with the scene.
  bool IsLost() const { return !go; }

  std::shared_ptr<Material> fromMat;
  Ref<SceneObject> go;
  Ref<MeshRenderer> renderer;  ///< Disabled; it alone owns the ring's mesh, which is in world space.
  bool wasStarted = false;     ///< A mark is being drawn.

 private:
  bool HasTurned(Vec3 point) const;
  void NextQuad(const CarWheel& wheel, bool goes_on);
  void AddQuad(const CarWheel& wheel);
  void StretchQuad(const CarWheel& wheel);

  Vec3 last_point;           ///< Where the newest quad began.
  Vec3 last_up_contact_pos;  ///< Where it ends.
  Vec3 last_dir;
  int curIndex = 0;  ///< Its first vertex.
};

}  // namespace kestro
