#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace kestro {

class ImposterJob;
class Material;
class Mesh;
class Shader;

/// Draws every impostor in one mesh: a quad each, turned to the camera, the farthest first.
class ImposterMesh : public Component {
 public:
  std::shared_ptr<const Shader> shaderForMesh;  ///< Used when there is no `material`.
  std::shared_ptr<Material> material;
  Transient<std::shared_ptr<Mesh>> mesh;  ///< As last uploaded.
  Transient<Ref<SceneObject>> renderGO;
  Transient<std::vector<ImposterJob*>> arr;  ///< By slot, without gaps. Slot k has the vertices from 4 k on.

  /// A plain pointer, because the distance job follows it.
  static ImposterMesh* instance() { return instance_; }
  int addedCount() const { return static_cast<int>(arr.size()); }
  /// Takes every impostor's picture away.
  void Init();

  /// Writes the job's quad, into a new slot if it has none.
  void UpVertex(ImposterJob& job);
  /// The last quad moves into the freed slot.
  void RemoveFast(ImposterJob& job);
  /// Quads have come or gone since the last sort.
  bool IsOrderStale() const { return order_stale_; }
  void Sort_WorkTr();

  // Main thread only.
  void ApplyMesh();
  void ClearMesh();

  void WhenCreated() override;
  void WhenDestroyed() override;

 private:
  void Add(ImposterJob& job);
  void FitArrays();
  void CreateGO();

  static inline ImposterMesh* instance_ = nullptr;

  std::vector<Vec3> vb;
  std::vector<Vec2> uv;
  std::vector<Color> colors;  ///< Blue is the slice, alpha the opacity.
  std::vector<uint32_t> last_temp_ib;
  Transient<std::vector<ImposterJob*>> sorted_by_dist_2_cam;
  bool dirty = false;
  bool order_stale_ = false;
};

}  // namespace kestro
