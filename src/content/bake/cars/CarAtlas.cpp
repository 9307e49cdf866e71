/*
 * Paints one texture that the cars share, with lamps, grilles, plates, names and plain colour
 * swatches each in a cell of their own, and gives meshes the texture coordinates of those cells.
 * `PixelsOf` is the single source of the layout: `BakeCarAtlas` paints by it and `TrimRegion` maps
 * by it, so the two agree as long as both go through it. Gloss travels in the alpha channel. A
 * half-size companion image with the same layout holds the lamps and dials on black, and a
 * separate image holds broken glass.
 */
#include "content/bake/cars/CarAtlas.h"

#include "content/bake/cars/CarDesign.h"
#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"
#include "content/bake/toolkit/Palette.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

constexpr int kWidth = 1024, kHeight = 1024;
// Four cells of 256 fill the width of 1024, so the 16 pictures take four rows, 384 pixels in
// height.
constexpr float kCellWidth = 256, kCellHeight = 96;  // Pictures fill the four lower rows.
constexpr float kLabelWidth = 128, kLabelHeight = 32;
constexpr float kSwatchSize = 32;
constexpr float kBleed = 2;  // Kept clear around a picture, against its neighbours in the mipmaps.

constexpr Color kBlack = Color::Hex(0x0d0e10), kHousing = Color::Hex(0x23272d), kLens = Color::Hex(0xf4f8ff);
constexpr Color kDeepRed = Color::Hex(0x6e0c10), kRed = Color::Hex(0xc4161a), kBrightRed = Color::Hex(0xff4034);
constexpr Color kAmber = Color::Hex(0xf59a1e);

struct Swatch {
  Color color;
  float gloss;
};
/// In the order of `Trim`, from `kShadow` on.
constexpr Swatch kSwatches[] = {
    {kBlack, 0},
    {Color::Hex(0x2b2d31), 0.15f},
    {Color::Hex(0x111216), 0.6f},
    {Color::Hex(0x28292c), 0.05f},
    {Color::Hex(0xb4bac2), 1},
    {Color::Hex(0x8e949c), 0.7f},
    {Color::Hex(0x62676e), 0.3f},
    {palette::kChalk, 0.3f},
    {kAmber, 0.5f},
    {kRed, 0.5f},
    {Color::Hex(0x1c2835), 1},
    {Color::Hex(0x8c8880), 0},
    {Color::Hex(0x35373c), 0},
    {Color::Hex(0x7d563c), 0.1f},
};
// `PixelsOf` and `Name` find a swatch by its distance from `kShadow`, so a missing or extra one
// would shift the colours after it.
static_assert(std::size(kSwatches) == static_cast<int>(Trim::kLeather) - static_cast<int>(Trim::kShadow) + 1);

// Above the pictures, the models' names, eight to a row; below them, a row of numbers for each model.
constexpr int kRoom = 16;  // Models.
constexpr int kNamesInARow = kWidth / static_cast<int>(kLabelWidth);
constexpr float kNameRow = 4 * kCellHeight;
// The division rounds up to whole rows of names: 16 models need (16 + 7) / 8 = 2 rows, so the
// plates start at 384 + 2 * 32 = 448.
constexpr float kPlateRows = kNameRow + (kRoom + kNamesInARow - 1) / kNamesInARow * kLabelHeight;
constexpr float kBlankPlateRow = kHeight - kSwatchSize - kLabelHeight;
// The numbers of one model fill the whole width, and a step of 128 / 1024 = 0.125 in texture
// coordinates leads from one to the next.
static_assert(kPlateNumbers * kLabelWidth == kWidth && kPlateStep.x == kLabelWidth / kWidth);
// It fits exactly: 448 + 16 * 32 = 960, where the blank plate's row begins. Room for a 17th model
// would take a third row of names and reach 1024, so the layout has to change first.
static_assert(kPlateRows + kRoom * kLabelHeight <= kBlankPlateRow);

// The cell of a trim in atlas pixels; `car` matters only for plates and names, `number` only for
// plates. Picture 5 is at (256, 96), number 2 of car 3 at (256, 448 + 96 = 544), and the name of
// car 9 at (128, 384 + 32 = 416). The divisions are meant to be whole, as they pick the row.
Rect PixelsOf(Trim trim, int car, int number = 0) {
  const int index = static_cast<int>(trim);
  if (trim < Trim::kPlate) return {index % 4 * kCellWidth, index / 4 * kCellHeight, kCellWidth, kCellHeight};
  if (trim == Trim::kPlate) return {number * kLabelWidth, kPlateRows + car * kLabelHeight, kLabelWidth, kLabelHeight};
  if (trim == Trim::kName) {
    return {car % kNamesInARow * kLabelWidth, kNameRow + car / kNamesInARow * kLabelHeight, kLabelWidth, kLabelHeight};
  }
  if (trim == Trim::kBlankPlate) return {0, kBlankPlateRow, kLabelWidth, kLabelHeight};
  return {(index - static_cast<int>(Trim::kShadow)) * kSwatchSize, kHeight - kSwatchSize, kSwatchSize, kSwatchSize};
}

