/*
 * Paints a small picture for each button and stick direction of a gamepad, and one large outline
 * of the pad itself. Each entry of a fixed table goes through Draw, which lays the cap down first
 * and then the label and arrow on top of it. BakePadPictures writes the results under paths built
 * from the table's names, so two entries with the same name would end up at the same path.
 */
#include "content/bake/menu/MenuArt.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {
namespace {

constexpr int kSide = 96;
constexpr Vec2 kMiddle{kSide / 2, kSide / 2};
constexpr Color kFace = Color::Hex(0xf4f6fa), kInk = Color::Hex(0x0e131c);

enum class Cap { kRound, kSquare, kShoulder, kTrigger };

struct PadPicture {
  const char* button;
  Cap cap;
  const char* label;
  Vec2 arrow = {};  ///< Where its arrow points; zero for none.
};

// A label may be empty but not null, since Draw reads its first character. Arrows have unit
// length, because Draw multiplies them by pixel distances.
constexpr PadPicture kPictures[] = {
    {"L_Trigger", Cap::kTrigger, "LT"},
    {"R_Trigger", Cap::kTrigger, "RT"},
    {"L_Button", Cap::kShoulder, "LB"},
    {"R_Button", Cap::kShoulder, "RB"},
    {"L_Stick", Cap::kRound, "LS"},
    {"L_Stick_X_m", Cap::kRound, "L", {-1, 0}},
    {"L_Stick_X_p", Cap::kRound, "L", {1, 0}},
    {"L_Stick_Y_m", Cap::kRound, "L", {0, -1}},
    {"L_Stick_Y_p", Cap::kRound, "L", {0, 1}},
    {"R_Stick", Cap::kRound, "RS"},
    {"R_Stick_X_m", Cap::kRound, "R", {-1, 0}},
    {"R_Stick_X_p", Cap::kRound, "R", {1, 0}},
    {"R_Stick_Y_m", Cap::kRound, "R", {0, -1}},
    {"R_Stick_Y_p", Cap::kRound, "R", {0, 1}},
    {"Back", Cap::kShoulder, "", {-1, 0}},
    {"Start", Cap::kShoulder, "", {1, 0}},
    {"A", Cap::kRound, "A"},
    {"B", Cap::kRound, "B"},
    {"X", Cap::kRound, "X"},
    {"Y", Cap::kRound, "Y"},
    {"Left", Cap::kSquare, "", {-1, 0}},
    {"Right", Cap::kSquare, "", {1, 0}},
    {"Up", Cap::kSquare, "", {0, 1}},
    {"Down", Cap::kSquare, "", {0, -1}},
};

Rect Around(Vec2 center, Vec2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }

void DrawCap(Painter& picture, Cap cap) {
  constexpr float kRim = 4;
  const Vec2 size = cap == Cap::kRound ? Vec2{92, 92} : cap == Cap::kShoulder ? Vec2{94, 62} : Vec2{84, 84};
  // A radius of half the 92-pixel side makes the round cap a circle. The face's radius shrinks by
  // the rim as well, so the rim keeps its width round the corners.
  const float radius = cap == Cap::kRound ? 46 : cap == Cap::kSquare ? 14 : 26;
  picture.FillRect(Around(kMiddle, size), kInk, radius);
  picture.FillRect(Around(kMiddle, size - Vec2{2 * kRim, 2 * kRim}), kFace, radius - kRim);
}

void DrawArrow(Painter& picture, Vec2 center, Vec2 direction, float size) {
  const Vec2 across{direction.y, -direction.x};
  const Vec2 base = center - direction * (size * 0.55f);
  // For an arrow to the right at x 69 with size 15, the tip is at 80.25 and the base at 60.75,
  // reaching 15 to either side.
  const Vec2 corners[] = {center + direction * (size * 0.75f), base + across * size, base - across * size};
  picture.FillPolygon(corners, kInk);
}

Painter Draw(const PadPicture& design) {
  Painter picture(kSide, kSide, kInk.WithAlpha(0));
  DrawCap(picture, design.cap);
  const bool has_label = *design.label != '\0', has_arrow = design.arrow != Vec2::kZero;
  const bool both = has_label && has_arrow;
  // With both, label and arrow move apart along the arrow's direction, by 13 and 21 pixels. With
  // only one of them the zero offset keeps it in the middle.
  if (has_label) picture.Text(design.label, Around(kMiddle - design.arrow * 13, {56, both ? 30.f : 36.f}), kInk);
  if (has_arrow) DrawArrow(picture, kMiddle + design.arrow * (both ? 21.f : 0.f), design.arrow, both ? 15 : 19);
  return picture;
}

/// The pad's body: a bar with two grips, melted together.
Painter Outline() {
  Painter picture(1000, 680, Color::kWhite.WithAlpha(0));
  const auto to_segment = [](Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return (point - from - along * Clamp01(Dot(point - from, along) / Dot(along, along))).Length();
  };
  const auto body = [&](Vec2 point) {
    constexpr float kMelt = 60;
    // Folding the picture at its middle lets one grip and half a bar describe both sides.
    point.x = std::abs(point.x - 500);
    const float bar = to_segment(point, {0, 420}, {230, 420}) - 235;
    const float grip = to_segment(point, {320, 400}, {380, 125}) - 110;
    // A smooth minimum: where both distances are equal it lies 60 / 4 = 15 below them, which fills
    // the corner between bar and grip. Where they differ by 60 or more it is the plain minimum.
    return Min(bar, grip) - Square(Max(kMelt - std::abs(bar - grip), 0)) / (4 * kMelt);
  };
  picture.FillShape(picture.Area(), body, Color::Hex(0x566178));
  // Adding 4 to the distance draws the shape in by about 4 pixels, so the first fill stays visible
  // as a rim.
  picture.FillShape(
      picture.Area(), [&](Vec2 point) { return body(point) + 4; }, Color::Hex(0x252e40));
  return picture;
}

}  // namespace

void BakePadPictures(const Output& output) {
  for (const PadPicture& design : kPictures) output.WriteImage(PadPicturePath(design.button), Draw(design));
  output.WriteImage(kPadOutlinePath, Outline());
}

}  // namespace kestro::bake
