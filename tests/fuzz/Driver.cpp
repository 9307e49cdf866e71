// Drives the fuzz target where libFuzzer is not at hand. With files it replays them; without, it mutates well-formed
// inputs at random, KESTRO_FUZZ_RUNS times, from the seed KESTRO_FUZZ_SEED. `--write-seeds FOLDER` writes the
// well-formed inputs there instead, for libFuzzer to start from.

#include <algorithm>
#include <random>

#include "WorldReaders.h"
#include "content/bake/city/MapWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Format.h"
#include "game/ai/routes/WayPointsBinary.h"
#include "game/world/decals/Decal.h"

namespace kestro {
namespace {

// The whole buffer is filled with the reader's number and then overwritten from the second byte
// on, so only the first byte keeps it. A file of 3 bytes gives an input of 4.
Bytes InputFor(WorldReader reader, std::span<const uint8_t> file) {
  Bytes input(1 + file.size(), static_cast<uint8_t>(reader));
  std::ranges::copy(file, input.begin() + 1);
  return input;
}

Bytes StripRecord() {
  Decal strip;
  strip.isSpline = true;
  // The same three points serve as the spline and as the mesh, and each list below is sized to
  // match, so that the triangle's indices 0 to 2 are valid in all of them.
  strip.splinePoints = strip.mesh.vertexes = strip.mesh.normals = {Vec3::kZero, Vec3::kForward, Vec3::kRight};
  strip.mesh.texCoords.resize(3);
  strip.mesh.colors.resize(3);
  strip.mesh.triangles = {0, 1, 2};
  return strip.SaveIt();
}

std::vector<Bytes> WellFormedInputs() {
  bake::MapWriter map;
  map.AddType("Mark", {.is_decal = true, .faces = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}});
  for (const float scale : {1, 3, 10, 100}) map.Add("Mark", {{10, 0, 10}, Vec3::kOne * scale, {}, Bytes(40, 1)});
  const std::map<std::string, Bytes> files = map.Encode();
  constexpr std::string_view kList =
      "<Root><Data><Cars><c name='a' GUID='1'/></Cars><RenderSettings><r GUID='2'/></RenderSettings></Data><Items>"
      "<i GUID='1' path='1'><Dep path='2'/></i><i GUID='2' path='2'><Dep path='3'/></i><i GUID='3' path='3'/>"
      "</Items></Root>";
  const WayPointsBinary::Contents routes{
      {{{0, 0, 0}, Vec3::kRight, 2, {1, 2}}, {{0, 0, 9}, Vec3::kRight, 2, {2}}, {{9, 0, 9}, Vec3::kBack, 2, {0}}},
      {0, 2}};
  // The order counts: the position in this list gives a written seed its number, and RunMutations
  // goes through the list in turn.
  return {InputFor(WorldReader::kWayPoints, routes.Save()), InputFor(WorldReader::kMap, files.at("Map/MapFile.bytes")),
          InputFor(WorldReader::kCell, files.at("Map/Cell_1_1.bytes")),
          InputFor(WorldReader::kDependencyList, AsBytes(kList)), InputFor(WorldReader::kDecal, StripRecord())};
}

/// Changes one place after the first byte.
void Mutate(Bytes& input, std::mt19937& random) {
  constexpr uint8_t kTelling[] = {0, 1, 2, 0x7f, 0x80, 0xff, '1', '2', '3'};
  // Gives 1 to size - 1, which spares the byte that picks the reader. The input needs at least two
  // bytes, or the remainder would be taken by zero.
  const auto somewhere = [&] { return 1 + random() % (input.size() - 1); };
  const size_t at = somewhere();
  switch (random() % 5) {
    case 0:
      // Cuts the end off but keeps the byte at this place. As the place is at least 1, two bytes
      // or more remain for a further mutation.
      return input.resize(at + 1);
    case 1: {
      // Copied out first, because insert may not take its source from the vector it changes.
      const Bytes tail(input.begin() + somewhere(), input.end());
      input.insert(input.begin() + at, tail.begin(), tail.end());
      return;
    }
    case 2:
      input[at] = static_cast<uint8_t>(random());
      return;
    // Covers both 3 and 4, so a telling value is twice as likely as each other change.
    default:
      input[at] = kTelling[random() % std::size(kTelling)];
  }
}

void RunMutations(int runs, uint32_t seed) {
  const std::vector<Bytes> seeds = WellFormedInputs();
  std::mt19937 random(seed);
  for (int run = 0; run < runs; ++run) {
    // Works on a copy, so changes do not pile up from run to run. With five seeds, the default
    // 20,000 runs give each of them 4,000.
    Bytes input = seeds[run % seeds.size()];
    for (int changes = 1 + random() % 3; changes > 0; --changes) Mutate(input, random);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
}

}  // namespace
}  // namespace kestro

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--write-seeds") {
    const std::vector<kestro::Bytes> seeds = kestro::WellFormedInputs();
    for (size_t i = 0; i < seeds.size(); ++i) {
      kestro::files::Write(std::filesystem::path(argv[2]) / kestro::Format("well-formed-{}", i), seeds[i]);
    }
    return 0;
  }
  // Without arguments the span is empty and the loop does nothing. The first file that cannot be
  // read ends the replay with status 1.
  for (const char* path : std::span(argv + 1, argv + argc)) {
    const std::optional<kestro::Bytes> input = kestro::files::Read(path);
    if (!input) {
      std::fprintf(stderr, "Cannot read %s\n", path);
      return 1;
    }
    LLVMFuzzerTestOneInput(input->data(), input->size());
  }
  const char* runs = std::getenv("KESTRO_FUZZ_RUNS");
  const char* seed = std::getenv("KESTRO_FUZZ_SEED");
  if (argc == 1) kestro::RunMutations(runs ? std::atoi(runs) : 20'000, seed ? std::stoul(seed) : 1);
}
