/*
 * Paints one square sheet of small pictures and builds the mesh pieces that show parts of it.
 * PixelsOf decides where a picture lies; the painting functions fill that place and RegionOf turns
 * it into texture coordinates, so textures and meshes agree because both go through it. Signage
 * lays these coordinates on boards, plates and bulbs. PaintSigns depends on its order: the lit
 * pictures go on black first and are stored as the night texture, then the rest joins them on the
 * same sheet for the day texture.
 */
#include "content/bake/city/models/Signs.h"

#include "content/bake/toolkit/Painter.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum Picture;

constexpr int kSheetSize = 1024;

/// Squares along the bottom, then names in pairs, then adverts.
Rect PixelsOf(Picture picture) {
  const auto cell = [&](Picture first, int columns, float bottom, float height) {
    // Places follow the order of the enum within a group: kClock has index 8, so it opens the
    // second row at (0, 128). Dividing index by columns must stay a whole-number division, or
    // pictures would climb within their row.
    const int index = static_cast<int>(picture) - static_cast<int>(first);
    const float width = static_cast<float>(kSheetSize / columns);
    return Rect{index % columns * width, bottom + index / columns * height, width, height};
  };
  if (picture >= kAdvertSoda) return cell(kAdvertSoda, 2, 512, 256);
  return picture >= kHospital ? cell(kHospital, 2, 256, 128) : cell(kWhite, 8, 0, 128);
}

/// A part of a rectangle, given in fractions of it.
Rect Part(Rect whole, float x, float y, float width, float height) {
  return {whole.x + x * whole.width, whole.y + y * whole.height, width * whole.width, height * whole.height};
}

Rect Backed(Painter& sheet, Picture picture, Color background) {
  sheet.FillRect(PixelsOf(picture), background);
  return PixelsOf(picture);
}

void PaintRoadSigns(Painter& sheet) {
  const Vec2 give_way = Backed(sheet, kGiveWay, kRed).Center();
  // A three-cornered plate reaches 62 pixels from the centre, so chalk corners at 40 leave a red
  // border about 11 pixels wide along its sides.
  sheet.FillPolygon(std::array{give_way + Heading(180) * 40, give_way + Heading(60) * 40, give_way + Heading(-60) * 40},
                    kChalk);
  const Rect limit = Backed(sheet, kSpeedLimit, kRed);
  sheet.FillCircle(limit.Center(), 46, kChalk);
  sheet.Text("50", Part(limit, 0.22f, 0.34f, 0.56f, 0.32f), kRubber);
  sheet.Text("P", Part(Backed(sheet, kParking, kBlue), 0.2f, 0.2f, 0.6f, 0.6f), kChalk);
  sheet.Text("BUS", Part(Backed(sheet, kBusStop, kYellow), 0.16f, 0.36f, 0.68f, 0.28f), kNavy);
  Backed(sheet, kRedLens, Color::Hex(0x52130f));
  Backed(sheet, kGreenLens, Color::Hex(0x0f3a26));
  const Rect chevrons = Backed(sheet, kChevrons, kYellow);
  for (const float y : {14.f, 56.f}) {
    for (const float x : {14.f, 114.f})
      sheet.Line(chevrons.Low() + Vec2{x, y}, chevrons.Low() + Vec2{64, y + 48}, 17, kRubber);
  }
}

