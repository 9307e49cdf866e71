// Trees, bushes and rocks.
#include <algorithm>
#include <span>

#include "content/bake/city/ground/Surfaces.h"
#include "content/bake/city/models/Assembly.h"
#include "content/bake/city/models/Catalogue.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum ObjectType::Kind;
using Solid = ObjectType::Solid;

constexpr Color kLime = Color::Hex(0x78ab46), kBlossom = Color::Hex(0xe39cb2), kCopper = Color::Hex(0xd08a3c);
constexpr Color kRoseBlossom = Color::Hex(0xc4627f), kRustLeaf = Color::Hex(0xb4522c);
constexpr float kRootDepth = 1.5f;

constexpr float kMetresPerLeaves = 0.9f;        // How much of a shrub one picture of leaves covers.
constexpr float kMetresPerTreeLeaves = 1.1f;    // And of a tree's crown, whose leaves are larger.
constexpr Vec2 kPlainLeafSpot{0.995f, 0.995f};  // A texel of the leaves that is white, for what is not leaves.

/// How bright the picture of leaves is on the whole, which the leaves' colours make up for, so that a crown seen from
/// below is no darker for its gaps than it was painted.
constexpr float kLeavesBrightness = 0.86f;

/// Dresses a shrub's mesh in the picture of leaves, each face from the side that it faces.
MeshBuilder InLeaves(MeshBuilder mesh, float metres_per_picture = kMetresPerLeaves) {
  mesh.Paint([](const Vertex& vertex) {
    // A pale leaf is lifted only as far as its brightest channel allows: none gives back more light than falls on it.
    const Color lifted = vertex.color.Shaded(1 / kLeavesBrightness);
    const float brightest = std::max({lifted.r, lifted.g, lifted.b});
    return brightest > 1 ? lifted.Shaded(1 / brightest) : lifted;
  });
  return mesh.MapBox(metres_per_picture).UseMaterial(LeavesMaterial().name);
}

/// Puts what of a plant is not leaves on the leaves' plain spot, so that it keeps its colours in their material.
MeshBuilder& PlainSpot(MeshBuilder& mesh) { return mesh.MapInto({kPlainLeafSpot.x, kPlainLeafSpot.y, 0, 0}); }

MeshBuilder Plain(MeshBuilder mesh) { return PlainSpot(mesh).UseMaterial(LeavesMaterial().name); }

/// An uneven ball of 20 faces, or of 36 when `fine`: light on top, cool underneath. The light from below is already
/// dim, so the paint darkens the underside only a little, and unevenly, so that its faces still show from beneath.
MeshBuilder Clump(Vec3 centre, Vec3 radii, Color color, bool fine = false) {
  const uint32_t seed = static_cast<uint32_t>(ToInt(centre.Length() * 97));
  const auto noise = [&](Vec3 p) { return CellNoise(RoundToInt(p.x * 40 + p.y * 170), RoundToInt(p.z * 40), seed); };
  MeshBuilder clump = fine ? Sphere(1, 6, 4) : Sphere(1, 5, 3);
  clump.Paint([&](const Vertex& vertex) {
    const Color below = color * Color{0.8f, 0.88f, 0.9f} * (0.85f + 0.3f * noise(vertex.position));
    const Color paint = Lerp(below, color * Color{1.18f, 1.12f, 0.95f}, vertex.position.y * 0.55f + 0.5f);
    // Leaves give back at most the light that falls on them, or a pale crown would glow in the evening sun.
    return Color{Min(paint.r, 1), Min(paint.g, 1), Min(paint.b, 1)};
  });
  clump.Deform([&](Vec3 p) { return Quat::FromEuler(0, p.y * 55, 0) * p * (0.92f + 0.26f * noise(p)); });
  return clump.Rotate({12, noise(centre) * 360, 0}).Resize(radii).Smooth(0).Move(centre);
}

/// Round, with its foot flared where the roots go into the ground unless it is `plain`, and darker at the foot, where
/// rain splashes and moss grows, than up in the crown.
void AddTrunk(Assembly& tree, Vec3 foot, float radius, float height, Color bark = kBark, float roots = kRootDepth,
              bool plain = false) {
  constexpr float kFlare = 0.8f;  // Height over the ground up to which the roots bulge out of it (m).
  std::vector<Vec2> profile{{radius * 1.2f, -roots}};
  if (!plain) profile.insert(profile.end(), {{radius * 1.08f, 0.1f}, {radius * 0.82f, Min(kFlare, height * 0.3f)}});
  profile.push_back({radius * 0.6f, height});
  MeshBuilder trunk = Lathe(profile, plain ? 5 : 6, 70);
  trunk.Paint([&](const Vertex& vertex) {
    // Each ring of the bark streaked its own way round, so that up close it runs in ridges and not as one sheet.
    const float rise = SmoothStep(vertex.position.y / 2.5f);
    const int round = RoundToInt(std::atan2(vertex.position.x, vertex.position.z) * 3);
    const float streak = 0.84f + 0.26f * CellNoise(round, RoundToInt(vertex.position.y * 4));
    return Lerp(bark * Color{0.66f, 0.7f, 0.66f}, bark, rise).Shaded(streak);
  });
  tree.AddAsIs(PlainSpot(trunk).Rotate({0, foot.x * 37 + foot.z * 61, 0}).Move(foot));
}

