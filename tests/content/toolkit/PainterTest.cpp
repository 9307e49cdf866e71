/*
 * Paints shapes, noise and text with Painter and checks the pixels that come out. Shapes are
 * judged by their summed opacity, which stands for an area in pixels, so an edge may be softened
 * as long as the sum comes within 2% of the computed area.
 */
#include <gtest/gtest.h>

#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {
namespace {

/// The opacity of the picture, summed: the painted area in pixels.
float Coverage(const Painter& picture) {
  float sum = 0;
  for (int i = 0; i < picture.Width() * picture.Height(); ++i) {
    sum += picture.At(i % picture.Width(), i / picture.Width()).a;
  }
  return sum;
}

TEST(Painter, ShapesCoverTheirArea) {
  // A concave arrow head: a triangle of 800 less the notch of 200 makes 600, so filling the hull
  // would fail.
  constexpr Vec2 kArrowHead[] = {{10, 10}, {30, 50}, {50, 10}, {30, 20}};
  const struct {
    std::function<void(Painter&)> paint;
    float area;
  } cases[] = {
      {[](Painter& p) {
         p.FillRect({4, 4, 20, 10}, Color::kRed);
       },
       200},
      {[](Painter& p) {
         // The stroke lies inside the rectangle: 20 * 10 - 16 * 6 = 104.
         p.StrokeRect({4, 4, 20, 10}, 2, Color::kRed);
       },
       104},
      {[](Painter& p) {
         p.FillCircle({0, 0}, 20, Color::kRed);
       },
       100 * kPi},
      {[](Painter& p) {
         p.tiling = true, p.FillCircle({0, 0}, 20, Color::kRed);
       },
       400 * kPi},
      {[](Painter& p) {
         p.Line({10, 10}, {40, 50}, 4, Color::kRed);
       },
       200 + 4 * kPi},
      {[&](Painter& p) { p.FillPolygon(kArrowHead, Color::kRed); }, 600},
  };
  for (const auto& [paint, area] : cases) {
    Painter picture(64, 64);
    paint(picture);
    EXPECT_NEAR(Coverage(picture), area, area * 0.02f);
  }
}

TEST(Painter, NoiseTiles) {
  EXPECT_NEAR(TilingNoise({0.999f, 0.3f}, 5, 3), TilingNoise({0, 0.3f}, 5, 3), 0.01f);
  EXPECT_NE(TilingNoise({0.5f, 0.3f}, 5, 3), TilingNoise({0, 0.3f}, 5, 3));
}

TEST(Painter, TextStandsUprightInItsBox) {
  Painter picture(64, 64);
  // The box spans y from 12 to 52 and y grows upwards, so row 13 is the foot and row 54 is
  // outside.
  picture.Text("T", {0, 12, 64, 40}, Color::kWhite);
  EXPECT_EQ(picture.At(32, 13).a, 1);  // The stem's foot.
  EXPECT_EQ(picture.At(22, 13).a, 0);
  EXPECT_EQ(picture.At(22, 50).a, 1);  // The bar.
  EXPECT_EQ(picture.At(32, 54).a, 0);
}

}  // namespace
}  // namespace kestro::bake
