#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/scene/Ref.h"
#include "game/core/math/AABB.h"

namespace kestro {

class CarDamage;
class Mesh;
class MeshRenderer;
class SceneObject;

/// Dents and marks a car's meshes. Their vertices are sorted into a grid of boxes, and a hit queues the boxes around
/// it, which are worked off under a budget that all cars share.
///
/// The vertex colours tell the shader what happened: red is scraped, green scorched, blue shot, and alpha dented.
class CarDamageMeshs {
 public:
  enum class CarDamageType { cdt_Roket, cdt_Mine, cdt_Bullet, cdt_Collision };

  /// Vertices that may still be worked in this frame.
  static inline int limit_up_vertexes = 0;
  static void ResetDamageLimit();

  /// Builds the grid over the car's body collider, which must be a mesh.
  void Init(CarDamage& set);
  /// Takes on the mesh that `renderer` draws; the renderer's object's parent must be placed like the car. The renderer
  /// goes on drawing the shared mesh until the first dent reaches it, and gets its own copy then.
  void Add(MeshRenderer& renderer, const SceneObject& meshTransform);
  void NoDifformForEntity(const Mesh& mesh);
  void RemoveNotUsedBoxes();
  /// Queues a hit, given in the car's frame with its inward normal. Returns the point that the dent is pushed away
  /// from, or zero when it refuses: within a second of the last hit, or when nobody would see it.
  Vec3 Diformation(Vec3 position, float strength, Vec3 normal, CarDamageType kind);
  bool CheckByViewAndQuality() const;
  void FrameStep();
  /// The owner has frame steps only while there is work.
  void CheckOnNeedUpdate();
  void Fix();
  /// What the working copies of the dented meshes hold (bytes): nothing while the car is whole.
  size_t WorkingBytes() const;
  void DestroySelf();

 private:
  /// In the car's frame.
  struct Hit {
    Vec3 local_pos;
    Vec3 point_to_dir;  ///< A metre outside it.
    float val = 0;
    CarDamageType type = CarDamageType::cdt_Collision;
  };

  /// One dentable mesh. Most cars are never hit, so the working copy is made at the first dent.
  struct MeshData {
    std::shared_ptr<const Mesh> shaderMesh;  ///< The undamaged original.
    std::shared_ptr<Mesh> pristine;          ///< What the renderer draws while the mesh is whole.
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> mesh;  ///< The renderer's own copy, from the first dent until a repair.
    std::vector<Vec3> vertexes;
    std::vector<Color8> colors;
    bool isNeedSubmit = false;

    /// Makes the working copy if there is none; false when the renderer has gone.
    bool Own();
    /// Back to the shared mesh, dropping the copy.
    void Release();
    void Up();
  };

  /// The vertices of one mesh in one box.
  struct BoxMeshVertexes {
    MeshData* meshData;
    Quat rotInv;  ///< With `initPos`, from the car's frame to the mesh's.
    Vec3 initPos;
    std::vector<int> verts;
    size_t curIndex = 0;  ///< Where to go on after the budget ran out.

    /// Returns whether it finished.
    bool Deform(const Hit& hit);
  };

  struct DamageBox {
    AABB aabb;
    std::vector<std::shared_ptr<BoxMeshVertexes>> meshs;

    void Add(MeshData& meshData, int vertexIndex, Vec3 pos, Quat rot);
  };

  /// Boxes to each side of the middle one.
  static constexpr int x_count = 1, z_count = 2;

  DamageBox& BoxAt(int xi, int zi) { return boxesF[xi + x_count][zi + z_count]; }
  void SortVertices(MeshData& meshData, const SceneObject& meshTransform);
  /// The mesh to draw while undamaged.
  static std::shared_ptr<Mesh> PristineOf(const std::shared_ptr<Mesh>& mesh);

  Ref<CarDamage> car_damage;
  Vec3 box_size = Vec3::kOne * 0.7f;
  std::array<std::array<DamageBox, 2 * z_count + 1>, 2 * x_count + 1> boxesF;
  std::vector<DamageBox*> boxes;  ///< Those that hits are tested against.
  std::vector<std::unique_ptr<MeshData>> meshDatas;
  std::deque<std::shared_ptr<BoxMeshVertexes>> needUpdate;
  Hit hit_;
  float lastTimeDiformation = 0;  ///< Game ms.
};

}  // namespace kestro