/// Limbs from the top of the bare trunk out into the crown, which are what shows between its clumps from below.
void AddLimbs(Assembly& tree, float radius, float fork, float crown_middle, float trunk_radius) {
  for (const float yaw : {35.f, 155.f, 275.f}) {
    const Vec3 from{0, fork, 0};
    const Vec3 to = FromXZ(Heading(yaw) * (radius * 0.5f), crown_middle - radius * 0.05f);
    MeshBuilder limb = Cone(trunk_radius * 0.55f, trunk_radius * 0.22f, DistanceBetween(from, to), 4);
    PlainSpot(limb.Paint(kBark));
    tree.AddAsIs(limb.Transform(Mat4::Compose(from, Quat::Between(Vec3::kUp, (to - from).Normalized()))));
  }
}

float BroadleafMiddle(float radius, float clear_trunk) { return clear_trunk + radius * 0.95f; }

/// Turns the normals of a crown's faces most of the way out from its middle, so that it shades as one mass of leaves:
/// lit where it faces a street lamp, headlamps or the moon and fading round from there, and not in facets each lit its
/// own way, which under a lamp by night left bright plates beside black ones. Its outline and paint keep the lobes.
/// Light comes in between the leaves, so the lower half of the crown takes that of the sky round it and not only the
/// dim light from the ground beneath: by night a street tree's crown was dark wherever no lamp reached it.
MeshBuilder& AsOneMass(MeshBuilder& crown, Vec3 middle, Vec3 radii) {
  constexpr float kShare = 0.7f, kUnderside = 0.35f;
  for (Vertex& vertex : crown.vertices) {
    Vec3 out = Unscale(Unscale(vertex.position - middle, radii), radii);
    if (out.y < 0) out.y *= kUnderside;
    if (out.LengthSquared() > 0) vertex.normal = Lerp(vertex.normal, out.Normalized(), kShare).Normalized();
  }
  return crown;
}

/// A crown of one large clump and five smaller ones about it, some higher and some lower, so that its outline breaks
/// up as a tree's does and not as a ball's. The smaller ones are painted between the leaves' two colours, each its
/// own way, as one side of a tree is in the sun longer or leafs out later.
/// A tree that stands among others makes do with the first `lobes` of them and a plainer middle.
MeshBuilder BroadleafCrown(float radius, float clear_trunk, Color leaves, Color second, int lobes = 5) {
  struct Lobe {
    float yaw, out, rise, size, mix;
  };
  constexpr Lobe kLobes[] = {{20, 0.6f, -0.22f, 0.56f, 0.55f},
                             {105, 0.62f, 0.05f, 0.5f, 0.15f},
                             {190, 0.58f, -0.3f, 0.58f, 0.8f},
                             {280, 0.6f, 0.0f, 0.52f, 0.35f},
                             {320, 0.22f, 0.58f, 0.46f, 0.05f}};
  Assembly crown;
  const float middle = BroadleafMiddle(radius, clear_trunk);
  crown.AddAsIs(Clump({0, middle + radius * 0.1f, 0}, Vec3{0.8f, 0.76f, 0.8f} * radius, leaves, lobes == 5));
  for (const auto& [yaw, out, rise, size, mix] : std::span(kLobes).first(lobes)) {
    const Vec3 centre = FromXZ(Heading(yaw) * (radius * out), middle + radius * rise);
    crown.AddAsIs(Clump(centre, Vec3{1, 0.85f, 1} * (radius * size), Lerp(leaves, second, mix)));
  }
  MeshBuilder mass = crown.Finish();
  return AsOneMass(mass, {0, middle + radius * 0.1f, 0}, Vec3{1, 0.85f, 1} * radius);
}

MeshBuilder Broadleaf(float radius, float clear_trunk, Color leaves, Color second) {
  Assembly wood;
  const float trunk = radius * 0.1f, middle = BroadleafMiddle(radius, clear_trunk);
  AddTrunk(wood, {}, trunk, middle);
  // The limbs part above the height of anyone's head, where the post that people and cars meet ends.
  constexpr float kLowestFork = 2.6f;
  AddLimbs(wood, radius, Max(clear_trunk * 0.85f, kLowestFork), middle, trunk);
  return Plain(wood.Finish()).Add(InLeaves(BroadleafCrown(radius, clear_trunk, leaves, second), kMetresPerTreeLeaves));
}

