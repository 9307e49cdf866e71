#include "content/bake/city/MapWriter.h"

#include <algorithm>

#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Format.h"
#include "game/core/hBinaryWriter.h"

namespace kestro::bake {
namespace {

constexpr int kVersion = 14;
constexpr float kTopSize = 1000;
constexpr int kMaxDepth = 4;
constexpr int kSeparateDepth = 2;
constexpr std::string_view kExtension = ".bytes";

int IndexOf(float coordinate, float size) {
  const float cells = coordinate / size + 0.5f;
  return ToInt(cells < 0 ? cells - 1 : cells);
}

/// How far away the instance has to be in memory, which decides how small a cell may hold it.
float ViewDistance(const MapWriter::Type& type, Vec3 scale) {
  constexpr float kDensity = 0.3f;
  const Vec3 areas = Abs({scale.x * scale.z, scale.y * scale.z, scale.x * scale.y});
  float largest = 0;
  for (int face = 0; face < 6; ++face) largest = Max(largest, type.faces[face] * areas[face / 2]);
  return std::sqrt(largest * 1000 / kDensity);
}

}  // namespace

class MapWriter::Encoder {
 public:
  std::map<std::string, Bytes> files;

  void WriteCells(BinaryWriter& out, const std::vector<Cell>& cells) {
    out.Write<int32_t>(static_cast<int>(cells.size()));
    for (const Cell& cell : cells) WriteCell(out, cell);
  }

 private:
  void WriteCell(BinaryWriter& out, const Cell& cell) {
    const int x = IndexOf(cell.centre.x, cell.Size()), z = IndexOf(cell.centre.y, cell.Size());
    out.Write<int32_t>(x);
    out.Write<int32_t>(z);
    out.Write<bool>(cell.depth == kSeparateDepth);
    if (cell.depth != kSeparateDepth) return WriteContent(out, cell);

    const std::string resource = fmt::format("Map/Cell_{}_{}", x, z);
    out.WriteString(resource);
    BinaryWriter separate;
    WriteContent(separate, cell);
    files[resource + std::string(kExtension)] = separate.Data();
  }

  void WriteContent(BinaryWriter& out, const Cell& cell) {
    out.Write<int32_t>(static_cast<int>(cell.groups.size()));
    for (const auto& [id, instances] : cell.groups) {
      out.WriteString(id);
      out.Write<int32_t>(static_cast<int>(instances.size()));
      for (const Instance& instance : instances) {
        for (const Vec3 vector : {instance.position, instance.scale, instance.euler}) hBinaryWriter::Vec3(out, vector);
        out.Write<int32_t>(static_cast<int>(instance.data.size()));
        out.WriteBytes(instance.data);
      }
    }
    WriteCells(out, cell.children);
  }
};

float MapWriter::Cell::Size() const { return kTopSize / static_cast<float>(1 << depth); }

void MapWriter::AddType(std::string id, const Type& type) { types_[std::move(id)] = type; }

void MapWriter::Add(const std::string& id, Instance instance) {
  const auto find_or_add = [](std::vector<Cell>& cells, Vec2 centre, int depth) {
    const auto found = std::ranges::find(cells, centre, &Cell::centre);
    return found != cells.end() ? &*found : &cells.emplace_back(Cell{centre, depth});
  };
  const Vec2 spot = instance.position.XZ();
  const float view_distance = ViewDistance(types_.at(id), instance.scale);
  const Vec2 top{std::round(spot.x / kTopSize), std::round(spot.y / kTopSize)};
  Cell* cell = find_or_add(top_cells_, top * kTopSize, 0);
  while (cell->depth < kMaxDepth && view_distance <= cell->Size() / 2) {
    const Vec2 side{Sign(spot.x - cell->centre.x), Sign(spot.y - cell->centre.y)};
    cell = find_or_add(cell->children, cell->centre + side * (cell->Size() / 4), cell->depth + 1);
  }
  cell->groups[id].push_back(std::move(instance));
}

std::map<std::string, Bytes> MapWriter::Encode() const {
  constexpr int kLastObjectId = 0;  // Only wires take identifiers.
  BinaryWriter out;
  out.Write<int32_t>(kVersion);
  out.Write<int32_t>(kLastObjectId);
  out.Write<int32_t>(static_cast<int>(types_.size()));
  for (const auto& [id, type] : types_) {
    out.WriteString(id);
    out.Write<bool>(type.is_decal);
    out.Write<bool>(type.needed_on_server);
    for (const float face : type.faces) out.Write<float>(face);
  }
  Encoder encoder;
  encoder.WriteCells(out, top_cells_);
  encoder.files["Map/MapFile" + std::string(kExtension)] = out.Data();
  return std::move(encoder.files);
}

}  // namespace kestro::bake