void PaintProjector(Painter& p, Vec2 center, float radius) {
  p.FillCircle(center, radius, palette::kChrome);
  p.FillCircle(center, radius * 0.84f, palette::kSteel);
  p.FillCircle(center, radius * 0.7f, kLens, radius * 0.3f);
}

void PaintTailRing(Painter& p, Vec2 center, float radius, Color middle) {
  p.FillCircle(center, radius, kDeepRed);
  p.StrokeCircle(center, radius * 0.72f, radius * 0.3f, kBrightRed);
  p.FillCircle(center, radius * 0.3f, middle);
}

// The pictures. Each has the proportions of its usual place on a car, with the car's middle to the left.

Painter TwinHeadLamp() {
  Painter p(320, 96, kHousing);
  PaintProjector(p, {80, 54}, 30);
  PaintProjector(p, {160, 54}, 34);
  p.Line({20, 12}, {215, 12}, 11, kLens);
  p.Line({215, 12}, {232, 80}, 11, kLens);
  p.FillRect({254, 22, 52, 56}, kAmber, 8);
  return p;
}

Painter RoundHeadLamp() {
  // Square, although its atlas cell is 256 by 96: the lamp is distorted in the atlas and comes out
  // round again on a square place on the car.
  Painter p(128, 128, palette::kChrome);
  p.FillCircle({64, 64}, 55, kHousing);
  p.StrokeCircle({64, 64}, 45, 12, kLens);
  PaintProjector(p, {64, 64}, 36);
  return p;
}

Painter BlockHeadLamp() {
  Painter p(192, 96, kHousing);
  p.FillRect({8, 8, 132, 80}, palette::kChrome, 10);
  PaintProjector(p, {42, 48}, 30);
  PaintProjector(p, {106, 48}, 30);
  p.FillRect({146, 8, 38, 80}, kAmber, 8);
  return p;
}

Painter LoopTailLamp() {
  Painter p(360, 96, kDeepRed);
  p.StrokeRect({10, 10, 340, 76}, 17, kBrightRed, 26);
  p.FillRect({44, 39, 84, 18}, palette::kChalk, 8);
  p.FillRect({138, 39, 176, 18}, kRed, 8);
  p.StrokeRect(p.Area(), 4, kBlack);
  return p;
}

Painter RoundTailLamp() {
  Painter p(216, 96, kBlack);
  PaintTailRing(p, {52, 48}, 46, palette::kChalk);
  PaintTailRing(p, {164, 48}, 46, kRed);
  return p;
}

Painter BarredTailLamp() {
  Painter p(312, 96, palette::kChrome);
  p.FillRect({5, 5, 302, 86}, kBlack, 6);
  for (float x : {12.f, 110.f, 208.f}) {
    p.FillRect({x, 12, 92, 72}, kRed, 8);
    p.FillRect({x + 14, 26, 64, 44}, kBrightRed, 8);
  }
  return p;
}

Painter UprightTailLamp() {
  Painter p(96, 160, kDeepRed);
  p.FillRect({8, 66, 80, 86}, kBrightRed, 14);
  p.FillRect({26, 86, 44, 46}, kRed, 10);
  p.FillRect({8, 38, 80, 22}, kAmber, 4);
  p.FillRect({8, 10, 80, 22}, palette::kChalk, 4);
  p.StrokeRect(p.Area(), 3, kBlack);
  return p;
}

Painter Dials() {
  Painter p(256, 96, kBlack);
  for (Vec2 center : {Vec2{64, 48}, Vec2{192, 48}}) {
    p.StrokeCircle(center, 42, 3, palette::kSteel);
    for (int tick = 0; tick <= 8; ++tick) {
      // Nine ticks, 30 degrees apart, run from -30 to 210 degrees and leave a gap of 120 degrees.
      const Vec2 out{std::cos((tick * 30 - 30) * kDegToRad), std::sin((tick * 30 - 30) * kDegToRad)};
      p.Line(center + out * 30, center + out * 37, 2.5f, kLens);
    }
    p.Line(center, center + Vec2{-24, 18}, 3, kBrightRed);
  }
  p.FillRect({114, 34, 28, 28}, palette::kTeal, 3);
  return p;
}

