#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace kestro {

class CarWheel;
class Material;
class Mesh;
class SceneObject;

/// The marks that one wheel leaves in one material: a ring of quads, of which the newest stretches with the wheel.
/// The red of a vertex is the mark's strength.
class TireSledMaterial {
 public:
  explicit TireSledMaterial(std::shared_ptr<Material> material);

  /// Draws on while `wanted` is this material, and ends the mark when it is not.
  void Update(const CarWheel& wheel, const Material* wanted);

  std::shared_ptr<Material> fromMat;
  std::shared_ptr<Mesh> mesh;  ///< In world space.
  Ref<SceneObject> go;
  bool wasStarted = false;  ///< A mark is being drawn.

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
