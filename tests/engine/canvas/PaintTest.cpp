/*
 * Builds small canvases and checks the draw list that canvas::Collect makes of them, without a
 * device. Two helpers boil the list down to a row of colours or to a covered area, and the tests
 * change components and collect again to see order, opacity, clipping, fills and batching. The
 * last test drives an Atlas directly and looks at the patches of pixels that it hands out.
 */
#include <gmock/gmock.h>

#include "CanvasTest.h"
#include "engine/canvas/UiText.h"
#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/render/Texture.h"

namespace kestro {
namespace {

using Paint = CanvasTest;
using testing::ElementsAre;

/// The colours of plain panels, in the order in which they are drawn.
std::vector<Color> PaintedColors() {
  std::vector<Color> colors;
  const DrawList& list = canvas::Collect();
  // A plain panel is one quad of four vertices in one colour, so the first of every four stands
  // for it. Text or a sliced image would add several entries.
  for (size_t i = 0; i < list.vertices.size(); i += 4) colors.push_back(list.vertices[i].color.ToColor());
  return colors;
}

/// How many pixels the triangles cover within a region that holds their middles.
float PaintedArea(Rect region = {0, 0, 1280, 720}) {
  const DrawList& list = canvas::Collect();
  float area = 0;
  for (size_t i = 0; i < list.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return list.vertices[list.indices[i + k]].position.XY(); };
    // A triangle counts wholly or not at all, by its middle, and is not cut at the region's edge.
    if (!region.Contains((corner(0) + corner(1) + corner(2)) / 3)) continue;
    // Half the cross product of two sides; the absolute value makes the winding irrelevant.
    area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return area;
}

TEST_F(Paint, OrderIsBySortOrderThenByHierarchy) {
  UiImage& red = AddPanel({0, 0, 9, 9}, Color::kRed);
  AddPanel({0, 0, 9, 9}, Color::kGreen);
  AddPanel({0, 0, 9, 9}, Color::kBlue, &red);
  AddPanel({0, 0, 9, 9}, Color::kBlack, &Canvas::AddTo(SceneObject::Create("Under"), {}, -1));
  EXPECT_THAT(PaintedColors(), ElementsAre(Color::kBlack, Color::kRed, Color::kBlue, Color::kGreen));

  // A canvas on red with its own sort order takes red and its child blue out of the hierarchy's
  // order, past green. It still vanishes with the screen canvas above it, while black has a root
  // of its own.
  Canvas& lifted = red.Object().Add<Canvas>();
  lifted.override_sorting = true;
  lifted.sort_order = 1;
  EXPECT_THAT(PaintedColors(), ElementsAre(Color::kBlack, Color::kGreen, Color::kRed, Color::kBlue));
  screen->SetEnabled(false);
  EXPECT_THAT(PaintedColors(), ElementsAre(Color::kBlack));
}

TEST_F(Paint, ADisabledImageLeavesItsChildrenButADisabledCanvasDoesNot) {
  UiImage& parent = AddPanel({0, 0, 9, 9}, Color::kRed);
  AddPanel({0, 0, 9, 9}, Color::kBlue, &parent);
  parent.SetEnabled(false);
  EXPECT_THAT(PaintedColors(), ElementsAre(Color::kBlue));
  parent.Object().Add<Canvas>().SetEnabled(false);
  EXPECT_THAT(PaintedColors(), ElementsAre());
}

TEST_F(Paint, OpacitiesMultiplyAndClipsIntersect) {
  UiRect& outer = AddRect({100, 100, 200, 200});
  UiRect& inner = AddRect({150, -50, 200, 200}, &outer);
  for (UiRect* rect : {&outer, &inner}) {
    rect->Object().Add<UiOpacity>().alpha = 0.5f;
    rect->Object().Add<UiClip>();
  }
  // The inner rectangle starts at (250, 50), as its place is relative to the outer one. Clipped to
  // the outer x of 100 to 300 and y of 100 to 300, and to its own top at 250, it leaves 50 by 150.
  // Two opacities of a half give 0.25 * 255, rounded to 64.
  AddPanel({0, 0, 100, 100}, Color::kWhite, &inner);
  AddPanel({120, 0, 50, 100}, Color::kRed, &inner);  // Wholly outside the outer clip.
  const DrawList& list = canvas::Collect();
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.vertices[0].color.a, 64);
  EXPECT_EQ(list.batches[0].state.clip, (Rect{250, 100, 50, 150}));
}

TEST_F(Paint, FillsShowTheirShareOnTheRightSide) {
  struct Case {
    Fill fill;
    Rect filled;
  };
  using enum Fill::Kind;
  // Y grows upwards, so a fill from the top begins at y = 70. A clockwise fill starts at the top,
  // and the third value turns that start: 90 begins at the right and sweeps the lower half.
  UiImage& image = AddPanel({0, 0, 100, 100});
  for (const auto& [fill, filled] :
       {Case{{0.3f, kFromLeft}, {0, 0, 30, 100}}, Case{{0.3f, kFromTop}, {0, 70, 100, 30}},
        Case{{0.25f, kClockwise}, {50, 50, 50, 50}}, Case{{0.5f, kClockwise, 90}, {0, 0, 100, 50}}}) {
    image.fill = fill;
    // The first check finds the whole share inside the expected region, the second that nothing
    // lies elsewhere.
    EXPECT_NEAR(PaintedArea(filled), fill.amount * 10'000, 1);
    EXPECT_NEAR(PaintedArea(), fill.amount * 10'000, 1);
  }
}

TEST_F(Paint, ANineSliceKeepsItsBordersUntilTheyNoLongerFit) {
  UiImage& image = AddPanel({0, 0, 200, 10});
  image.sprite = Sprite::FromTexture(Texture::Create({32, 32, std::vector<Color8>(32 * 32)}), {8, 10, 8, 10});
  // Borders of 10 above and below need 20 of a height of 10, so they shrink to 5 each, while the 8
  // at the sides fit. The texture coordinates still span the full border.
  const DrawList::Vertex inner_corner = canvas::Collect().vertices[2];
  EXPECT_TRUE(Near(inner_corner.position, {8, 5, 0}));
  EXPECT_EQ(inner_corner.uv, (Vec2{8 / 32.f, 10 / 32.f}));
}

TEST_F(Paint, RowsOfPanelsIconsAndTextsAreOneDraw) {
  for (float y = 0; y < 700; y += 35) {
    UiImage& row = AddPanel({0, y, 300, 30});
    row.shape.corner_radius = 6;
    UiImage::AddIconTo(AddRect({0, 0, 30, 30}, &row), "steering");
    UiText::AddTo(AddRect({40, 0, 200, 30}, &row), "Настройки 123");
  }
  EXPECT_EQ(canvas::Collect().batches.size(), 1u);
}

TEST_F(Paint, SenselessSizesDrawNothingAndRecover) {
  UiImage& image = AddPanel({0, 0, 10, 10});
  image.shape.corner_radius = 3;
  UiText::AddTo(UiRect::AddTo(image.Object(), "Text").Stretch(), " ").min_size = 4;
  // The stretched text takes over the senseless width, so its shrinking to fit must cope with it
  // too.
  for (const float size : {NAN, -5.f, kInfinity}) {
    image.Rectangle().SetSizeDelta({size, 10});
    EXPECT_TRUE(canvas::Collect().indices.empty()) << size;
  }
  image.Rectangle().SetSizeDelta({10, 10});
  EXPECT_NEAR(PaintedArea(), 100, 0.1f);
}

TEST_F(Paint, TextSurvivesTheAtlasFillingUp) {
  UiText& text = UiText::AddTo(AddRect({0, 0, 1280, 720}), "WMQB");
  // Every size asks for four other large glyphs, 150 sizes in a row. Sixteen vertices mean that no
  // letter was dropped on the way.
  for (text.style.size = 150; text.style.size < 300; ++text.style.size) {
    ASSERT_EQ(canvas::Collect().vertices.size(), 16u) << text.style.size;
  }
}

TEST_F(Paint, EachCellGoesToTheDeviceOnceWithAnEmptyGutter) {
  Atlas atlas;
  // A new atlas already has one patch waiting. Taking the patches empties the queue, so the next
  // call shows just what the corner added.
  ASSERT_EQ(atlas.TakePatches().size(), 1u) << "the solid cell";
  atlas.Corner(6, 0, 0);
  const std::vector<Atlas::Patch> patches = atlas.TakePatches();
  ASSERT_EQ(patches.size(), 1u);
  const Atlas::Patch& corner = patches[0];
  EXPECT_EQ(corner.width, 6 + 1 + 2);
  EXPECT_EQ(corner.pixels.size(), static_cast<size_t>(corner.width * corner.height));
  for (int x = 0; x < corner.width; ++x) EXPECT_EQ(corner.pixels[x], 0) << x;
  // The row is 9 wide, so this is the pixel at (7, 7), the last before the gutter on the far side.
  EXPECT_EQ(corner.pixels[corner.width * 7 + 7], 255) << "the corner's inner end";
  // A corner asked for again comes from the atlas and queues no upload; Clear makes one patch due
  // again.
  atlas.Corner(6, 0, 0);
  EXPECT_TRUE(atlas.TakePatches().empty());
  atlas.Clear();
  EXPECT_EQ(atlas.TakePatches().size(), 1u);
}

}  // namespace
}  // namespace kestro
