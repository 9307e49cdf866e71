#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/ai/routes/RouteType.h"

namespace kestro {

class AI_TrassaBlocks;
class BinaryReader;
class BinaryWriter;

/// Reads the city's routes for one kind of traffic, and hands them to the `TrafficSpawner` on the same object.
///
/// The file holds a version, the counted way points and the counted indices of the start points. Only what can be
/// reached from a start point becomes a route.
class WayPointsBinary : public Component {
 public:
  /// One way point of the file.
  struct Item {
    Vec3 pos;
    Vec3 dir;                         ///< Level, and to the right of the direction of travel.
    float rad = 0;                    ///< Half the route's width here (m).
    std::vector<int32_t> connect_to;  ///< The indices of the successors.
    float dist = 0;                   ///< From the nearest start (m); not stored.

    Vec3 GetPosW() const { return pos; }
    // The edges, `offset` metres inwards.
    Vec3 GetLeft(float offset) const { return pos - dir * (rad - offset); }
    Vec3 GetRight(float offset) const { return pos + dir * (rad - offset); }
    /// Labels everything ahead with its distance, this point being at `cur_dist`.
    void CalcDist(float cur_dist, std::span<Item> items);

    void Serialize(BinaryWriter& writer) const;
    /// Throws for a record that is cut short, or whose position is not finite.
    void DeSerialize(BinaryReader& reader);
  };

  /// What a file holds.
  struct Contents {
    std::vector<Item> items;
    std::vector<int32_t> traffic_ids;  ///< The start points.

    /// Throws for another version and for a corrupt file.
    static Contents Load(std::span<const uint8_t> bytes);
    std::vector<uint8_t> Save() const;
  };

  std::string bin;  ///< The file's path in the data folder.
  RouteType type = RouteType::Traffic;
  std::shared_ptr<const AI_TrassaBlocks> blocks;

  /// Null for an index that names no way point.
  static Item* At(std::span<Item> items, int32_t index) {
    return static_cast<size_t>(index) < items.size() ? &items[index] : nullptr;
  }
  static std::shared_ptr<AI_TrassaBlocks> BuildBlocks(Contents contents, RouteType type);

  void WhenCreated() override;
};

}  // namespace kestro
