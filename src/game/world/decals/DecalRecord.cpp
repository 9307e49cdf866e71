// How a decal is stored in the map.
#include "game/core/help/nHelpLists.h"
#include "game/core/saving/hBinaryWriter.h"
#include "game/world/decals/Decal.h"
#include "game/world/map/MapPro.h"

namespace kestro {
namespace {

constexpr int kLastVersionWithSecondSpline = 11;

/// A record up to its mesh.
struct Head {
  float max_angle = 0, push_distance = 0;
  uint32_t layers = 0;
  float opacity = 0;
  bool spline = false;
  uint8_t order = 0, opacity_in = 0, opacity_out = 0;
  std::vector<Vec3> points;
};

// A second count equal to the first is taken to mean that no more points follow: after 8 points, a
// count of 8 skips nothing, and a count of 3 skips three points.
void SkipSecondSpline(BinaryReader& reader, int point_count) {
  const int count = hBinaryWriter::Int(reader);
  if (count != point_count) reader.ReadBytes(static_cast<uint32_t>(count) * sizeof(Vec3));
}

Head ReadHead(BinaryReader& reader) {
  // Initialisers in braces run in the order they are written, which here is the order of the
  // stored fields, so they must not be rearranged.
  Head head{.max_angle = hBinaryWriter::Float(reader),
            .push_distance = hBinaryWriter::Float(reader),
            .layers = reader.Read<uint32_t>(),
            .opacity = hBinaryWriter::Float01_byte(reader),
            .spline = hBinaryWriter::Bool(reader),
            .order = hBinaryWriter::Byte(reader)};
  if (!head.spline) return head;
  head.opacity_in = hBinaryWriter::Byte(reader);
  head.opacity_out = hBinaryWriter::Byte(reader);
  head.points.resize(reader.ReadCount(sizeof(Vec3)));
  for (Vec3& point : head.points) hBinaryWriter::Vec3(reader, point);
  if (MapPro::curLoadingVersion <= kLastVersionWithSecondSpline) SkipSecondSpline(reader, nHelp::Size(head.points));
  return head;
}

}  // namespace

// The fields must go out in the order in which `ReadHead` takes them. No second spline is written,
// so a strip's record has to be read back under a map version above 11.
std::vector<uint8_t> Decal::SaveIt() const {
  BinaryWriter writer;
  hBinaryWriter::Float(writer, maxAngle);
  hBinaryWriter::Float(writer, pushDistance);
  writer.Write<uint32_t>(affectedLayers);
  hBinaryWriter::Float01_byte(writer, Opacity);
  hBinaryWriter::Bool(writer, isSpline);
  hBinaryWriter::Byte(writer, order_layer);
  if (isSpline) {
    hBinaryWriter::Byte(writer, opacity_in);
    hBinaryWriter::Byte(writer, opacity_out);
    hBinaryWriter::Int(writer, nHelp::Size(splinePoints));
    for (const Vec3 point : splinePoints) hBinaryWriter::Vec3(writer, point);
  }
  mesh.SaveIt(writer);
  return writer.Data();
}

void Decal::LoadIt(std::span<const uint8_t> record) {
  needupMatrixForRender = true;
  try {
    BinaryReader reader(record);
    ReadRecord(reader);
  } catch (const std::exception&) {
    // The map shows the decal all the same, and it must not show half a mesh or the last instance's.
    mesh.Clear();
    throw;
  }
  // This waits for the whole record, since both its head and an old mesh block can set `Opacity`.
  UpMaterialAlpha();
}

void Decal::ReadRecord(BinaryReader& reader) {
  isSpline = false;
  // The head is read whole into a local, so one that is cut short throws before the fields below
  // are changed.
  Head head = ReadHead(reader);
  maxAngle = head.max_angle;
  pushDistance = head.push_distance;
  affectedLayers = head.layers;
  Opacity = head.opacity;
  isSpline = head.spline;
  SetLayer(head.order);
  opacity_in = head.opacity_in;
  opacity_out = head.opacity_out;
  if (isSpline) splinePoints = std::move(head.points);
  // Before the first enabling there is no worker; `WhenEnabled` makes one and places it with these
  // points.
  if (worker) PlaceWorker();
  mesh.LoadIt(reader, *this);
}

// Stops before the mesh and needs no decal. `ReadHead` goes by `MapPro::curLoadingVersion`, so
// that must already be the version of the record's map.
std::vector<Vec3> Decal::GetViewLinesFromData(std::span<const uint8_t> record) {
  if (record.empty()) return {};
  try {
    BinaryReader reader(record);
    return ReadHead(reader).points;
  } catch (const EndOfData&) {
    return {};  // Reported once, when the decal itself reads the record.
  }
}

}  // namespace kestro
