#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/world/decals/DecalMesh.h"
#include "game/world/map/MapProData.h"

namespace kestro {

class DecalData;
class DistanceWorker;
class Material;

/// A picture laid over the static world: a box that projects down its own y, or a strip along a spline. The map pools
/// decals, so one of them reads many records in its life.
class Decal : public Component, public MapProData {
 public:
  /// The decals to draw: those that are enabled and visible.
  struct Arr {
    /// By rising `order_layer`; within one layer the newest comes first.
    static inline std::vector<Ref<Decal>> m_sDiffuse;

    static void Add(Decal& decal);
    static void Remove(Decal& decal);
    static void ApplyOffset();
  };

  /// The face values of every decal, by `Distance::Side`.
  static constexpr std::array<float, 6> def_dists = {0.7f, 0, 0.3f, 0.5f, 0.5f, 0.5f};

  Ref<DecalData> data;
  float Opacity = 1;
  uint8_t order_layer = 120;  ///< A higher one is drawn over a lower one; see `SetLayer`.
  bool isSpline = false;
  std::vector<Vec3> splinePoints;  ///< Turned with the object, but not scaled.
  DecalMesh mesh;

  // What the mesh was baked with. The game only carries these in the record.
  float maxAngle = 80;          ///< (degrees)
  float pushDistance = 0.009f;  ///< (m)
  uint32_t affectedLayers = 1u << 9 | 1u << 15 | 1u << 31;
  uint8_t opacity_in = 0, opacity_out = 0;  ///< A strip's fade at its two ends.

  Mat4 matrixForRender;
  Transient<std::shared_ptr<Material>> mat_ds, mat_fd;  ///< Its own copies, for the deferred and the forward path.
  int matDeferredPassIndex = -1;
  Transient<Ref<SceneObject>> reder_go;  ///< What draws it on the forward path.
  Transient<bool> inRenderer = false;    ///< It is in `Arr`.

  std::vector<uint8_t> SaveIt() const override;
  /// A bad record throws, and leaves nothing to draw.
  void LoadIt(std::span<const uint8_t> record) override;
  /// A strip's spline points; none for any other record, or for a bad one.
  static std::vector<Vec3> GetViewLinesFromData(std::span<const uint8_t> record);
  /// How far a strip reaches from its origin (m).
  float GetAddDistView() const;

  /// Pins it visible and opaque, wherever the camera is.
  void EnableAlwaysActiveAndVisible();
  void SetLayer(uint8_t layer);
  void SetSpline(bool spline) { isSpline = spline; }
  float stepOffset() const;
  /// Scales the object to its picture, at 100 pixels a metre.
  void InitSizeByTexture();
  /// Call it after moving the object.
  void ApplyOffset() { needupMatrixForRender = true; }

  /// Brings the matrix, the bounds and the forward object's pose up to date.
  const Mat4& GetMatrixToRender();
  /// From a box decal's mesh to the world, and back.
  Mat4 GetMatrixLtoW() const;
  Mat4 GetMatrixWtoL() const { return GetMatrixLtoW().Inverse(); }
  Bounds GetBounds() const;
  void CreateMat(bool needDS);
  void UpMaterialAlpha();

  /// Prepares a deferred draw; null when there is to be none.
  std::shared_ptr<Mesh> GetCanRender_DS(const Frustum& planes);
  /// Prepares a forward draw, asking the renderer for an object if need be.
  void CreateGO(const Frustum& planes);
  void CreateRenderObject();

  void WhenEnabled() override;
  void WhenStarted() override { WhenEnabled(); }
  void WhenDisabled() override;
  void WhenDestroyed() override;

 private:
  void ReadRecord(BinaryReader& reader);
  void CreateWorker();
  void PlaceWorker();
  void UpNeedInRender();
  bool IsWithin(const Frustum& planes);

  Transient<std::shared_ptr<DistanceWorker>> worker;
  Bounds bounds;
  float curDistOpacity = 1;
  bool needupMatrixForRender = true;
  bool nowVisible = true;
  Transient<bool> nowEnabled = false;
  bool alwaysEnableAndVisible = false;
};

}  // namespace kestro
