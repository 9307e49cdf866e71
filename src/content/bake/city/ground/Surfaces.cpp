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

/// Sand that the wind has laid in ripples: each rises gently on its windward side to a crest and falls steeply into
/// the shade on its lee, over broad paler and darker drifts, with a shell or a pebble here and there. Eddies round the
/// dunes turned the wind, so the ripples run three ways in patches a few metres across, and cross where two meet.
void PaintSand(Painter& picture) {
  constexpr int kSpecks = 96;
  struct Wind {
    int across, along;  ///< Ripples over the texture each way, so that it still tiles.
    uint32_t seed;
  };
  constexpr Wind kWinds[] = {{0, 14, 0}, {8, 11, 31}, {-9, 11, 37}};
  constexpr float kSharpness = 16;  // How narrow the bands are where one patch gives way to the next.
  picture.Shade([&](Vec2 uv, Color base) {
    float ripples = 0, weights = 0;
    for (const auto& [across, along, seed] : kWinds) {
      const float phase = uv.x * across + uv.y * along + 3 * TilingNoise(uv, 4, 2, seed);
      const float rise = phase - std::floor(phase);
      const float ripple = rise < 0.8f ? SmoothStep(rise / 0.8f) : 1 - SmoothStep((rise - 0.8f) / 0.2f);
      const float weight = std::exp(kSharpness * TilingNoise(uv, 2, 1, seed + 1));
      ripples += ripple * weight;
      weights += weight;
    }
    const float drift = TilingNoise(uv, 3, 2, 11);
    return base.Shaded((0.95f + 0.075f * ripples / weights) * (0.96f + 0.08f * drift));
  });
  picture.Shade([](Vec2 uv, Color base) {
    const int x = ToInt(uv.x * kSpecks), y = ToInt(uv.y * kSpecks);
    const float chance = CellNoise(x, y, 12);
    if (chance < 0.94f) return base;
    const Vec2 centre{(x + 0.5f) / kSpecks, (y + 0.5f) / kSpecks};
    if (DistanceBetween(uv, centre) * kSpecks > 0.3f) return base;
    return chance < 0.97f ? base * Color{0.72f, 0.68f, 0.64f} : base * Color{1.06f, 1.04f, 1.02f};
  });
  picture.Mottle(0.03f, 6);
  picture.Grain(0.05f);
}

/// Where a pixel lies among the stones of a tiling field of `cells` by `cells`, each one's middle shaken about in
/// its square.
struct StoneCell {
  int x = 0, y = 0;                     ///< The nearest stone's square.
  Vec2 offset;                          ///< From its middle to the pixel, in squares.
  float nearest = 1e9f, second = 1e9f;  ///< Distances to the nearest and the next nearest middles, in squares.
};

StoneCell NearestStone(Vec2 uv, int cells, uint32_t seed) {
  const Vec2 at = uv * static_cast<float>(cells);
  const int column = ToInt(std::floor(at.x)), row = ToInt(std::floor(at.y));
  StoneCell cell;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = column + dx, y = row + dy;
      const int wrapped_x = (x % cells + cells) % cells, wrapped_y = (y % cells + cells) % cells;
      const Vec2 middle{x + 0.15f + 0.7f * CellNoise(wrapped_x, wrapped_y, seed),
                        y + 0.15f + 0.7f * CellNoise(wrapped_x, wrapped_y, seed + 1)};
      const float distance = DistanceBetween(at, middle);
      if (distance < cell.nearest) {
        cell.second = cell.nearest;
        cell = {wrapped_x, wrapped_y, at - middle, distance, cell.second};
      } else {
        cell.second = Min(cell.second, distance);
      }
    }
  }
  return cell;
}

/// The rocks of the shore: broken stone, each block's faces tilted to the light its own way and split from the next
/// by a dark crack, with patches of lichen and wet darker hollows, so that it reads as rock and not as a paved slope or
/// a grey sheet.
void PaintRock(Painter& picture) {
  constexpr int kBlocks = 4, kSplits = 11;
  constexpr uint32_t kSeed = 21;
  picture.Shade([](Vec2 uv, Color base) {
    const StoneCell block = NearestStone(uv, kBlocks, kSeed), split = NearestStone(uv, kSplits, kSeed + 5);
    // A block's face leans one way, so it darkens across itself towards the crack on its shadowed side; the smaller
    // pieces it has split into each lean a little more or less.
    const float lean = CellNoise(block.x, block.y, kSeed + 2) * 2 * kPi;
    const float tilt = block.offset.x * std::cos(lean) + block.offset.y * std::sin(lean);
    const float face = 0.84f + 0.2f * CellNoise(block.x, block.y, kSeed + 3) + 0.3f * tilt +
                       0.1f * (CellNoise(split.x, split.y, kSeed + 6) - 0.5f);
    // Cracks between blocks open and close along their length; the splits within a block are hairlines.
    const float width = 0.03f + 0.1f * TilingNoise(uv, 6, 2, kSeed + 4);
    const float crack = Min(SmoothStep((block.second - block.nearest) / width),
                            Lerp(0.55f + 0.45f * CellNoise(split.x, split.y, kSeed + 7), 1,
                                 SmoothStep((split.second - split.nearest) / 0.05f)));
    const float patches = TilingNoise(uv, 5, 3, 7), hollows = TilingNoise(uv, 9, 3, 8);
    const Color lichen = Lerp(Color::kWhite, Color{1.02f, 1.03f, 0.84f}, SmoothStep((patches - 0.6f) / 0.15f));
    // Some blocks are of a warmer stone than others, weathered to buff, some cooler.
    const Color stone = Lerp(Color{0.94f, 0.97f, 1.03f}, Color{1.05f, 1, 0.9f}, CellNoise(block.x, block.y, kSeed + 8));
    return base.Shaded(face * (0.84f + 0.24f * hollows) * Lerp(0.4f, 1, crack)) * stone * lichen;
  });
  picture.Mottle(0.07f, 24, 2, 9);
  picture.Grain(0.07f);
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
