// Dresses the land outside the ring road: beach, rocks and the container quay.
#include <algorithm>

#include "content/bake/city/ground/Ground.h"
#include "content/bake/city/scenery/Dresser.h"
#include "content/bake/toolkit/Palette.h"

namespace kestro::bake {
namespace {

using Name = std::string_view;

constexpr Name kHuts[] = {"HutBlue", "HutYellow", "HutCoral"};
constexpr Name kParasols[] = {"ParasolRed", "ParasolTeal"};
constexpr Name kBillboards[] = {"BillboardSoda", "BillboardTyres", "BillboardRadio"};
constexpr Name kStacks[] = {"Container", "ContainersLow", "ContainersTwo", "ContainersThree", "ContainersHigh"};

const ShorePoint& ShoreTowards(const Dresser& dresser, float bearing) {
  const auto error = [&](const ShorePoint& point) { return AngleBetween(point.foot.point, Heading(bearing)); };
  return *std::ranges::min_element(dresser.plan.shore, {}, error);
}

/// On the upper beach, `share` of the way from its top to the water.
Vec3 OnSand(const ShorePoint& point, float share) {
  constexpr float kDrop = 3.9f;
  return FromXZ(point.Out(point.profile.width + point.profile.run * share), places::kKerbHeight - kDrop * share);
}

void DressBeach(Dresser& dresser, const ShorePoint& point, int index) {
  Random& random = dresser.random;
  const float yaw = YawOf(point.foot.direction);
  for (const float out : {3.f, 10.f}) {
    const Vec2 spot = point.Out(out) + random.InCircle() * 2;
    if (random.Chance(0.7f)) dresser.TryPlant("Palm", spot, nullptr, 2);
  }
  if (index % 3 == 0) dresser.TryPut("Bench", point.Out(point.profile.width - 1.5f), yaw);
  if (point.profile.run < 45) return;
  if (index % 14 < 4) {
    const Vec3 along = FromXZ(RightOf(point.foot.direction)) * 4.6f;
    for (int hut = 0; hut < 2; ++hut)
      dresser.PutAt(kHuts[(index * 2 + hut) % 3], OnSand(point, 0.08f) + along * hut, yaw);
  }
  for (const float share : {0.25f, 0.42f, 0.58f}) {
    const Vec3 spot = OnSand(point, share + random.Range(-0.05f, 0.05f));
    if (random.Chance(0.55f)) dresser.PutAt(random.Pick(kParasols), spot, yaw);
  }
  if (index % 13 == 0) {
    const Vec2 mooring = point.Waterline() + point.foot.direction * random.Range(60, 200);
    dresser.PutAt("YachtWhite", FromXZ(mooring, places::kSeaLevel), random.Range(0, 360));
  }
}

void DressRocks(Dresser& dresser, const ShorePoint& point, int index) {
  Random& random = dresser.random;
  const float width = point.profile.width;
  if (index % 17 == 0)
    dresser.TryPut(kBillboards[index % 3], point.Out(7), YawOf(-point.foot.direction) + 35, nullptr, 2);
  if (width > 30 && random.Chance(0.25f)) dresser.TryPlant("PineGrove", point.Out(width / 2 + 1));
  for (const Name type : {"Pine", "Bush", "Bush"}) {
    const Vec2 spot = point.Out(random.Range(4, width - 3));
    if (width > 10 && random.Chance(0.55f)) dresser.TryPlant(type, spot, nullptr, 2);
  }
  // Smaller stones lie about the slope between them, from numbers of their own, so that nothing else moves for them.
  Random scree(7919u * static_cast<uint32_t>(index) + 13);
  for (int stone = 0; stone < 3; ++stone) {
    const float share = scree.Range(0.1f, 0.8f), size = scree.Range(0.25f, 0.6f);
    const Vec2 spot = point.Out(width + point.profile.run * share) + RightOf(point.foot.direction) * scree.Range(-5, 5);
    const Vec3 scale{size * scree.Range(0.8f, 1.2f), size, size * scree.Range(0.8f, 1.2f)};
    dresser.PutAt("Boulder", FromXZ(spot, RockSlopeHeight(point, share) - 0.5f * size), scree.Range(0, 360), scale);
  }
  if (point.profile.run < 6) return;
  for (const float share : {0.3f, 0.95f}) {
    const Vec2 spot = point.Out(width + point.profile.run * share) + random.InCircle() * 2;
    const Vec3 scale = Vec3::kOne * random.Range(0.8f, 2.2f);
    dresser.PutAt("Boulder", FromXZ(spot, places::kSeaLevel * share - 0.8f), random.Range(0, 360), scale);
  }
}

void DressContainerQuay(Dresser& dresser) {
  constexpr float kEdgeLampSpacing = 20;
  const float edge = places::kQuay.position.x + 30;
  dresser.Reserve({places::kQuay.position.XZ() - Vec2{20, 0}, {110, 50}});
  for (const float z : {-290.f, -200.f, -140.f, 130.f, 190.f, 250.f})
    dresser.Put(z < 0 ? "CraneRed" : "CraneBlue", {edge - 13, z}, 90);
  for (const float z : {-180.f, 190.f}) dresser.PutAt("Freighter", {edge + 15, places::kSeaLevel, z}, z < 0 ? 0 : 180);
  dresser.Put("RampHigh", {edge - 35, -60}, 180);
  dresser.Put("RampLow", {edge - 35, 70}, 0);
  // A painted line warns of the edge, which is otherwise the same grey as the apron.
  dresser.Path(Polyline({{edge - 0.35f, -340}, {edge - 0.35f, 340}}), 0.5f, Surface::kPaint, palette::kRoadYellow);
  // The cranes' legs stand on two rails along the quay, and a white line keeps the trucks clear of them.
  for (const float x : {edge - 22, edge - 4}) {
    dresser.Path(Polyline({{x, -340}, {x, 340}}), 0.35f, Surface::kPaint, palette::kIron);
  }
  dresser.Path(Polyline({{edge - 25, -340}, {edge - 25, 340}}), 0.25f, Surface::kPaint, palette::kRoadWhite);
  // Lamps along the line light the apron at night, leaning out over the rails, and a row at the edge, between those and
  // leaning back over the apron, lights the way along the water.
  const auto inner_lamp = [&](float z) { return Vec2{edge - 26, z}; };
  const auto edge_lamp = [&](float z) { return Vec2{edge - 1.6f, z}; };
  for (float z = -320; z <= 320; z += 40) dresser.TryPut("StreetLamp", inner_lamp(z), YawOf(Vec2{1, 0}));
  for (float z = -330; z <= 330; z += kEdgeLampSpacing) dresser.TryPut("StreetLamp", edge_lamp(z), YawOf(Vec2{-1, 0}));
  // The stretch kept open before the harbour's named spot gets lamps of its own, which leave the way to the water
  // clear.
  for (const float side : {-1.f, 1.f}) {
    dresser.Put("StreetLamp", inner_lamp(side * 20), YawOf(Vec2{1, 0}));
    dresser.Put("StreetLamp", edge_lamp(side * 9), YawOf(Vec2{-1, 0}));
  }
  for (float z = -340; z <= 340; z += 17) {
    dresser.TryPut("Bollard", {edge - 1, z + 8}, 0);
    for (const float x : {928.f, 943.f, 958.f}) {
      const bool is_aisle = Wrap(z + 20, 200) < 40;
      if (!is_aisle && dresser.random.Chance(0.8f)) dresser.TryPut(dresser.random.Pick(kStacks), {x, z}, 0);
    }
  }
}

}  // namespace

void DressShore(Dresser& dresser) {
  const ShorePoint& headland = ShoreTowards(dresser, 227.5f);
  dresser.Put("Lighthouse", headland.Out(headland.profile.width - 16), 0);
  dresser.Path(Polyline({headland.Out(0), headland.Out(headland.profile.width - 20)}), 5, Surface::kSand,
               Color::Hex(0xdcc9a4));
  const ShorePoint& fair = ShoreTowards(dresser, 186.7f);
  dresser.Put("BigWheel", fair.Out(12), YawOf(fair.foot.direction));
  DressContainerQuay(dresser);
  for (int index = 0; const ShorePoint& point : dresser.plan.shore) {
    if (point.profile.kind == ShoreKind::kBeach) DressBeach(dresser, point, index);
    if (point.profile.kind == ShoreKind::kRocks) DressRocks(dresser, point, index);
    ++index;
  }
}

}  // namespace kestro::bake