MeshBuilder CypressCrown() {
  MeshBuilder crown = Lathe(std::array<Vec2, 4>{{{0.2f, 0.8f}, {1.25f, 2.8f}, {0.95f, 6.5f}, {0, 10.5f}}}, 6, 0);
  return crown.Paint([](const Vertex& vertex) { return kDeepGreen.Shaded(0.8f + vertex.position.y * 0.06f); });
}

MeshBuilder Cypress() {
  Assembly tree;
  AddTrunk(tree, {}, 0.2f, 2);
  tree.AddAsIs(InLeaves(CypressCrown(), kMetresPerTreeLeaves));
  return tree.Finish().UseMaterial(LeavesMaterial().name);
}

/// Three tiers of boughs, their tips reaching out unevenly, one longer and lower, the next shorter and lifted. The
/// lowest rises from its tips to the trunk underneath as well as above, so that from under a pine one sees the boughs
/// climb in towards the trunk, darker there, and not the flat ceiling of a lidded cone whose edge cut across the
/// picture. The tiers above stand on those below them, which hide their undersides.
void AddPineSkirts(Assembly& wood, Vec3 foot, float height) {
  constexpr int kSides = 8;
  for (int tier = 0; tier < 3; ++tier) {
    const float bottom = height * (0.2f + 0.22f * tier), radius = height * (0.27f - 0.06f * tier);
    const float tall = height * 0.38f, trunk = height * 0.03f;
    const int sides = tier == 0 ? kSides : 6;
    std::vector<Vec2> profile{{radius, 0}, {0, tall}};
    if (tier == 0) profile.insert(profile.begin(), {trunk, tall * 0.55f});
    MeshBuilder skirt = Lathe(profile, sides, 0);
    skirt.Deform([&](Vec3 p) {
      const float reach = Clamp01(p.XZ().Length() / radius);
      // The lathe's corners stand half a side round from the x axis.
      const int side = RoundToInt(std::atan2(p.z, p.x) / (2 * kPi) * sides - 0.5f + sides);
      const float longer = side % 2 ? 1.12f : 0.82f;
      return Vec3{p.x * Lerp(1, longer, reach), p.y + reach * reach * (1.12f - longer) * tall * 0.35f,
                  p.z * Lerp(1, longer, reach)};
    });
    skirt.Smooth(0).Paint([&](const Vertex& vertex) {
      const float inside = vertex.normal.y < 0 ? 0.75f + 0.25f * Clamp01(vertex.position.XZ().Length() / radius) : 1;
      return kDeepGreen.Shaded((0.95f + 0.1f * tier + vertex.position.y / height) * inside);
    });
    wood.AddAsIs(InLeaves(skirt, kMetresPerTreeLeaves).Rotate({0, tier * 25.f, 0}).Move(foot.WithY(bottom)));
  }
}

void AddPine(Assembly& wood, Vec3 foot, float height, float roots = kRootDepth) {
  AddTrunk(wood, foot, height * 0.025f, height * 0.4f, kBark, roots);
  AddPineSkirts(wood, foot, height);
}

constexpr float kPineHeight = 13;

MeshBuilder PineSkirts() {
  Assembly skirts;
  AddPineSkirts(skirts, {}, kPineHeight);
  return skirts.Finish();
}

MeshBuilder Pine() {
  Assembly tree;
  AddPine(tree, {}, kPineHeight);
  return tree.Finish().UseMaterial(LeavesMaterial().name);
}

/// A trunk ringed where old fronds fell, curving out towards its head as it grew towards the light.
MeshBuilder PalmTrunk(Vec3 head) {
  constexpr float kRing = 1.8f;  // How far apart the rings of old leaf scars stand (m).
  std::vector<Vec2> profile{{0.32f, -kRootDepth}};
  for (float y = 0; y < head.y; y += kRing) {
    const bool scar = std::ssize(profile) % 2 == 0;
    profile.push_back({Lerp(0.3f, 0.17f, SmoothStep(y / 5)) * (scar ? 0.9f : 1), y});
  }
  profile.push_back({0.17f, head.y});
  MeshBuilder trunk = Lathe(profile, 5, 80);
  trunk.Paint([&](const Vertex& vertex) {
    const int ring = RoundToInt(Max(vertex.position.y, 0) / kRing);
    return kWood.Shaded(Lerp(0.9f, 0.72f, vertex.position.y / head.y) * (ring % 2 ? 1 : 0.8f));
  });
  return trunk.Deform([&](Vec3 p) { return p + FromXZ(head.XZ() * Square(Clamp01(p.y / head.y))); });
}

