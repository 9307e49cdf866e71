#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Ref.h"

namespace kestro {

class DistanceWorker;
class Material;
class Mesh;
class MeshRenderer;
class Shader;

/// The impostor of one object: decides when a picture stands in for it, and when that picture has to be taken again.
/// Its worker owns it, and it belongs to the distance job like its worker.
class ImposterJob {
 public:
  /// One draw of the picture.
  struct RenderItem {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> mesh;
    int index;  ///< Of the sub-mesh.
    std::shared_ptr<Material> mat;
    int matPass;
    std::shared_ptr<const Shader> shader;  ///< For which the pass was chosen.
  };

  static constexpr int maxTextureSize = 256;      ///< What is this large on the screen is drawn itself (pixels).
  static constexpr float angleTolerance = 2.5f;   ///< How far the camera may circle before a new picture (degrees).
  static constexpr float distanceTolerance = 15;  ///< How far it may come or go (% of its distance).

  Bounds bound;         ///< Of the renderers, in the world.
  float boundSize = 0;  ///< Its diagonal (m).
  std::vector<RenderItem> renderItems;

  // The picture that is wanted.
  int texSizeW = 0, texSizeH = 0;  ///< Whole cells (texels).
  Mat4 matV, matP;
  Vec2 result_scale_viewport;  ///< The frame, as shares of `boundSize`.

  // Its place in the atlas.
  bool pasted = false;
  int pasted_sliceIdx = 0;
  int pasted_x = 0, pasted_y = 0, pasted_size_w = 0, pasted_size_h = 0;  ///< (cells)
  float tx = 0, ty = 0, tw = 0, th = 0;                                  ///< The same as shares of a slice.

  // Its quad.
  int meshIndex = -1;           ///< The slot, or -1.
  int nowUseImposterMesh = -1;  ///< 1 while it replaces the object, 0 while not, -1 before the first decision.
  float distToCamSort = 0;
  float worker_opacity = 0;
  Color random_color;  ///< Tells impostors apart in a debugging shader.

  ImposterJob(DistanceWorker& owner, const std::vector<Ref<MeshRenderer>>& object_renderers);
  ImposterJob(const ImposterJob&) = delete;
  ~ImposterJob();

  /// Main thread only.
  void UpBounds();
  void ChangeVisible(bool visible);
  /// For each evaluation of a visible object.
  void UpdateImposter(float opacity);
  void NowUseImposterMesh(bool use);
  /// Gives up its cells and its quad.
  void DropPicture();
  /// The light has changed: the picture is taken again, whatever the budget.
  void OutdatePicture() { lastDistToCam = 0; }

  /// Ends the distance job: chooses the pictures of the next hand-over.
  static void UpdateListForRender_WorkTr();
  static std::vector<ImposterJob*>& GetListForRender_MainTr() { return needRender; }
  void RenderIt_MainTh();

 private:
  /// A request for a picture.
  struct NeedUp {
    ImposterJob* job;
    float ange;  ///< How far the camera has circled since the last one (degrees).
  };

  bool HasQuad() const { return meshIndex >= 0; }
  bool HasPicture() const { return HasQuad() && lastDistToCam > 0; }
  bool IsInView() const;
  bool IsInRange(float distance);
  /// Frames the object; false when it has no extent from here.
  bool UpMinMax();
  void RequestPicture(float angle);
  void CancelRequest();
  void RenderPrepare(int& count);

  static inline std::vector<NeedUp> needSortForUpdate;
  static inline std::vector<ImposterJob*> needRender;

  DistanceWorker& worker;
  std::vector<Ref<MeshRenderer>> renderers;
  std::array<Vec3, 8> bound_corners;
  float pixelSize = 0;      ///< Of the diagonal, on the screen.
  Vec3 lastCameraVector;    ///< From the camera to the centre, for the last picture.
  float lastDistToCam = 0;  ///< Its length; 0 while there is no picture to keep.
  bool requested_ = false;  ///< It is in `needSortForUpdate`.
  bool prepared_ = false;   ///< It is in `needRender`.
};

}  // namespace kestro