Painter MeshGrille() {
  Painter p(256, 96, Color::Hex(0x34373c));
  for (int row = 0; row <= 5; ++row) {
    for (int column = -1; column < 20; ++column) {
      // Odd rows shift by 6.5, half the spacing of 13, to stagger the holes. Columns start at -1
      // and the first row at -8 so that the pattern runs over the edges with no bare margin.
      p.FillRect({column * 13.f + row % 2 * 6.5f, row * 19.f - 8, 11, 14}, kBlack, 4);
    }
  }
  return p;
}

Painter BarGrille() {
  Painter p(320, 96, kBlack);
  for (float y : {22.f, 45.f, 68.f}) p.FillRect({0, y, 320, 6}, palette::kSteel);
  p.StrokeRect(p.Area(), 7, palette::kChrome, 10);
  p.FillRect({142, 28, 36, 40}, palette::kChrome, 12);
  return p;
}

Painter SlotGrille() {
  Painter p(320, 96, palette::kSteel);
  // Slots 0 to 4 make one row and 5 to 9 the other: slot 7 is at x = 9 + 2 * 61 = 131, y = 9 + 42
  // = 51.
  for (int slot = 0; slot < 10; ++slot) p.FillRect({9 + slot % 5 * 61.f, 9 + slot / 5 * 42.f, 56, 36}, kBlack, 8);
  return p;
}

Painter Diffuser() {
  Painter p(256, 96);
  p.Gradient(p.Area(), kBlack, Color::Hex(0x2b2d31));
  // A fin is 3 wide, so starting at 126.5 puts the middle one exactly on the centre line at 128.
  for (int fin = -2; fin <= 2; ++fin) p.FillRect({126.5f + fin * 22, 0, 3, 62}, palette::kIron);
  return p;
}

Painter Badge() {
  Painter p(96, 96, palette::kChrome);
  p.FillCircle({48, 48}, 37, palette::kNavy);
  constexpr Vec2 kBird[] = {{48, 22}, {18, 64}, {40, 55}, {48, 72}, {56, 55}, {78, 64}};
  p.FillPolygon(kBird, palette::kChrome);
  return p;
}

Painter Rim() {
  Painter p(128, 128, Color::Hex(0xc9cdd2));
  p.FillCircle({64, 64}, 54, kHousing);
  for (int spoke = 0; spoke < 8; ++spoke) {
    p.Line({64, 64}, Vec2{64, 64} + Vec2{std::cos(spoke * kPi / 4), std::sin(spoke * kPi / 4)} * 56, 15,
           Color::Hex(0xc9cdd2));
  }
  return p;
}

Painter Shutter() {
  Painter p(256, 192, palette::kSteel);
  for (int slat = 0; slat < 12; ++slat) p.Gradient({5, 4 + slat * 15.4f, 246, 14}, palette::kConcrete, palette::kChalk);
  p.FillRect({108, 10, 40, 6}, palette::kIron, 2);
  return p;
}

Painter Livery() {
  Painter p(512, 144, palette::kTeal);
  p.FillRect({0, 0, 512, 14}, palette::kYellow);
  p.FillCircle({76, 78}, 46, palette::kYellow);
  constexpr Vec2 kArrow[] = {{48, 68}, {76, 68}, {76, 50}, {108, 78}, {76, 106}, {76, 88}, {48, 88}};
  p.FillPolygon(kArrow, palette::kNavy);
  p.Text("ISLAND", {140, 74, 340, 50}, palette::kChalk);
  p.Text("P A R C E L S", {140, 30, 340, 28}, palette::kChalk, Typeface::kMedium);
  return p;
}

Painter Plate(const std::string& number) {
  Painter p(256, 64, palette::kChalk);
  p.FillRect({0, 0, 26, 64}, palette::kTeal);
  p.StrokeRect(p.Area(), 6, kBlack);
  // An empty number leaves the plate blank, which is how the blank plate's cell is made.
  if (!number.empty()) p.Text(number, {34, 14, 210, 36}, kBlack);
  return p;
}

Painter Name(const CarDesign& car) {
  // Takes the colour of the gloss black swatch, so a name's background matches trim of that kind.
  Painter p(256, 64, kSwatches[static_cast<int>(Trim::kGlossBlack) - static_cast<int>(Trim::kShadow)].color);
  std::string capitals = car.name;
  for (char& letter : capitals) letter = static_cast<char>(std::toupper(letter));
  p.Text(capitals, {12, 14, 232, 36}, palette::kChrome);
  return p;
}

