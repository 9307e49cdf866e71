/*
 * Builds the scenery of the main menu as one model with two meshes, together with the deck's
 * texture and a soft round spot. Small functions each return a MeshBuilder for one object, and
 * Terrace joins the floor, turntable and parapet into a single mesh. Parts refer to materials by
 * name, and BakePodium declares those names in the model, so a new name has to be added there too.
 */
#include "content/bake/menu/MenuArt.h"
#include "content/bake/toolkit/ModelFile.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"
#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {
namespace {

constexpr char kDeck[] = "Deck", kTable[] = "Turntable", kNeon[] = "Neon";
constexpr char kDeckTexturePath[] = "Textures/PodiumDeck.png";
constexpr Color kAmber = Color::Hex(0xffb12e), kGraphite = Color::Hex(0x2a303c), kSteel = Color::Hex(0x8d96a5);
constexpr float kHalfWidth = 30;  ///< Enough for the widest screens.
constexpr float kParapetZ = 7.5f;

Painter DeckTexture() {
  Painter slab(256, 256, Color::Hex(0x5d6472));
  slab.tiling = true;
  slab.Mottle(0.06f, 4);
  slab.Grain(0.02f);
  // The border of each repeat forms the joints between the slabs.
  slab.StrokeRect(slab.Area(), 2, Color::Hex(0x40454f));
  return slab;
}

Painter SoftSpot() {
  Painter spot(64, 64);
  spot.Shade([](Vec2 uv, Color) {
    // Distance from the middle runs from 0 to 1 at the nearest edge. Up to about 0.44 the spot is
    // fully opaque, at 0.5 its alpha is about 0.97, and from 1 on it is zero, so no square outline
    // shows.
    const float inside = Clamp01((1 - (uv * 2 - Vec2{1, 1}).Length()) * 1.8f);
    return Color::kWhite.WithAlpha(inside * inside * (3 - 2 * inside));
  });
  return spot;
}

MeshBuilder Turntable() {
  constexpr float kRadius = 3.3f;
  constexpr int kSides = 72;
  const auto ring = [](float outer, float inner, float height) {
    const Vec2 profile[] = {{outer, height}, {inner, height}};
    return Lathe(profile, kSides);
  };
  MeshBuilder table;
  table.Add(Cylinder(kRadius, kTurntableHeight, kSides).Paint(kGraphite).UseMaterial(kTable));
  // Slightly wider than the table, or the strip would be hidden inside its side.
  table.Add(Cylinder(kRadius + 0.02f, 0.035f, kSides).Move({0, 0.04f, 0}).Paint(kAmber).UseMaterial(kNeon));
  table.Add(Cylinder(kRadius + 0.22f, 0.03f, kSides).Paint(kGraphite));
  // Lifted 4 mm off the top, since two faces at the same height would flicker.
  table.Add(ring(kRadius - 0.22f, kRadius - 0.26f, kTurntableHeight + 0.004f).Paint(kSteel));
  return table;
}

MeshBuilder Parapet() {
  constexpr float kWallHeight = 0.55f, kRailHeight = 1.15f, kPostStep = 1.5f;
  MeshBuilder parapet;
  const auto span = [&](float low, float high, float half_depth) {
    return BoxBetween({-kHalfWidth, low, kParapetZ - half_depth}, {kHalfWidth, high, kParapetZ + half_depth});
  };
  parapet.Add(span(0, kWallHeight, 0.2f).Paint(Color::Hex(0x4a5160)));
  parapet.Add(span(kWallHeight, kWallHeight + 0.07f, 0.27f).Paint(Color::Hex(0xb9bcc2)));
  // A centimetre proud of the wall on both faces, so that the strip can be seen.
  parapet.Add(span(0.1f, 0.125f, 0.21f).Paint(kAmber).UseMaterial(kNeon));
  parapet.Add(span(kRailHeight, kRailHeight + 0.045f, 0.025f).Paint(kGraphite));
  parapet.Add(span(0.88f, 0.895f, 0.008f).Paint(kGraphite));
  // The step of 1.5 is exact in binary, so x lands exactly on both ends and gives 41 posts. A step
  // with rounding errors could lose the last one.
  for (float x = -kHalfWidth; x <= kHalfWidth; x += kPostStep) {
    parapet.Add(Box({0.04f, kRailHeight, 0.04f}).Paint(kGraphite), {x, kRailHeight / 2, kParapetZ});
  }
  return parapet;
}

MeshBuilder Terrace() {
  constexpr float kDepth = 22, kSlab = 1.5f;
  MeshBuilder terrace;
  // The floor reaches from z -14.5 to 7.5, where it ends under the middle of the parapet.
  terrace.Add(Grid({2 * kHalfWidth, kDepth}).Move({0, 0, kParapetZ - kDepth / 2}).MapBox(kSlab).UseMaterial(kDeck));
  return terrace.Add(Turntable()).Add(Parapet());
}

/// A lit board on a foot, facing -z.
MeshBuilder GunRack() {
  MeshBuilder rack;
  rack.Add(BevelledBox({1.16f, 0.42f, 0.42f}, 0.02f).Paint(kGraphite), {0, 0.21f, 0});
  rack.Add(BevelledBox({1.16f, 1.06f, 0.08f}, 0.02f).Paint(kGraphite), {0, 0.95f, 0.06f});
  // The colours are chosen in the box's own coordinates, before Add moves it up. Its upper corners
  // are therefore above 0 and lighter, which gives a gradient; after the move all corners would
  // be.
  rack.Add(Box({1.06f, 0.9f, 0.01f}).UseMaterial(kNeon).Paint([](const Vertex& corner) {
    return corner.position.y > 0 ? Color::Hex(0xe9e4d8) : Color::Hex(0xa5a8b0);
  }),
           {0, 0.97f, 0.015f});
  rack.Add(Box({1.06f, 0.02f, 0.01f}).Paint(kAmber).UseMaterial(kNeon), {0, 0.33f, -0.212f});
  return rack;
}

}  // namespace

// The model names the deck's texture by the same path that the image is written to below.
void BakePodium(const Output& output) {
  ModelFile model;
  model.materials = {{.name = kDeck, .texture = kDeckTexturePath},
                     {.name = kTable, .floats = {{"_Gloss", 0.45f}}},
                     {.name = kNeon, .shader = "Unlit"}};
  model.AddMesh("Terrace", Terrace());
  model.AddMesh("GunRack", GunRack());
  output.WriteModel(kPodiumModelPath, model);
  output.WriteImage(kDeckTexturePath, DeckTexture());
  output.WriteImage(kSoftSpotPath, SoftSpot());
}

}  // namespace kestro::bake