void PaintLitSigns(Painter& sheet) {
  Backed(sheet, kBulb, Color::Hex(0xfff0cc));
  Backed(sheet, kAmber, Color::Hex(0xffa820));
  const Vec2 dial = Backed(sheet, kClock, kCream).Center();
  for (int hour = 0; hour < 12; ++hour)
    sheet.Line(dial + Heading(hour * 30.f) * 46, dial + Heading(hour * 30.f) * 54, 4, kIron);
  // Clockwise from the top, 60 degrees is ten minutes, and 305 is ten hours of 30 degrees plus 5
  // for those minutes.
  sheet.Line(dial, dial + Heading(60) * 44, 4, kIron);
  sheet.Line(dial, dial + Heading(305) * 30, 6, kIron);
  const Rect cross = Backed(sheet, kFirstAid, kGreen);
  sheet.FillRect(Part(cross, 0.38f, 0.14f, 0.24f, 0.72f), kChalk);
  sheet.FillRect(Part(cross, 0.14f, 0.38f, 0.72f, 0.24f), kChalk);

  const auto name = [&](Picture picture, std::string_view text, Color background, Color ink) {
    const Rect board = Backed(sheet, picture, background);
    sheet.StrokeRect(Part(board, 0.015f, 0.06f, 0.97f, 0.88f), 4, ink, 10);
    sheet.Text(text, Part(board, 0.07f, 0.27f, 0.86f, 0.46f), ink);
  };
  name(kHospital, "HOSPITAL", kChalk, kGreen);
  name(kGarage, "GARAGE", kNavy, kYellow);
  name(kCarLot, "KESTRO MOTORS", kRed, kChalk);
  name(kHotel, "HOTEL ALMIRA", kTeal, kCream);

  const auto advert = [&](Picture picture, std::string_view brand, std::string_view slogan, Color low, Color high) {
    const Rect board = PixelsOf(picture);
    sheet.Gradient(board, low, high);
    for (const float radius : {40.f, 64.f, 88.f}) {
      // Opacity falls from about 0.85 at radius 40 to 0.3 at radius 88, so the rings fade
      // outwards.
      sheet.StrokeCircle(board.Low() + Vec2{104, 128}, radius, 12, kChalk.WithAlpha(1.3f - radius / 88));
    }
    sheet.Text(brand, Part(board, 0.42f, 0.48f, 0.53f, 0.26f), kChalk);
    sheet.Text(slogan, Part(board, 0.42f, 0.26f, 0.53f, 0.1f), kCream, Typeface::kMedium);
  };
  advert(kAdvertSoda, "FIZZLO", "Summer in a bottle", kRed, kOrange);
  advert(kAdvertTyres, "GRAVVO", "Tyres that hold on", kNavy, kBlue);
  advert(kAdvertRadio, "ISLE FM", "Turn the tide up", kPlum, kTeal);
}

}  // namespace

Rect Signage::RegionOf(Picture picture) {
  const Rect pixels = PixelsOf(picture);
  // Two pixels are trimmed from each edge, so that texture filtering does not draw in a neighbour:
  // kWhite uses pixels 2 to 126 of its 128.
  return Rect::FromCorners((pixels.Low() + Vec2::kOne * 2) / kSheetSize, (pixels.High() - Vec2::kOne * 2) / kSheetSize);
}

// Plain parts share the sheet with the pictures, so they take the middle of its white square,
// which leaves their own colour unchanged and is black at night.
Signage::Signage() : Assembly(SignMaterial().name, RegionOf(kWhite).Center()) {}

void Signage::Board(Picture picture, Vec3 centre, Vec2 size, float yaw) {
  // This is the viewer's left: a board facing +z is looked at towards -z, which puts +x on the
  // left.
  const Vec3 left = FromXZ(RightOf(Heading(yaw))) * (size.x / 2), up = Vec3::kUp * (size.y / 2);
  Quad(centre + left - up, centre + left + up, centre - left + up, centre - left - up, Color::kWhite,
       RegionOf(picture));
}

void Signage::Plate(Picture picture, Vec3 centre, float radius, int corners) {
  std::vector<Vec3> rim;
  for (int i = 0; i < corners; ++i) {
    const Vec2 spoke = Heading(180 - 360.f * i / corners) * radius;
    rim.push_back({spoke.x, spoke.y, 0});
  }
  MeshBuilder face;
  face.AddPolygon(rim);
  // The back is flipped on a copy, because `face` must keep its direction for the picture added
  // below.
  Add(MeshBuilder(face).Flip(), kSteel, centre);
  // The square around the polygon becomes 0 to 1 in both directions, with u starting at +x, the
  // viewer's left. This happens before the move, while the polygon is still centred on the origin.
  face.MapPlane({radius, -radius, 0}, Vec3::kLeft / (2 * radius), Vec3::kUp / (2 * radius));
  AddAsIs(face.MapInto(RegionOf(picture)).Move(centre));
}

void Signage::Bulb(MeshBuilder piece, Vec3 position, Picture light) {
  // A region without width or height gives the whole piece one point of the sheet, and so one even
  // colour.
  const Vec2 spot = RegionOf(light).Center();
  AddAsIs(piece.MapInto({spot.x, spot.y, 0, 0}).Move(position));
}

MaterialSpec SignMaterial() {
  return {.name = "Signs",
          .texture = "Textures/City/Signs.png",
          .colors = {{"_NightEmission", Color::kWhite}},
          .textures = {{"_EmissionMap", "Textures/City/SignsNight.png"}}};
}

void PaintSigns(Textures& textures) {
  const MaterialSpec material = SignMaterial();
  Painter sheet(kSheetSize, kSheetSize, Color::kBlack);
  PaintLitSigns(sheet);
  textures.emplace(material.textures.at("_EmissionMap"), sheet);
  Backed(sheet, kWhite, Color::kWhite);
  PaintRoadSigns(sheet);
  textures.emplace(material.texture, sheet);
}

}  // namespace kestro::bake
