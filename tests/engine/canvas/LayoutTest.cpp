/*
 * Places rectangles on a canvas and compares their corners with positions worked out by hand, in
 * pixels from the bottom left of the screen. Most checks come right after a change, without a
 * frame in between, so the layout must be up to date whenever it is read.
 */
#include "CanvasTest.h"
#include "engine/scene/Templates.h"

namespace kestro {
namespace {

using Layout = CanvasTest;

// Corners run from the bottom left through the top left, top right and bottom right, so 0 and 2
// span the rectangle.
testing::AssertionResult Covers(const UiRect& rect, Vec2 bottom_left, Vec2 top_right) {
  const auto corners = rect.WorldCorners();
  const auto low = Near(corners[0], {bottom_left.x, bottom_left.y, 0}, 0.01f);
  return low ? Near(corners[2], {top_right.x, top_right.y, 0}, 0.01f) : low;
}

TEST_F(Layout, AnchorsFollowTheScreenEvenWhileHidden) {
  UiRect& corner = UiRect::AddTo(screen->Object(), "Corner").Place(anchor::kTopRight, {-10, -20}, {100, 50});
  UiRect& inner = UiRect::AddTo(corner.Object(), "Inner").Stretch(1, 2, 3, 4);
  // The corner box ends 10 from the right and 20 from the top, so it spans (1170, 650) to (1270,
  // 700). The insets 1, 2, 3 and 4 are taken off its left, bottom, right and top.
  EXPECT_TRUE(Covers(inner, {1171, 652}, {1267, 696}));

  corner.Object().SetActive(false);
  display::SetMode(800, 600, false);
  EXPECT_TRUE(Covers(inner, {691, 532}, {787, 576}));
  EXPECT_EQ(corner.AnchoredPosition(), (Vec2{-10, -20}));
}

TEST_F(Layout, ResizingAParentMovesItsChildrensObjectsAtOnce) {
  UiRect& bar = AddRect({0, 0, 100, 10});
  UiRect& tip = UiRect::AddTo(bar.Object(), "Tip").Place(anchor::kRight, {}, {4, 4});
  bar.SetSizeDelta({300, 10});
  EXPECT_TRUE(Near(tip.Object().Position(), {300, 5, 0}));
}

TEST_F(Layout, MovingTheObjectChangesTheAnchoredPosition) {
  UiRect& marker = UiRect::AddTo(screen->Object(), "Marker").Place(anchor::kTopLeft, {}, {10, 10});
  marker.Object().SetPosition({200, 700, 0});
  display::SetMode(1280, 1000, false);
  Step();
  // 700 is 20 below the old top of 720. That offset is kept when the screen grows to 1000.
  EXPECT_EQ(marker.AnchoredPosition(), (Vec2{200, -20}));
}

TEST_F(Layout, ReparentingKeepsEitherThePlaceOnScreenOrTheAnchoredPosition) {
  UiRect& shelf = AddRect({500, 300, 200, 100});
  UiRect& kept = AddRect({10, 10, 20, 20});
  UiRect& moved = AddRect({10, 10, 20, 20});
  kept.Object().SetParent(&shelf.Object(), Keep::kWorldPose);
  moved.Object().SetParent(&shelf.Object(), Keep::kLocalPose);
  EXPECT_TRUE(Covers(kept, {10, 10}, {30, 30}));
  EXPECT_TRUE(Covers(moved, {510, 310}, {530, 330}));
}

TEST_F(Layout, CornersTurnAndMirrorAboutThePivot) {
  UiRect& rect = AddRect({100, 100, 40, 20});
  rect.Object().SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(Covers(rect, {100, 100}, {60, 120}));
  rect.Object().SetLocalScale(Vec3::kOne);
  rect.Object().SetLocalRotation(Quat::FromEuler(0, 0, 90));
  // The pivot is the bottom left corner at (100, 100). A quarter turn takes the top left corner
  // from (0, 20) to (-20, 0) relative to it.
  EXPECT_TRUE(Near(rect.WorldCorners()[1], {80, 100, 0}));
  EXPECT_TRUE(Near(rect.WorldCorners()[3], {100, 140, 0}));
}

TEST_F(Layout, AScaledCanvasCoversTheScreenAloneAndWhenNested) {
  display::SetMode(2560, 1600, false);
  SceneObject& design = SceneObject::CreateTemplate("Menu");
  Canvas::AddTo(design, {1280, 720});
  UiRect::AddTo(design, "Button").Place(anchor::kTopLeft, {10, -10}, {100, 40});

  const Ref<SceneObject> menu = design.Clone();
  const UiRect& button = *menu->FindChild("Button")->Get<UiRect>();
  // The scale is the smaller of 2560 / 1280 = 2 and 1600 / 720 = 2.2, so the design fits and gains
  // height: 1600 / 2 = 800.
  EXPECT_TRUE(Covers(button, {20, 1500}, {220, 1580}));
  EXPECT_EQ(menu->Get<UiRect>()->Size(), (Vec2{1280, 800}));
  menu->SetParent(&AddRect({0, 0, 640, 360}).Object());
  // Inside the smaller parent the scale is 640 / 1280 = 0.5, so the button's left edge is at 5 and
  // its top at 360 - 5 = 355.
  EXPECT_TRUE(Covers(button, {5, 335}, {55, 355}));
}

TEST_F(Layout, AnOutermostCanvasIgnoresWhereItsParentStands) {
  SceneObject& holder = SceneObject::Create("Holder");
  holder.SetPose({50, 3, 9}, Quat::FromEuler(0, 40, 0));
  holder.SetLocalScale(Vec3::kOne * 2);
  EXPECT_TRUE(Covers(Canvas::AddTo(holder.AddChild("Canvas")).Rectangle(), {0, 0}, {1280, 720}));
}

}  // namespace
}  // namespace kestro