/// A feather of leaflets along a midrib that arches up out of the head and bows over towards its tip. Each leaflet
/// hangs out and down from the rib, longest halfway along, so that the frond reads as a comb of leaves with sky
/// between them and not as one blade; the rib is paler than the leaflets' tips. Each is a narrow blade that springs
/// from one point of the rib, widest a little short of halfway; on a `folded` frond it is folded lengthways into a
/// shallow V, so that seen from under the palm its two halves catch the light differently and it reads as a leaf and
/// not as a cut-out.
MeshBuilder Frond(float length, float lift, float droop, Color color, bool folded) {
  constexpr int kStations = 5;
  const Vec3 bend{0, lift, length * 0.45f}, tip{0, lift - droop, length};
  const auto rib = [&](float t) { return Lerp(Lerp(Vec3{}, bend, t), Lerp(bend, tip, t), t); };
  MeshBuilder frond;
  for (int i = 0; i < kStations; ++i) {
    const float t = static_cast<float>(i) / kStations;
    const Vec3 from = rib(t), to = rib(t + 1.f / kStations);
    const Vec3 along = (to - from).Normalized();
    const float reach = length * (0.12f + 0.26f * std::sin(kPi * Lerp(0.15f, 1, t)));
    for (const float side : {-1.f, 1.f}) {
      // Swept towards the tip and hanging from the rib.
      const Vec3 root = Lerp(from, to, 0.3f);
      const Vec3 end = root + (Vec3{side, 0, 0} + along * 1.1f - Vec3::kUp * 0.55f).Normalized() * reach;
      const Vec3 blade = end - root, across = Cross(blade, Vec3::kUp).Normalized() * (reach * 0.15f);
      const Vec3 fold = Vec3::kUp * (reach * 0.05f), widest = Lerp(root, end, 0.4f);
      MeshBuilder leaflet;
      if (folded) {
        leaflet.AddTriangle(root, widest + across + fold, end);
        leaflet.AddTriangle(root, end, widest - across + fold);
      } else {
        // Unfolded, it leans its widest point towards the frond's tip, as the wind combs it.
        leaflet.AddTriangle(root, widest + across + along * (reach * 0.05f), end);
      }
      leaflet.Paint([&](const Vertex& vertex) {
        const float out = Clamp01(DistanceBetween(vertex.position, root) / reach);
        return color.Shaded(Lerp(1.12f, 0.74f + 0.1f * t, out));
      });
      frond.Add(leaflet.Smooth(0));
    }
  }
  return frond.Add(MeshBuilder(frond).Flip());
}

MeshBuilder Palm() {
  constexpr Vec3 kHead{0.5f, 9, 0};
  // The young fronds stand up from the crown, the grown ones arch out round it, and a few dead ones hang brown against
  // the trunk under them.
  // Only the grown ones, which spread over whoever stands under the palm, have folded leaflets.
  struct Whorl {
    int fronds;
    float yaw, length, lift, droop;
    Color color, second;
    bool folded = false;
  };
  const Whorl whorls[] = {{2, 60, 3.4f, 2, 1.2f, kLime, kLime},
                          {4, 15, 4.6f, 1.1f, 2.5f, kLeaf, kLeaf.Shaded(0.85f), true},
                          {1, 200, 3, -0.4f, 2.4f, kWood.Shaded(0.8f), kWood.Shaded(0.8f)}};
  Assembly palm;
  palm.AddAsIs(PalmTrunk(kHead));
  // The fibres and nuts under the fronds, so that they spring from a head and not from the tip of a pole.
  palm.Column(kHead - Vec3{0, 0.6f, 0}, 0.22f, 0.34f, 0.7f, kWood.Shaded(0.55f), 5);
  for (const Whorl& whorl : whorls) {
    for (int i = 0; i < whorl.fronds; ++i) {
      const float yaw = whorl.yaw + 360.f * i / whorl.fronds + (i % 3) * 11.f, spread = 0.9f + 0.1f * (i % 3);
      MeshBuilder frond = Frond(whorl.length * spread, whorl.lift, whorl.droop * spread,
                                i % 2 ? whorl.color : whorl.second, whorl.folded);
      palm.AddAsIs(frond.Rotate({0, yaw, 0}).Move(kHead));
    }
  }
  return palm.Finish();
}

