/*
 * Files instances into a quadtree and writes it out as bytes by path. A type has to be added
 * before its instances, since its faces decide how far each is seen and so how deep it sinks in
 * the tree. Encoding walks the tree from the top: a cell's header comes first, then its instances
 * grouped by type, then its children. At one depth the walk turns to a fresh buffer, so that
 * branch lands in another file and the main one keeps only its name.
 */
#include "content/bake/city/MapWriter.h"

#include <algorithm>

#include "engine/platform/BinaryWriter.h"
#include "engine/platform/Format.h"
#include "game/core/saving/hBinaryWriter.h"
#include "game/world/map/MapPro.h"

namespace kestro::bake {
namespace {

constexpr int kSeparateDepth = 2;

}  // namespace

class MapWriter::Encoder {
 public:
  std::map<std::string, Bytes> files;

  void WriteCells(BinaryWriter& out, const std::vector<Cell>& cells) {
    out.Write<int32_t>(static_cast<int>(cells.size()));
    for (const Cell& cell : cells) WriteCell(out, cell);
  }

 private:
  // The flag tells a reader what follows: a resource name, or the content itself. Cells below a
  // separate one come through here too, and are written inline into its file.
  void WriteCell(BinaryWriter& out, const Cell& cell) {
    const int x = MapPro::FloatToIndex(cell.centre.x, cell.Size()),
              z = MapPro::FloatToIndex(cell.centre.y, cell.Size());
    out.Write<int32_t>(x);
    out.Write<int32_t>(z);
    out.Write<bool>(cell.depth == kSeparateDepth);
    if (cell.depth != kSeparateDepth) return WriteContent(out, cell);

    const std::string resource = Format("Map/Cell_{}_{}", x, z);
    out.WriteString(resource);
    BinaryWriter separate;
    WriteContent(separate, cell);
    files[MapPro::FileOf(resource)] = separate.Data();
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

float MapWriter::Cell::Size() const { return MapPro::DepthToSize(depth); }

void MapWriter::AddType(std::string id, const Type& type) { types_[std::move(id)] = type; }

void MapWriter::Add(const std::string& id, Instance instance) {
  const auto find_or_add = [](std::vector<Cell>& cells, Vec2 centre, int depth) {
    const auto found = std::ranges::find(cells, centre, &Cell::centre);
    return found != cells.end() ? &*found : &cells.emplace_back(Cell{centre, depth});
  };
  const Vec2 spot = instance.position.XZ();
  // An unknown type throws here, before any cell is made, so a failed call leaves the tree as it
  // was.
  const float view_distance = MapPro::DistanceView(instance.scale, types_.at(id).faces);
  const Vec2 top{std::round(spot.x / MapPro::maxSize), std::round(spot.y / MapPro::maxSize)};
  Cell* cell = find_or_add(top_cells_, top * MapPro::maxSize, 0);
  // An instance sinks while it is seen from no farther than half the cell's side: in a 400 m cell
  // one seen from 150 m goes down, one seen from 250 m stays.
  while (cell->depth < MapPro::maxDepth && view_distance <= cell->Size() / 2) {
    const Vec2 side{Sign(spot.x - cell->centre.x), Sign(spot.y - cell->centre.y)};
    cell = find_or_add(cell->children, cell->centre + side * (cell->Size() / 4), cell->depth + 1);
  }
  cell->groups[id].push_back(std::move(instance));
}

std::map<std::string, Bytes> MapWriter::Encode() const {
  constexpr int kLastObjectId = 0;  // Only wires take identifiers.
  BinaryWriter out;
  out.Write<int32_t>(MapPro::binaryVersion);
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
  // Stored last, because the bytes are complete only after the walk.
  encoder.files[MapPro::FileOf(MapPro::kMainResource)] = out.Data();
  return std::move(encoder.files);
}

}  // namespace kestro::bake
