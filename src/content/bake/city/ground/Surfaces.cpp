#include "content/bake/city/ground/Surfaces.h"

#include "content/bake/toolkit/ModelFile.h"
#include "content/bake/toolkit/Painter.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

constexpr int kSize = 512;

void PaintAsphalt(Painter& picture) {
  picture.Mottle(0.07f, 4, 4);
  picture.Grain(0.07f);
}

void PaintPaving(Painter& picture) {
  constexpr int kSlab = 64;
  picture.Shade([](Vec2 uv, Color base) {
    const int x = ToInt(uv.x * kSize), y = ToInt(uv.y * kSize);
    if (x % kSlab < 2 || y % kSlab < 2) return base.Shaded(0.8f);
    return base.Shaded(0.96f + 0.08f * CellNoise(x / kSlab, y / kSlab));
  });
  picture.Mottle(0.03f, 6);
  picture.Grain(0.025f);
}

/// Concrete cast in slabs of a quarter of the texture, each poured a shade apart, so that a wide apron or a drive reads
/// as laid rather than as one grey sheet; the joints between them are darker.
void PaintStone(Painter& picture) {
  constexpr int kSlab = kSize / 4;
  picture.Shade([](Vec2 uv, Color base) {
    const int x = ToInt(uv.x * kSize), y = ToInt(uv.y * kSize);
    return base.Shaded(0.96f + 0.08f * CellNoise(x / kSlab, y / kSlab, 5));
  });
  picture.Mottle(0.05f, 2, 2, 3);
  picture.Mottle(0.06f, 5, 5);
  picture.Grain(0.03f);
  // A texel is 2 cm here: joints one texel wide, or close by they read as grooves a hand wide.
  for (int joint = 0; joint < kSize; joint += kSlab) {
    const auto at = static_cast<float>(joint);
    picture.FillRect({0, at, kSize, 1}, Color::kBlack.WithAlpha(0.26f));
    picture.FillRect({at, 0, 1, kSize}, Color::kBlack.WithAlpha(0.26f));
  }
}

void PaintGrass(Painter& picture) {
  picture.Shade([](Vec2 uv, Color base) {
    return base * Lerp(Color{0.84f, 0.93f, 0.9f}, Color{1.1f, 1.04f, 0.92f}, TilingNoise(uv, 5, 5));
  });
  picture.Mottle(0.09f, 128, 2, 1);
  picture.Grain(0.05f);
}

void PaintSand(Painter& picture) {
  picture.Shade([](Vec2 uv, Color base) {
    return base.Shaded(1 + 0.014f * std::sin(2 * kPi * (uv.y * 14 + 3 * TilingNoise(uv, 4, 2))));
  });
  picture.Mottle(0.03f, 6);
  picture.Grain(0.04f);
}

/// The rocks of the shore: weathered stone in patches of lichen and wet darker hollows, with no joints, so that it
/// reads as rock and not as a paved slope.
void PaintRock(Painter& picture) {
  picture.Shade([](Vec2 uv, Color base) {
    const float patches = TilingNoise(uv, 3, 3, 7), hollows = TilingNoise(uv, 9, 3, 8);
    const Color lichen = Lerp(Color::kWhite, Color{1.04f, 1.02f, 0.9f}, SmoothStep((patches - 0.55f) / 0.2f));
    return base.Shaded(0.8f + 0.32f * hollows) * lichen;
  });
  picture.Mottle(0.08f, 24, 2, 9);
  picture.Grain(0.06f);
}

}  // namespace

std::string TileModelPath(int x, int z) { return fmt::format("Models/Ground/Tile_{}_{}.glb", x, z); }

MaterialSpec SurfaceMaterialSpec(Surface surface, int layer) {
  if (layer < 0 || layer >= kGroundLayers) throw std::out_of_range(fmt::format("No ground layer {}", layer));
  const std::string name(kSurfaceNames[static_cast<int>(surface)]);
  if (surface == Surface::kShade) return {.name = name, .shader = "UnlitTransparent", .depth_offset = -kGroundLayers};
  return {.name = layer == 0 ? name : fmt::format("{}{}", name, layer),
          .texture = surface == Surface::kPaint ? "" : "Textures/City/Ground" + name + ".png",
          // Road paint lies a few millimetres over its road, which far off is less than a step of the depth buffer.
          .depth_offset = static_cast<float>(-layer - (surface == Surface::kPaint ? 1 : 0))};
}

float MetresPerTexture(Surface surface) { return surface == Surface::kPaving ? 6.25f : 10; }

void PaintSurfaces(Textures& textures) {
  for (int surface = 0; const auto paint : {PaintAsphalt, PaintPaving, PaintStone, PaintGrass, PaintSand, PaintRock}) {
    Painter picture(kSize, kSize, Color::kWhite.Shaded(0.93f));
    paint(picture);
    textures.emplace(SurfaceMaterialSpec(static_cast<Surface>(surface++)).texture, picture);
  }
}

}  // namespace kestro::bake
