/*
 * Loads a way-point file when the component is created, turns it into a block graph and shares
 * that with the `TrafficSpawner`. `Contents::Load` parses the bytes and `BuildBlocks` consumes the
 * result, so the way points last only as long as the building. Links stay indices that `At`
 * resolves. `Save` and `Load` must keep the same field order.
 */
#include "game/ai/routes/WayPointsBinary.h"

#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/ai/TrafficSpawner.h"
#include "game/ai/routes/AI_TrassaBlocks.h"
#include "game/ai/routes/RouteDistances.h"
#include "game/core/saving/hBinaryWriter.h"

namespace kestro {

namespace {

constexpr int32_t kVersion = 1;
// A way point without successors: two vectors, the radius and the link count, 12 + 12 + 4 + 4
// bytes.
constexpr size_t kShortestRecord = 32;

std::vector<int32_t> ReadIndices(BinaryReader& reader) {
  // The values are not checked against the way points here; `At` does that at each use.
  std::vector<int32_t> indices(reader.ReadCount(sizeof(int32_t)));
  for (int32_t& index : indices) index = hBinaryWriter::Int(reader);
  return indices;
}

void WriteIndices(BinaryWriter& writer, const std::vector<int32_t>& indices) {
  hBinaryWriter::Int(writer, static_cast<int32_t>(indices.size()));
  for (const int32_t index : indices) hBinaryWriter::Int(writer, index);
}

}  // namespace

void WayPointsBinary::Item::Serialize(BinaryWriter& writer) const {
  hBinaryWriter::Vec3(writer, pos);
  hBinaryWriter::Vec3(writer, dir);
  hBinaryWriter::Float(writer, rad);
  WriteIndices(writer, connect_to);
}

void WayPointsBinary::Item::DeSerialize(BinaryReader& reader) {
  constexpr float kFarthest = 100'000;  // Beyond this, a float cannot step along a block any more.
  pos = hBinaryWriter::Vec3(reader);
  dir = hBinaryWriter::Vec3(reader);
  rad = hBinaryWriter::Float(reader);
  connect_to = ReadIndices(reader);
  // Negated so that a NaN, for which the comparison is false, throws as well.
  if (!(pos.Length() < kFarthest)) throw std::runtime_error("A way point lies outside the world");
}

void WayPointsBinary::Item::CalcDist(float cur_dist, std::span<Item> items) {
  // A list rather than a view over the indices: Clang 14 cannot build the standard library's views, and the fuzzing
  // build needs Clang.
  std::vector<Item*> successors;
  // One list is refilled for each point. That works because `LabelDistances` finishes with a
  // point's successors before it asks for the next ones.
  LabelDistances(*this, cur_dist, [items, &successors](const Item& point) -> const std::vector<Item*>& {
    successors.clear();
    for (const int32_t index : point.connect_to) successors.push_back(At(items, index));
    return successors;
  });
}

WayPointsBinary::Contents WayPointsBinary::Contents::Load(std::span<const uint8_t> bytes) {
  BinaryReader reader(bytes);
  if (const int32_t version = hBinaryWriter::Int(reader); version != kVersion) {
    throw std::runtime_error(Format("Loading WayPoints binary, version != 1, ver: {}", version));
  }
  Contents contents;
  contents.items.resize(reader.ReadCount(kShortestRecord));
  for (Item& item : contents.items) item.DeSerialize(reader);
  contents.traffic_ids = ReadIndices(reader);
  return contents;
}

std::vector<uint8_t> WayPointsBinary::Contents::Save() const {
  BinaryWriter writer;
  hBinaryWriter::Int(writer, kVersion);
  hBinaryWriter::Int(writer, static_cast<int32_t>(items.size()));
  for (const Item& item : items) item.Serialize(writer);
  WriteIndices(writer, traffic_ids);
  return writer.Data();
}

std::shared_ptr<AI_TrassaBlocks> WayPointsBinary::BuildBlocks(Contents contents, RouteType type) {
  auto graph = std::make_shared<AI_TrassaBlocks>();
  // Race routes get the pedestrian inset of 0.5 m here; only traffic gets 1 m.
  graph->use_offset_for_bloks = CorridorInset(type == RouteType::Traffic ? type : RouteType::Pedestrian);
  // All starts are labelled before any block is built, so the labels are final by then: a point
  // 300 m from one start and 80 m from another has 80.
  for (const int32_t index : contents.traffic_ids) {
    if (Item* start = At(contents.items, index)) start->CalcDist(0, contents.items);
  }
  for (const int32_t index : contents.traffic_ids) graph->Build(At(contents.items, index), nullptr, contents.items);
  // The map's keys are addresses within `contents`, which is destroyed on return.
  graph->ForgetWayPoints();
  return graph;
}

void WayPointsBinary::WhenCreated() {
  const std::optional<Bytes> bytes = files::ReadData(bin);
  if (!bytes) return LogError("The way-point file {} is missing", bin);
  // `blocks` is assigned only after loading and building have both succeeded, so the spawner gets
  // a finished graph or none from here.
  if (!Guarded(bin, [&] { blocks = BuildBlocks(Contents::Load(*bytes), type); })) return;
  Object().Get<TrafficSpawner>()->blocks = blocks;
}

}  // namespace kestro