/// A stand of big trees that is seen from much further than one alone. It stands on the ground at its middle, so on a
/// hillside its trunks reach far enough down to meet the slope under the outer ones.
MeshBuilder Grove(bool conifers) {
  constexpr float kRoots = 3.5f;
  Random random = RandomFor(conifers ? "Pines" : "Oaks");
  MeshBuilder grove;
  for (const Vec2 spot : Circle({}, 7, 4)) {
    const Vec3 foot = FromXZ(spot + random.InCircle() * 2);
    if (conifers) {
      Assembly pine;
      AddPine(pine, foot, random.Range(13, 20), kRoots);
      grove.Add(pine.Finish().UseMaterial(LeavesMaterial().name));
    } else {
      // Oaks crowned as one alone is, but within a building's triangles for the four: a plain trunk, and two lobes on
      // a plainer middle, each tree turned its own way.
      const float radius = random.Range(4.4f, 5.6f), clear_trunk = random.Range(2.6f, 3.4f);
      const Color second = Lerp(kLeaf, kLime, random.Range(0.3f, 1)).Shaded(0.9f);
      Assembly trunk;
      AddTrunk(trunk, {}, radius * 0.1f, BroadleafMiddle(radius, clear_trunk), kBark, kRoots, true);
      MeshBuilder oak = Plain(trunk.Finish());
      oak.Add(InLeaves(BroadleafCrown(radius, clear_trunk, kLeaf, second, 2), kMetresPerTreeLeaves));
      grove.Add(oak.Rotate({0, random.Range(0, 360), 0}).Move(foot));
    }
  }
  return grove;
}

/// A block of granite broken into broad facets, darker and wetter towards its foot and spotted with lichen on top.
MeshBuilder Rock(Vec3 radii, Color stone) {
  constexpr uint32_t kSeed = 31;
  const auto noise = [](Vec3 p, uint32_t seed) {
    return CellNoise(RoundToInt(p.x * 3 + p.y * 7), RoundToInt(p.z * 3 - p.y * 5), seed);
  };
  MeshBuilder rock = Sphere(1, 6, 4);
  rock.Deform([&](Vec3 p) { return Vec3{p.x, p.y * 0.8f + 0.12f, p.z} * (0.8f + 0.35f * noise(p, kSeed)); });
  rock.Paint([&](const Vertex& vertex) {
    const float p = vertex.position.y;
    const Color lichen = p > 0.5f && noise(vertex.position, kSeed + 1) > 0.7f ? Color{1, 1.02f, 0.9f} : Color::kWhite;
    return stone.Shaded((0.72f + 0.3f * SmoothStep(p * 0.5f + 0.5f)) *
                        (0.88f + 0.24f * noise(vertex.position, kSeed + 2))) *
           lichen;
  });
  // The shore's broken stone, cracks and lichen, a little larger than on the shore, so that a block shows a few of its
  // facets.
  constexpr float kMetresPerTexture = 8;
  return rock.Rotate({0, 25, 8})
      .Resize(radii)
      .Smooth(0)
      .MapBox(kMetresPerTexture)
      .Move({0, radii.y * 0.45f, 0})
      .UseMaterial(SurfaceMaterialSpec(Surface::kRock).name);
}

/// A mound of five clumps of leaves, a taller one in the middle and four lower ones leaning out round it, each of its
/// own green, so that its outline breaks into lobes and dark crevices part them: a shrub, and not a green boulder.
MeshBuilder Shrub() {
  struct Lobe {
    float yaw, out, height, size, shade;
  };
  constexpr Lobe kLobes[] = {{10, 0.5f, 0.42f, 0.5f, 1.1f},
                             {100, 0.48f, 0.36f, 0.44f, 0.9f},
                             {195, 0.52f, 0.4f, 0.52f, 1.04f},
                             {285, 0.46f, 0.34f, 0.42f, 0.94f}};
  Assembly bush;
  // As tall as a bush has always been, so that the car's camera still rises clear of it.
  bush.AddAsIs(Clump({-0.05f, 0.62f, 0.05f}, {0.66f, 0.74f, 0.66f}, kLeaf));
  for (const auto& [yaw, out, height, size, shade] : kLobes) {
    const Color green = Lerp(kLeaf, yaw < 150 ? kLime : kDeepGreen, 0.3f).Shaded(shade);
    bush.AddAsIs(Clump(FromXZ(Heading(yaw) * out, height), Vec3{1, 0.85f, 1} * size, green));
  }
  return InLeaves(bush.Finish());
}

MeshBuilder RoseBush() {
  Assembly bush;
  bush.AddAsIs(InLeaves(Clump({0, 0.3f, 0}, {0.8f, 0.6f, 0.8f}, kLeaf)));
  // Each rose a cupped head, deeper in its heart than at its rim, that sits in the leaves rather than on them.
  for (int i = 0; i < 7; ++i) {
    const float out = i < 4 ? 0.52f : 0.26f;
    const Color petals = Color::Hex(i % 2 ? 0xf0607c : 0xffa8b8);
    MeshBuilder rose = Sphere(1, 6, 3);
    rose.Paint(
        [&](const Vertex& vertex) { return Lerp(petals.Shaded(0.78f), petals, vertex.position.y * 0.5f + 0.5f); });
    rose.Resize({0.12f, 0.08f, 0.12f}).Rotate({0, i * 41.f, 0}).Smooth(0);
    bush.AddAsIs(rose.Move(FromXZ(Heading(i * 97.f) * out, 1.02f - out * 0.75f))
                     .MapInto({kPlainLeafSpot.x, kPlainLeafSpot.y, 0, 0})
                     .UseMaterial(LeavesMaterial().name));
  }
  return bush.Finish().UseMaterial(LeavesMaterial().name);
}

}  // namespace

