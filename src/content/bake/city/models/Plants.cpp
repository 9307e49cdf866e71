// Trees, bushes and rocks.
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
constexpr float kRootDepth = 1.5f;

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

void AddTrunk(Assembly& tree, Vec3 foot, float radius, float height, Color bark = kBark, float roots = kRootDepth) {
  const Polygon lower = Circle(foot.XZ(), radius * 1.2f, 5), upper = Circle(foot.XZ(), radius * 0.6f, 5);
  tree.Skin(lower, -roots, upper, height, bark);
}

float BroadleafMiddle(float radius, float clear_trunk) { return clear_trunk + radius * 0.95f; }

MeshBuilder BroadleafCrown(float radius, float clear_trunk, Color leaves) {
  Assembly crown;
  const float middle = BroadleafMiddle(radius, clear_trunk);
  crown.AddAsIs(Clump({0, middle + radius * 0.15f, 0}, Vec3{0.88f, 0.85f, 0.88f} * radius, leaves, true));
  for (const float yaw : {20.f, 190.f}) {
    const Vec3 centre = FromXZ(Heading(yaw) * (radius * 0.55f), middle - radius * (0.2f + yaw / 1200));
    crown.AddAsIs(Clump(centre, Vec3{0.68f, 0.55f, 0.68f} * radius, leaves.Shaded(0.94f)));
  }
  return crown.Finish();
}

MeshBuilder Broadleaf(float radius, float clear_trunk, Color leaves) {
  Assembly tree;
  AddTrunk(tree, {}, radius * 0.1f, BroadleafMiddle(radius, clear_trunk));
  tree.AddAsIs(BroadleafCrown(radius, clear_trunk, leaves));
  return tree.Finish();
}

MeshBuilder CypressCrown() {
  MeshBuilder crown = Lathe(std::array<Vec2, 4>{{{0.2f, 0.8f}, {1.25f, 2.8f}, {0.95f, 6.5f}, {0, 10.5f}}}, 6, 0);
  return crown.Paint([](const Vertex& vertex) { return kDeepGreen.Shaded(0.8f + vertex.position.y * 0.06f); });
}

MeshBuilder Cypress() {
  Assembly tree;
  AddTrunk(tree, {}, 0.2f, 2);
  tree.AddAsIs(CypressCrown());
  return tree.Finish();
}

void AddPineSkirts(Assembly& wood, Vec3 foot, float height) {
  for (int tier = 0; tier < 3; ++tier) {
    const float bottom = height * (0.2f + 0.22f * tier), radius = height * (0.27f - 0.06f * tier);
    MeshBuilder skirt = Cone(radius, 0, height * 0.38f, 6).Smooth(0);
    skirt.Paint(
        [&](const Vertex& vertex) { return kDeepGreen.Shaded(0.95f + 0.1f * tier + vertex.position.y / height); });
    wood.AddAsIs(skirt.Rotate({0, tier * 25.f, 0}).Move(foot.WithY(bottom)));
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
  return tree.Finish();
}

MeshBuilder Palm() {
  constexpr int kFronds = 8;
  constexpr Vec3 kHead{0.5f, 9, 0};
  Assembly palm;
  const Polygon waist = Circle({0.1f, 0}, 0.19f, 5);
  palm.Skin(Circle({}, 0.32f, 5), -kRootDepth, waist, 4.5f, kWood.Shaded(0.85f));
  palm.Skin(waist, 4.5f, Circle(kHead.XZ(), 0.17f, 5), kHead.y, kWood.Shaded(0.75f));
  for (int i = 0; i < kFronds; ++i) {
    const float lift = i % 2 ? 1.5f : 0.5f;
    const Vec3 left{-0.6f, lift - 0.2f, 1.9f}, right{0.6f, lift - 0.2f, 1.9f}, tip{0, lift * 1.3f - 2.2f, 4};
    MeshBuilder frond;
    frond.AddTriangle({}, left, right);
    frond.AddTriangle(left, tip, right);
    const Vec3 turn{0, 360.f * i / kFronds, 0};
    palm.Add(frond, i % 2 ? kLime : kLeaf, kHead, turn);
    palm.Add(frond.Flip(), kLeaf, kHead, turn);
  }
  return palm.Finish();
}

/// A stand of big trees that is seen from much further than one alone. It stands on the ground at its middle, so on a
/// hillside its trunks reach far enough down to meet the slope under the outer ones.
MeshBuilder Grove(bool conifers) {
  constexpr float kRoots = 3.5f;
  Random random = RandomFor(conifers ? "Pines" : "Oaks");
  Assembly grove;
  for (const Vec2 spot : Circle({}, 7, 4)) {
    const Vec3 foot = FromXZ(spot + random.InCircle() * 2);
    if (conifers) {
      AddPine(grove, foot, random.Range(13, 20), kRoots);
    } else {
      const float radius = random.Range(4.4f, 6.2f);
      AddTrunk(grove, foot, 0.45f, 7, kBark, kRoots);
      grove.AddAsIs(Clump(foot.WithY(4 + radius), Vec3{1, 0.9f, 1} * radius, Lerp(kLeaf, kLime, random.Value()), true));
    }
  }
  return grove.Finish();
}

MeshBuilder Lump(Vec3 radii, Color color) {
  Assembly lump;
  lump.AddAsIs(Clump({0, radii.y * 0.45f, 0}, radii, color));
  return lump.Finish();
}

/// Two clumps of leaves, a smaller one leaning on a larger, so that it reads as a shrub and not as a green boulder.
MeshBuilder Shrub() {
  Assembly bush;
  bush.AddAsIs(Clump({-0.15f, 0.45f, 0}, {1, 0.9f, 1}, kLeaf));
  bush.AddAsIs(Clump({0.5f, 0.3f, 0.25f}, {0.62f, 0.55f, 0.62f}, kLeaf.Shaded(1.08f)));
  return bush.Finish();
}

MeshBuilder RoseBush() {
  Assembly bush;
  bush.AddAsIs(Clump({0, 0.3f, 0}, {0.8f, 0.6f, 0.8f}, kLeaf));
  for (int i = 0; i < 7; ++i) {
    const float out = i < 4 ? 0.6f : 0.3f;
    bush.Column(FromXZ(Heading(i * 97.f) * out, 0.98f - out * 0.75f), 0.17f, 0, 0.16f,
                Color::Hex(i % 2 ? 0xf0607c : 0xffa8b8), 3);
  }
  return bush.Finish();
}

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
  Assembly hedge;
  hedge.AddAsIs(leaves);
  return hedge.Finish();
}

}  // namespace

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
  const auto broadleaf = [&](std::string name, float range, float post, float radius, float clear_trunk, Color leaves) {
    tree(
        std::move(name), range, kLeaf, post, [=] { return Broadleaf(radius, clear_trunk, leaves); },
        [=] { return BroadleafCrown(radius, clear_trunk, leaves); });
  };
  broadleaf("StreetTree", 260, 0.62f, 2.8f, 3.1f, kLime);
  broadleaf("Oak", 320, 0.94f, 4.2f, 2.8f, kLeaf);
  broadleaf("Cherry", 260, 0.58f, 2.6f, 2.5f, kBlossom);
  broadleaf("Maple", 280, 0.7f, 3.2f, 2.8f, kCopper);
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
             return Lump({2.3f, 1.5f, 1.8f}, kGranite);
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
