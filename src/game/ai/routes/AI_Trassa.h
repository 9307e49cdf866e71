#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "game/ai/routes/RouteType.h"

namespace kestro {

class AI_TrassaBlocks;
class CommandBuffer;
class Material;
class Mesh;
class WayPoint;

/// A route of scene way points: a race track, or the ways of a mission's traffic.
class AI_Trassa : public Component {
 public:
  using Type = RouteType;

  /// The route as a ribbon of one quad for each link, on the route's own renderer.
  class GeneratedMesh {
   public:
    Ref<AI_Trassa> use_trassa;
    bool forMiniMap = false;  ///< Flat, whatever the heights of the way points.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> mat;
    int matForwardIndex = 0;

    GeneratedMesh(AI_Trassa& trassa, bool for_mini_map);

    /// Also while the route's renderer is hidden.
    void UpdateMesh();
    void RenderInToMiniMap(CommandBuffer& buffer) const;

   private:
    void CreateFromTrassa();
    void UpLines(WayPoint& start);
    void AddLine(const WayPoint& from, const WayPoint& to);

    std::vector<Vec3> vertices;  ///< Only while building, like the next.
    std::vector<uint32_t> triangles;
  };

  static inline std::vector<Ref<AI_Trassa>> trasses;  ///< The live routes.

  Type type = Type::Race;
  bool HideMeshInGame = true;  ///< A renderer that the object has from the start is switched off.
  Ref<WayPoint> start_id;      ///< Of a race, like the next three.
  Ref<WayPoint> finish_id;
  int lap_count = 1;
  float all_dist = 0;                      ///< From start to finish, or one lap (m).
  std::vector<Ref<WayPoint>> traffic_ids;  ///< The starts of a route that is no race.
  Transient<std::optional<GeneratedMesh>> show_map;
  Transient<std::shared_ptr<AI_TrassaBlocks>> blocks;  ///< Made by `Init`.

  /// Measures the route and builds its blocks.
  void Init();
  bool isSprint() const;
  /// The way points that the route is walked from.
  std::vector<WayPoint*> Starts() const;
  /// Destroys the route with its object.
  void DestroySelf();

  void ShowMeshForMiniMap();
  void RenderInToMiniMap(CommandBuffer& buffer) const;

  void WhenCreated() override;
  void WhenDestroyed() override { std::erase(trasses, this); }
};

}  // namespace kestro