/// Round and cast, with a rolled lip and a foot, greyer and dirtier towards the pavement; in its earth a low shrub, and
/// flowers in clusters round its rim that hang out over it, so that it reads as planted and not as a lidded box.
MeshBuilder Planter() {
  constexpr int kSides = 8;
  constexpr float kEarth = 0.56f;  // Height of the earth inside, a little under the lip.
  constexpr Vec2 kTub[] = {{0.46f, -0.05f}, {0.55f, 0.58f}, {0.62f, 0.63f}, {0.58f, 0.69f}, {0.52f, kEarth}};
  MeshBuilder tub = Lathe(kTub, kSides, 40);
  tub.Paint([](const Vertex& vertex) {
    const float grime = SmoothStep(vertex.position.y / 0.45f);
    const int round = RoundToInt(std::atan2(vertex.position.x, vertex.position.z) * kSides / (2 * kPi));
    return Lerp(kConcrete.Shaded(0.7f), kLimestone.Shaded(0.9f), grime).Shaded(0.95f + 0.08f * CellNoise(round, 3));
  });

  MeshBuilder earth = Lathe(std::array<Vec2, 2>{{{0.53f, kEarth}, {0, kEarth + 0.03f}}}, kSides, 0);
  earth.Paint(kSoil.Shaded(0.6f));

  Assembly shrub;
  shrub.AddAsIs(Clump({0.03f, kEarth + 0.06f, -0.04f}, {0.46f, 0.2f, 0.46f}, kLeaf));
  shrub.AddAsIs(Clump({-0.18f, kEarth + 0.1f, 0.2f}, {0.28f, 0.14f, 0.28f}, Lerp(kLeaf, kDeepGreen, 0.4f)));
  // The flowers, in clusters of their own colours round the rim, each bloom a cup of five petals about a paler heart
  // that opens up and out over the rim, so that up close they read as flowers among the leaves and not as cut stones.
  constexpr Color kBlooms[] = {Color::Hex(0xc9483e), Color::Hex(0xe8bd48), Color::Hex(0xd98aa0), Color::Hex(0xe9e4d6),
                               Color::Hex(0xa55c9e)};
  constexpr int kPerCluster = 5, kPetals = 5;
  Assembly flowers;
  for (int i = 0; i < std::ssize(kBlooms); ++i) {
    const float heading = i * 360.f / std::ssize(kBlooms) + 20;
    for (int n = 0; n < kPerCluster; ++n) {
      const float spread = (n - (kPerCluster - 1) * 0.5f) * 9, out = (i % 2 ? 0.4f : 0.36f) + (n % 2) * 0.06f;
      const float size = 0.055f + 0.012f * ((n + i) % 3);
      const Vec3 centre = FromXZ(Heading(heading + spread) * out, kEarth + 0.23f - out * 0.2f + (n % 2) * 0.01f);
      MeshBuilder bloom;
      for (int petal = 0; petal < kPetals; ++petal) {
        const auto tip = [&](float turn) {
          return FromXZ(Heading((petal + turn) * 360.f / kPetals + n * 23) * size, size * 0.35f);
        };
        bloom.AddTriangle({}, tip(0.1f), tip(0.9f));
      }
      bloom.Smooth(0).Paint([&](const Vertex& vertex) {
        return vertex.position.y < 1e-4f ? Lerp(kBlooms[i], Color::Hex(0xf4e3a0), 0.55f) : kBlooms[i];
      });
      // Tilted out over the rim, towards whoever passes.
      const Vec3 outwards = FromXZ(Heading(heading + spread), 0);
      flowers.AddAsIs(
          bloom.Transform(Mat4::Compose(centre, Quat::Between(Vec3::kUp, (Vec3::kUp + outwards * 0.6f).Normalized()))));
    }
  }
  Assembly planter;
  planter.AddAsIs(PlainSpot(tub));
  planter.AddAsIs(PlainSpot(earth));
  MeshBuilder blooms = flowers.Finish();
  planter.AddAsIs(PlainSpot(blooms));
  return Plain(planter.Finish()).Add(InLeaves(shrub.Finish(), 0.35f));
}

