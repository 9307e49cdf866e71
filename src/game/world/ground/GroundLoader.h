#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/world/ground/GroundItem.h"

namespace kestro {

class CommandBuffer;
class Material;
class Mesh;
class Shader;

/// Keeps the ground tiles around the camera loaded, and shows a low-detail ground beyond them.
class GroundLoader : public Component {
 public:
  /// The minimap's flat copy of the low-detail ground.
  struct Lod {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> mat;
    Ref<SceneObject> tr;
    int matForwardIndex = 0;
  };

  static constexpr float stepSize = 200;  ///< The side of a tile (m).

  static inline Ref<GroundLoader> me;
  static inline bool isAllLoaded = true;     ///< Every tile in range.
  static inline bool underCamLoaded = true;  ///< The tile under the camera.

  // Set by the scene.
  int addDist = 120;  ///< The load radius (m), until the level-of-detail bias changes it.
  bool canLoad = true;
  bool needFullMeshForEditor = false;  ///< Loads all the ground, as a server does.
  Ref<SceneObject> lodFrom;            ///< The low-detail ground. Its material's "_clamp" gets the tiles' rectangle.
  std::shared_ptr<const Shader> shaderForMiniMap;
  std::shared_ptr<Mesh> miniMapMesh;  ///< Flat; its texture coordinates are computed.

  Transient<std::map<std::pair<int, int>, GroundItem>> items;  ///< By column and row.
  Ref<SceneObject> lod;
  std::shared_ptr<Material> lodMaterial;
  Lod slod;
  int skipUpCount = 0;  ///< Frames until the next step.
  bool wasCenterLoaded = false;
  bool fullMeshLoaded = false;

  /// The column or row of the tile that holds a coordinate.
  static int PosToInt(float position);
  /// Whether the tile under a point is in the scene. Beyond the tiles around the camera there is no ground to stand
  /// on, and whatever is left there falls through. Without a loader nothing is missing.
  static bool IsShownAt(Vec3 point);
  /// Steps at once, so that the flags speak of the camera's new place.
  static void CamWasMovedFar();
  /// For tools: blocks until the ground in range is there, for at most four seconds.
  static void LoadAllForPoint(float x, float y, float z);
  static void ClearGlobal();

  void Update();
  /// Records the drawing of the minimap's ground.
  void DrawLod(CommandBuffer& buffer) const;
  /// Destroys every tile and starts afresh.
  void Clear();
  void ApplyOffset();

  void WhenCreated() override;
  void WhenStarted() override { CreateLod(); }
  void FrameStep() override { Update(); }

 private:
  /// Columns and rows, both ends included.
  struct Range {
    int lX, lX2, lZ, lZ2;

    bool operator==(const Range&) const = default;
  };

  float UpAddDist();
  GroundItem& ItemAt(int column, int row);
  /// Whether the tile is there already; otherwise its load is pushed on, and the next step is due at once.
  bool Require(GroundItem& tile, bool force);
  bool RequireAll(const Range& range, bool force);
  void ShowOnly(const Range& range);
  void CreateLod();
  void CreateMiniMap(const Mesh& lod_mesh);
  void CheckLodMat(const Range& range);
  /// The tiles' rectangle in the world, less the low-detail ground's overlap: x from, x to, z from, z to.
  Vec4 LodHole() const;
  void UpLodMaterial() const;
  /// Leaves out of the low-detail ground the triangles that lie wholly inside its hole, so that the device is not
  /// made to fill pixels under the tiles only for the shader to throw them away.
  void LeaveOutLodUnderTiles();

  float lastLodBias = 1;
  std::optional<Range> covered_;        ///< What `lodMaterial` was last told.
  std::shared_ptr<Mesh> lodMesh_;       ///< The low-detail ground's own copy, whose triangles change with the hole.
  std::vector<uint32_t> lodTriangles_;  ///< All of them.
};

}  // namespace kestro