void PaintStarCrack(Painter& p, Vec2 center, float reach, Random& random) {
  constexpr int kRays = 11, kRings = 5;
  // All joints are placed before any line is drawn, because the rings connect each ray to the next
  // one's joints.
  Vec2 joints[kRays][kRings];
  for (int ray = 0; ray < kRays; ++ray) {
    for (int ring = 0; ring < kRings; ++ring) {
      // The jitter is at most a quarter of the spacing between rays, so neighbours stay at least
      // half a spacing apart and never cross.
      const float angle = 2 * kPi * (ray + random.Range(-0.25f, 0.25f)) / kRays;
      // Squaring crowds the rings towards the point of impact: the first lies at 0.03 to 0.06 of
      // the reach, the fifth at 0.92 to 1.08. The ranges do not overlap, so the joints along a ray
      // stay in order.
      const float radius = reach * Square((ring + random.Range(0.8f, 1.2f)) / kRings);
      joints[ray][ring] = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
  }
  for (int ray = 0; ray < kRays; ++ray) {
    for (int ring = 0; ring < kRings; ++ring) {
      p.Line(ring > 0 ? joints[ray][ring - 1] : center, joints[ray][ring], 1.8f, Color::kRed);
      // The links thin out outwards: the chance is 1.1 at the first ring, which makes it certain,
      // 0.82 at the second, and below 0 at the last. The remainder joins the last ray to the
      // first.
      if (random.Chance(1.1f - 0.28f * ring))
        p.Line(joints[ray][ring], joints[(ray + 1) % kRays][ring], 1.3f, Color::kRed);
    }
  }
}

/// Red: the cracks of a pane. Green: the shards that stay in the frame when it shatters.
Painter BrokenGlass() {
  Random random = RandomFor(kBrokenGlassPath);
  Painter p(256, 128, Color::kGreen);
  std::vector<Vec2> hole;
  for (int i = 0, corners = 34; i < corners; ++i) {
    const Vec2 out{std::cos(2 * kPi * i / corners), std::sin(2 * kPi * i / corners)};
    // 1 is the edge of the pane and 0 its middle. Even corners stay near the edge and odd ones
    // reach inwards, so the green left between them forms pointed shards.
    const float share = i % 2 ? random.Range(0.62f, 0.9f) : random.Range(0.94f, 1);
    hole.push_back(p.Area().Center() +
                   Scale(out, p.Area().Size() / 2) * (share / Max(std::abs(out.x), std::abs(out.y))));
  }
  p.FillPolygon(hole, Color::kBlack);
  // Set only after the hole is cut, since adding black would change nothing. From here on the red
  // cracks leave the green of the shards beneath them as it is.
  p.blend = Painter::Blend::kAdd;
  PaintStarCrack(p, {84, 70}, 130, random);
  PaintStarCrack(p, {196, 44}, 80, random);
  return p;
}

struct Picture {
  Painter (*paint)();
  float gloss;
};
/// In the order of `Trim`.
constexpr Picture kPictures[] = {
    {TwinHeadLamp, 0.6f},    {RoundHeadLamp, 0.6f},
    {BlockHeadLamp, 0.6f},   {LoopTailLamp, 0.5f},
    {RoundTailLamp, 0.5f},   {BarredTailLamp, 0.5f},
    {UprightTailLamp, 0.5f}, {Dials, 0},
    {MeshGrille, 0},         {BarGrille, 0.2f},
    {SlotGrille, 0.1f},      {Diffuser, 0.05f},
    {Badge, 0.6f},           {Rim, 0.3f},
    {Shutter, 0.2f},         {Livery, 0.3f},
};
// The table is indexed by `Trim` itself, so it must have a picture for each value before `kPlate`.
static_assert(std::size(kPictures) == static_cast<int>(Trim::kPlate));

/// Alpha 0 is full gloss.
void Place(Painter& atlas, const Painter& picture, Rect cell, float gloss) {
  // Drawn first over the whole cell, then again 2 pixels further in, so that the border holds the
  // picture's own edge colours and not a neighbour's. A cell of 256 by 96 shows the picture at 252
  // by 92.
  atlas.Draw(picture, cell);
  atlas.Draw(picture, {cell.x + kBleed, cell.y + kBleed, cell.width - 2 * kBleed, cell.height - 2 * kBleed});
  // Comes last, as it replaces the alpha of whatever has been drawn in the cell: a gloss of 0.6 is
  // stored as 0.4.
  atlas.Shade(cell, [&](Vec2, Color color) { return color.WithAlpha(1 - gloss); });
}

}  // namespace