namespace {

/// Clipped, but not to a ruler: its top rises and falls a few centimetres from metre to metre, and its sides bulge
/// and give, each face catching the light its own way, so that a row of hedges reads as leaves and not as a green kerb.
MeshBuilder Hedge() {
  // No higher than the leaves that give way under a jumping man's feet.
  constexpr float kTops[] = {0.76f, 0.84f, 0.78f, 0.83f, 0.76f};
  constexpr float kBellies[][2] = {{0.44f, 0.45f}, {0.52f, 0.47f}, {0.46f, 0.53f}, {0.53f, 0.48f}, {0.44f, 0.45f}};
  std::vector<std::vector<Vec3>> sections;
  for (int station = 0; station < std::ssize(kTops); ++station) {
    const float x = -2 + station, top = kTops[station];
    const auto [back, front] = kBellies[station];
    sections.push_back({{x, -0.3f, -0.4f},
                        {x, 0.3f, -back},
                        {x, top - 0.14f, -0.44f},
                        {x, top, -0.25f},
                        {x, top, 0.25f},
                        {x, top - 0.14f, 0.44f},
                        {x, 0.3f, front},
                        {x, -0.3f, 0.4f}});
  }
  MeshBuilder leaves = Loft(sections, {.crease_degrees = 0});
  leaves.Paint([](const Vertex& vertex) {
    return Lerp(kDeepGreen.Shaded(1.15f), kLeaf, SmoothStep((vertex.position.y - 0.1f) / 0.6f));
  });
  return InLeaves(leaves);
}

/// The leaf on top at a pixel of a tiling field of `cells` by `cells` squares, each with a few leaves that lie every
/// way and overlap their neighbours, or none where the shrub's inside shows between them.
struct LeafAt {
  bool found = false;
  int id = 0;          ///< Which leaf, for its own shade.
  Vec2 across;         ///< Where in it: along its length and across it, each from -1 to 1.
  float edge = 0;      ///< From 0 at its edge to 1 along its midrib.
  float shadowed = 0;  ///< How near the edge of a leaf above this one lies, 1 right under it.
};

LeafAt TopLeaf(Vec2 uv, int cells) {
  constexpr uint32_t kSeed = 41;
  constexpr int kPerCell = 3;
  const Vec2 at = uv * static_cast<float>(cells);
  const int column = ToInt(std::floor(at.x)), row = ToInt(std::floor(at.y));
  LeafAt top, below;
  float top_height = -1, below_height = -1;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = ((column + dx) % cells + cells) % cells, y = ((row + dy) % cells + cells) % cells;
      for (int n = 0; n < kPerCell; ++n) {
        const uint32_t seed = kSeed + 8 * n;
        const Vec2 middle{column + dx + CellNoise(x, y, seed), row + dy + CellNoise(x, y, seed + 1)};
        const float lie = CellNoise(x, y, seed + 2) * kPi;
        const float half_length = 0.55f + 0.2f * CellNoise(x, y, seed + 3);
        const float half_width = 0.27f + 0.09f * CellNoise(x, y, seed + 4);
        const Vec2 along{std::cos(lie), std::sin(lie)}, offset = at - middle;
        const Vec2 local{Dot(offset, along) / half_length, Dot(offset, {-along.y, along.x}) / half_width};
        // Pointed at both ends: as wide as it is across its middle only there.
        const float width = 1 - Square(local.x);
        if (width <= 0 || std::abs(local.y) >= width) continue;
        const float height = CellNoise(x, y, seed + 5);
        const LeafAt leaf{true, (y * cells + x) * kPerCell + n, local, 1 - std::abs(local.y) / width, 0};
        if (height > top_height) {
          below = top;
          below_height = top_height;
          top = leaf;
          top_height = height;
        } else if (height > below_height) {
          below = leaf;
          below_height = height;
        }
      }
    }
  }
  // A leaf lying over another shades it along its own edge.
  if (below.found) top.shadowed = 1 - SmoothStep(top.edge / 0.35f);
  return top;
}

}  // namespace

/// Lamps light a crown as a mass of leaves that their light passes into, whichever way each face of it turns.
MaterialSpec LeavesMaterial() {
  return {.name = "Leaves", .texture = "Textures/City/Leaves.png", .floats = {{"_Leafy", 1}}};
}

