// Road markings and stains. Up in a picture is ahead of its instance.
#include "content/bake/city/models/Catalogue.h"
#include "content/bake/toolkit/Painter.h"
#include "content/bake/toolkit/Palette.h"

namespace kestro::bake {
namespace {

using namespace palette;

constexpr int kSize = 256;

void Zebra(Painter& picture, int stripes) {
  const float pitch = static_cast<float>(kSize) / stripes;
  for (int i = 0; i < stripes; ++i) picture.FillRect({(i + 0.25f) * pitch, 8, pitch / 2, kSize - 16}, kRoadWhite);
}

/// Straight on, or a turn to the `side`.
void Arrow(Painter& picture, float side) {
  picture.FillRect({114, 8, 28, 170}, kRoadWhite);
  picture.FillPolygon(std::array<Vec2, 3>{{{84, 176}, {128, 250}, {172, 176}}}, kRoadWhite);
  const auto at = [&](float x, float y) { return Vec2{128 + side * x, y}; };
  picture.FillPolygon(std::array{at(0, 50), at(0, 78), at(70, 112), at(70, 84)}, kRoadWhite);
  picture.FillPolygon(std::array{at(66, 62), at(66, 142), at(120, 112)}, kRoadWhite);
}

/// Worn iron, a little darker than the tarmac round it; a black lid reads as a hole from a car.
constexpr Color kManholeIron = kSteel.Shaded(0.52f);

void Manhole(Painter& picture) {
  picture.FillCircle({128, 128}, 122, kManholeIron);
  for (const float radius : {34.f, 72.f, 110.f}) picture.StrokeCircle({128, 128}, radius, 12, kIron);
}

void Repair(Painter& picture) {
  // Fresh tarmac is only a shade darker than the old, with its seam a little darker still.
  picture.FillRect({10, 10, 236, 236}, Color::kBlack.WithAlpha(0.08f), 10);
  picture.StrokeRect({8, 8, 240, 240}, 4, Color::kBlack.WithAlpha(0.16f), 12);
}

void ParkingBays(Painter& picture) {
  for (int i = 0; i <= 4; ++i) picture.FillRect({2 + i * 62.f, 4, 3.5f, 248}, kRoadWhite);
  picture.FillRect({2, 4, 251, 6}, kRoadWhite);
}

struct DecalPicture {
  std::string_view name;
  Color ground;  ///< What its edges fade into in the smaller mipmaps.
  /// Few rows keep it sharp at a driver's flat angle, where the mipmap is chosen by its length.
  int rows;
  void (*paint)(Painter&);
};

constexpr DecalPicture kDecals[] = {
    {"Zebra", kRoadWhite, 16, [](Painter& picture) { Zebra(picture, 11); }},
    {"ZebraWide", kRoadWhite, 16, [](Painter& picture) { Zebra(picture, 17); }},
    {"ArrowLeft", kRoadWhite, 64, [](Painter& picture) { Arrow(picture, -1); }},
    {"ArrowRight", kRoadWhite, 64, [](Painter& picture) { Arrow(picture, 1); }},
    {"Manhole", kManholeIron, 128, Manhole},
    {"Repair", Color::kBlack, 64, Repair},
    {"ParkingBays", kRoadWhite, 64, ParkingBays},
};

}  // namespace

void AddDecals(Catalogue& catalogue) {
  for (const DecalPicture& decal : kDecals) {
    catalogue.push_back({std::string(decal.name), ObjectType::Kind::kDecal, ObjectType::Solid::kNone});
  }
}

void PaintDecals(Textures& textures) {
  for (const DecalPicture& decal : kDecals) {
    Painter picture(kSize, kSize);
    decal.paint(picture);
    Painter squeezed(kSize, decal.rows);
    squeezed.Draw(picture, squeezed.Area());
    squeezed.Shade([&](Vec2 uv, Color color) {
      return color.a > 0 ? color.WithAlpha(color.a * (0.72f + 0.28f * TilingNoise(uv, 12, 3)))
                         : decal.ground.WithAlpha(0);
    });
    textures.emplace(TypeNamed(decal.name).DecalTexturePath(), squeezed);
  }
}

}  // namespace kestro::bake