std::vector<std::string> PlateNumbers(const CarDesign& car) {
  // Letters that cannot be taken for digits or for each other.
  constexpr std::string_view kLetters = "ABCDEFHKLMNPRSTVWXYZ";
  Random random = RandomFor("Plates/" + car.name);
  // The design's own plate is always number 0, the one that `TrimRegion` maps to.
  std::vector<std::string> numbers = {car.plate};
  while (std::ssize(numbers) < kPlateNumbers) {
    // The rest keep the first two characters of the car's plate; 7 is written as "007". Repeats
    // are thrown away, and with 1000 numbers and 20 letters to draw from the loop soon ends.
    std::string number = Format("{} {:03} {}", car.plate.substr(0, 2), random.RangeInt(0, 1000),
                                kLetters[random.RangeInt(0, static_cast<int>(kLetters.size()))]);
    if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(std::move(number));
  }
  return numbers;
}

Rect TrimRegion(Trim trim, int car) {
  const Rect cell = PixelsOf(trim, car);
  // A swatch shrinks to the single point at its centre, so filtering never reaches another colour:
  // the first, at (0, 992), gives (16, 1008) / 1024. Others lose just the border that `Place`
  // fills: x from 256 to 512 becomes 258 to 510, or about 0.252 to 0.498.
  const Vec2 margin = trim < Trim::kShadow ? Vec2{kBleed, kBleed} : cell.Size() / 2;
  constexpr Vec2 kTexel{1.f / kWidth, 1.f / kHeight};
  return Rect::FromCorners(Scale(cell.Low() + margin, kTexel), Scale(cell.High() - margin, kTexel));
}

MeshBuilder Trimmed(MeshBuilder mesh, Trim trim, int car) {
  const char* material = trim == Trim::kPlate ? car_material::kPlate : car_material::kTrim;
  return std::move(mesh.UseMaterial(material).MapInto(TrimRegion(trim, car)));
}

MeshBuilder Painted(MeshBuilder mesh) { return std::move(mesh.UseMaterial(car_material::kPaint)); }

void BakeCarAtlas(const Output& output) {
  Painter atlas(kWidth, kHeight, kBlack);
  // Half the size but the same layout, so the coordinates from `TrimRegion` fit both images.
  Painter night(kWidth / 2, kHeight / 2, Color::kBlack);
  for (int i = 0; i < std::ssize(kPictures); ++i) {
    const Painter picture = kPictures[i].paint();
    const Rect cell = PixelsOf(static_cast<Trim>(i), 0);
    Place(atlas, picture, cell, kPictures[i].gloss);
    // Only the pictures up to the dials are copied, at half their coordinates; everything else
    // stays black.
    if (static_cast<Trim>(i) <= Trim::kDials) night.Draw(picture, Rect::FromCorners(cell.Low() / 2, cell.High() / 2));
  }
  const int models = static_cast<int>(std::ssize(CarDesigns()));
  Place(atlas, Plate(""), PixelsOf(Trim::kBlankPlate, 0), 0.1f);
  // Checked before any model is painted: a 17th would put its plates at 448 + 16 * 32 = 960, over
  // the blank one. No image has been written by then, so the error leaves the files on disk as
  // they were.
  if (models > kRoom) throw std::runtime_error(Format("The car texture has room for {} models, not {}", kRoom, models));
  for (int car = 0; car < models; ++car) {
    const std::vector<std::string> numbers = PlateNumbers(CarDesigns()[car]);
    for (int number = 0; number < kPlateNumbers; ++number) {
      Place(atlas, Plate(numbers[number]), PixelsOf(Trim::kPlate, car, number), 0.1f);
    }
    Place(atlas, Name(CarDesigns()[car]), PixelsOf(Trim::kName, car), 0.6f);
  }
  for (int i = 0; i < std::ssize(kSwatches); ++i) {
    const auto trim = static_cast<Trim>(static_cast<int>(Trim::kShadow) + i);
    // A single pixel, stretched over the swatch's cell.
    Place(atlas, Painter(1, 1, kSwatches[i].color), PixelsOf(trim, 0), kSwatches[i].gloss);
  }
  output.WriteImage(kCarAtlasPath, atlas);
  output.WriteImage(kCarNightAtlasPath, night);
  output.WriteImage(kBrokenGlassPath, BrokenGlass());
}

}  // namespace kestro::bake