/// Leaves a hand across, each a shade of its own and lit on its upper side, with dark gaps between them where the
/// shrub's inside shows, so that up close a bush or a hedge reads as foliage and not as a smooth green stone. From afar
/// they blend to a little under white, so that the vertex colours keep their greens.
void PaintLeaves(Textures& textures) {
  constexpr int kSize = 128, kLeaves = 17;
  Painter picture(kSize, kSize, Color::kWhite);
  picture.Shade([](Vec2 uv, Color base) {
    const LeafAt leaf = TopLeaf(uv, kLeaves);
    // Sprays of leaves in the sun and hollows in the shade between them.
    const float sprays = 0.9f + 0.16f * TilingNoise(uv, 4, 2, 45);
    // Between the leaves, the dim inside of the shrub.
    if (!leaf.found) return base.Shaded(sprays * 0.6f) * Color{0.9f, 1, 0.85f};
    // Each leaf a shade of its own, folded along its midrib so that one half catches more light, and darker towards
    // its tip and where a leaf above it shades it.
    const float own = CellNoise(leaf.id, 7, 43), fold = leaf.across.y > 0 ? 1.04f : 0.94f;
    const float rib = 1 + 0.06f * SmoothStep((leaf.edge - 0.85f) / 0.15f);
    const float tip = 1 - 0.1f * SmoothStep(std::abs(leaf.across.x) - 0.4f);
    const float shade = (0.88f + 0.2f * own) * fold * rib * tip * (1 - 0.22f * leaf.shadowed);
    return base.Shaded(sprays * shade) * Lerp(Color{0.95f, 1, 0.9f}, Color{1.04f, 1, 1.02f}, CellNoise(leaf.id, 9, 44));
  });
  picture.Grain(0.04f);
  // The plain spot, in the corner at either end of the last column, whichever way up the picture is read.
  for (const float row : {0.f, kSize - 2.f}) picture.FillRect({kSize - 2.f, row, 2, 2}, Color::kWhite);
  textures.emplace(LeavesMaterial().texture, std::move(picture));
}

void AddPlants(Catalogue& catalogue) {
  // The post is as wide as the trunk at its foot, where it is widest, so that nobody and no camera gets into the bark.
  // The cypress's is wider than its trunk and keeps people out of the lowest branches.
  // Nothing collides with the leaves but the camera, which keeps out of them: from inside, a crown fills the picture.
  const auto tree = [&](std::string name, float range, Color color, float post, std::function<MeshBuilder()> build,
                        std::function<MeshBuilder()> leaves) {
    catalogue.push_back({std::move(name), kTree, Solid::kPost, {0.6f, 6, 0.6f}, range, std::move(build), color});
    catalogue.back().post_width = post;
    catalogue.back().leaves = std::move(leaves);
  };
  const auto broadleaf = [&](std::string name, float range, float post, float radius, float clear_trunk, Color leaves,
                             Color second) {
    tree(
        std::move(name), range, kLeaf, post, [=] { return Broadleaf(radius, clear_trunk, leaves, second); },
        [=] { return InLeaves(BroadleafCrown(radius, clear_trunk, leaves, second), kMetresPerTreeLeaves); });
  };
  broadleaf("StreetTree", 260, 0.62f, 2.8f, 3.1f, kLime, kLeaf);
  broadleaf("Oak", 320, 0.94f, 4.2f, 2.8f, kLeaf, kLime.Shaded(0.9f));
  broadleaf("Cherry", 260, 0.58f, 2.6f, 2.5f, kBlossom, kRoseBlossom);
  broadleaf("Maple", 280, 0.7f, 3.2f, 2.8f, kCopper, kRustLeaf);
  tree("Cypress", 220, Color::kClear, 0.6f, Cypress, CypressCrown);
  tree("Pine", 260, kDeepGreen, 0.72f, Pine, PineSkirts);
  tree("Palm", 300, Color::kClear, 0.64f, Palm, nullptr);  // Its fronds are far above any camera.
  catalogue.insert(
      catalogue.end(),
      {
          {"OakGrove", kBuilding, Solid::kMesh, {19, 14, 19}, 1000, [] { return Grove(false); }, kLeaf},
          {"PineGrove", kBuilding, Solid::kMesh, {19, 18, 19}, 1300, [] { return Grove(true); }, kDeepGreen},
          {"Bush", kFixture, Solid::kNone, {1.8f, 1.3f, 1.8f}, 85, Shrub},
          {"RoseBush", kFixture, Solid::kNone, {1.4f, 1, 1.4f}, 75, RoseBush},
          {"Boulder",
           kFixture,
           Solid::kMesh,
           {4, 2, 4},
           130,
           [] {
             return Rock({2.3f, 1.5f, 1.8f}, kGranite);
           }},
          // Collides up to its shoulder: the leaves above it give way to a leg that brushes through them.
          {"Hedge", kBreakable, Solid::kBox, {4, 0.6f, 0.8f}, 105, Hedge},
      });
  // People walk through bushes and push against a hedge's stems, but the leaves stand out further for the camera.
  for (ObjectType& type : catalogue) {
    if (type.name == "Bush" || type.name == "RoseBush" || type.name == "Hedge") type.leaves = type.build;
    if (type.name == "Hedge") type.surface = "Grass";
  }
}

}  // namespace kestro::bake
