// Lamps, signs, benches, fences, and what belongs on a beach.
#include "content/bake/city/models/Catalogue.h"
#include "content/bake/city/models/Signs.h"

namespace kestro::bake {
namespace {

using namespace palette;
using enum ObjectType::Kind;
using Solid = ObjectType::Solid;

// The catalogue hands out these same points, so a lamp whose bulb moves must move its point too.
// The lantern's glass spans 3.85 to 4.4, which puts 4.1 near its middle.
constexpr Vec3 kStreetBulb{0, 8.1f, 2.4f}, kLanternBulb{0, 4.1f, 0};
// Posts start this far below the ground at y = 0, so that a slope does not leave their feet
// hanging.
constexpr float kFooting = -0.3f;

MeshBuilder StreetLamp() {
  Signage lamp;
  lamp.Skin(Circle({}, 0.14f, 4), kFooting, Circle({}, 0.07f, 4), 7.6f, kSlate);
  // The arm starts just below the pole's top at 7.6 and ends inside the housing, which begins at z
  // 1.85, so neither joint shows a gap.
  lamp.Bar({0, 7.55f, 0}, {0, 8.25f, 1.9f}, 0.09f, kSlate);
  lamp.Block(kStreetBulb + Vec3::kUp * 0.1f, {0.42f, 0.12f, 1.1f}, kSlate);
  // The bulb reaches up to 8.21 and the housing starts at 8.2, so they overlap by a centimetre;
  // the housing is a little wider and longer and frames the light.
  lamp.Bulb(Box({0.36f, 0.16f, 0.95f}), kStreetBulb + Vec3::kUp * 0.03f);
  return lamp.Finish();
}

MeshBuilder Lantern() {
  constexpr Color kPaint = Color::Hex(0x2b4038);
  Signage lamp;
  lamp.Skin(Circle({}, 0.2f, 4), kFooting, Circle({}, 0.08f, 4), 1, kPaint);
  lamp.Skin(Circle({}, 0.08f, 4), 1, Circle({}, 0.05f, 4), 3.85f, kPaint);
  lamp.Bulb(Cone(0.15f, 0.3f, 0.55f, 4), {0, 3.85f, 0});
  // The cap begins at 4.4, where the glass ends, and its radius of 0.38 overhangs the glass's 0.3.
  lamp.Add(Cone(0.38f, 0, 0.34f, 4), kPaint, {0, 4.4f, 0});
  return lamp.Finish();
}

/// The island's signals only ever warn: each head's amber is lit, its red and green stay dark.
MeshBuilder Signal() {
  constexpr float kLensRise = 0.36f, kLensRadius = 0.13f, kFaceDepth = 0.145f;
  Signage signal;
  signal.Bar({0, kFooting, 0}, {0, 5.9f, 0}, 0.17f, kIron);
  signal.Bar({0, 5.7f, 0}, {5, 5.9f, 0}, 0.11f, kIron);
  for (const Vec3 head : {Vec3{4.8f, 5.6f, 0.12f}, Vec3{0, 2.9f, 0.2f}}) {
    signal.Add(Box({0.42f, 1.15f, 0.28f}), kRubber, head);
    for (const auto& [lens, rise] :
         {std::pair{Picture::kRedLens, kLensRise}, {Picture::kAmber, 0.f}, {Picture::kGreenLens, -kLensRise}}) {
      // The head's front lies 0.14 from its middle, half of 0.28. At 0.145 the lens sits just
      // before it, where the two surfaces do not flicker through each other.
      const Vec3 centre = head + Vec3{0, rise, kFaceDepth};
      signal.Plate(lens, centre, kLensRadius, 8);
      // A hood over each lens, so that the head reads as a signal from the side too.
      signal.Add(Box({0.32f, 0.025f, 0.15f}), kRubber, centre + Vec3{0, kLensRadius + 0.03f, 0.07f});
    }
  }
  return signal.Finish();
}

MeshBuilder RoadSign(Picture picture, int corners) {
  Signage sign;
  sign.Bar({0, kFooting, 0}, {0, 2.8f, 0}, 0.07f, kSteel);
  // A plate has a corner at the bottom, so four corners would make a diamond. A square sign is
  // therefore a board, which has a single face and needs the steel box as its back.
  if (corners == 4) {
    sign.Add(Box({0.62f, 0.62f, 0.02f}), kSteel, {0, 2.55f, 0.04f});
    sign.Board(picture, {0, 2.55f, 0.06f}, {0.6f, 0.6f});
  } else {
    // A triangle fills less of its circle than a ten-sided plate does, so it gets the larger
    // radius to look of similar size.
    sign.Plate(picture, {0, 2.55f, 0.05f}, corners == 3 ? 0.52f : 0.38f, corners);
  }
  return sign.Finish();
}

MeshBuilder Billboard(Picture picture) {
  Signage board;
  // The panel's lower edge is at 7 - 2.7 = 4.3, so posts that end at 5 overlap it by 0.7.
  for (const float x : {-3.f, 3.f}) board.Bar({x, -1.5f, -0.2f}, {x, 5, -0.2f}, 0.35f, kSlate);
  board.Add(Box({10.4f, 5.4f, 0.3f}), kChalk, {0, 7, 0});
  // The yaw turns the picture and also picks its side: 0 puts it at z 0.2 and 180 at z -0.2, both
  // 5 cm clear of the panel's faces at 0.15. The size of 10 by 5 keeps the advert's proportions of
  // two to one.
  for (const float yaw : {0.f, 180.f}) board.Board(picture, FromXZ(Heading(yaw) * 0.2f, 7), {10, 5}, yaw);
  return board.Finish();
}

MeshBuilder BusShelter() {
  Signage shelter;
  shelter.Add(Box({4.2f, 0.14f, 1.6f}), kTeal, {0, 2.55f, 0});
  shelter.Add(Box({3.8f, 1.9f, 0.06f}), kPowderBlue, {0, 1.4f, -0.6f});
  shelter.Add(Box({3, 0.08f, 0.4f}), kWood, {0, 0.5f, -0.35f});
  for (const float x : {-1.95f, 1.95f}) shelter.Bar({x, kFooting, -0.6f}, {x, 2.5f, -0.6f}, 0.1f, kIron);
  // The glass has its front at -0.6 + 0.03 = -0.57, so the poster hangs 2 cm before it.
  shelter.Board(Picture::kAdvertRadio, {0, 1.6f, -0.55f}, {2.4f, 1.2f});
  // The lowest corner is at 2.95 - 0.33 = 2.62, exactly the top of the roof, so the sign stands on
  // it.
  shelter.Plate(Picture::kBusStop, {1.7f, 2.95f, 0.6f}, 0.33f, 8);
  return shelter.Finish();
}

MeshBuilder Bench() {
  Assembly bench;
  bench.Add(Box({1.8f, 0.06f, 0.48f}), kWood, {0, 0.45f, 0.03f});
  bench.Add(Box({1.8f, 0.32f, 0.05f}), kWood, {0, 0.74f, -0.25f}, {-12, 0, 0});
  for (const float x : {-0.75f, 0.75f}) {
    bench.Bar({x, -0.1f, 0.2f}, {x, 0.44f, 0.18f}, 0.06f, kIron);
    // The rear legs run on past the seat and lean back, so that they also carry the backrest; the
    // front pair ends inside the seat, which spans 0.42 to 0.48.
    bench.Bar({x, -0.1f, -0.2f}, {x, 0.86f, -0.31f}, 0.06f, kIron);
  }
  return bench.Finish();
}

MeshBuilder Bin() {
  Assembly bin;
  bin.Column({}, 0.24f, 0.3f, 0.8f, kDeepGreen);
  bin.Column({0, 0.8f, 0}, 0.33f, 0.16f, 0.16f, kIron);
  return bin.Finish();
}

MeshBuilder Hydrant() {
  Assembly hydrant;
  // The profile is a list of radius and height, turned about the upright axis in five sides; the
  // last radius of 0 closes the top.
  hydrant.Add(Lathe(std::array<Vec2, 4>{{{0.16f, -0.1f}, {0.12f, 0.55f}, {0.16f, 0.6f}, {0, 0.78f}}}, 5), kRed);
  hydrant.Add(Box({0.42f, 0.11f, 0.11f}), kYellow, {0, 0.45f, 0});
  return hydrant.Finish();
}

MeshBuilder PostBox() {
  Assembly box;
  box.Bar({0, kFooting, 0}, {0, 0.9f, 0}, 0.08f, kWood);
  box.Add(Box({0.3f, 0.3f, 0.5f}), kRed, {0, 1.05f, 0});
  return box.Finish();
}

MeshBuilder Skip() {
  Assembly skip;
  skip.Skin(Plan({1.7f, 0.9f}), 0, Plan({1.9f, 1.1f}), 1.1f, kGreen.Shaded(0.8f));
  // The lid is larger than the rim by 5 cm each way, and its tilt of 5 degrees lowers one long
  // edge to about 1.07, just inside the rim at 1.1.
  skip.Add(Box({1.95f, 0.1f, 1.15f}), kIron, {0, 1.17f, 0}, {5, 0, 0});
  return skip.Finish();
}

/// Flat pales, seen from both sides.
MeshBuilder Fence(Color color, int pales, float pale_width, float height) {
  MeshBuilder side;
  const auto board = [&](float left, float right, float bottom, float top) {
    side.AddQuad({left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0});
  };
  for (int i = 0; i < pales; ++i) {
    // Pales stand in the middle of equal shares of the 4 m length: ten of them run from -1.8 to
    // 1.8 in steps of 0.4. The half step left at both ends keeps the rhythm when pieces are set in
    // a row.
    const float x = (i + 0.5f) * 4 / pales - 2;
    board(x - pale_width / 2, x + pale_width / 2, -0.1f, height);
  }
  // Rails lie in the same plane as the pales and share their colour, so the overlap does not show.
  for (const float rail : {0.3f, 0.78f}) board(-2, 2, height * rail - 0.04f, height * rail + 0.04f);
  Assembly fence;
  fence.Add(side, color);
  fence.Add(side.Flip(), color);
  // One end alone has a post, so pieces set end to end do not double it at the joint. It rises 0.1
  // above the pales.
  fence.Block({-2, kFooting, 0}, {0.13f, height + 0.4f, 0.13f}, color);
  return fence.Finish();
}

MeshBuilder TrafficCone() {
  Assembly cone;
  cone.Block({}, {0.42f, 0.05f, 0.42f}, kOrange);
  cone.Column({}, 0.17f, 0.02f, 0.7f, kOrange);
  // The cone's radius is about 0.106 at height 0.3 and 0.074 at 0.45. The band is some 6 mm wider
  // at both ends, so it covers the orange instead of sinking into it.
  cone.Column({0, 0.3f, 0}, 0.112f, 0.08f, 0.15f, kChalk);
  return cone.Finish();
}

MeshBuilder TyreStack() {
  Assembly stack;
  // Each tyre narrows from 0.42 to 0.4, which leaves a small step where the next one begins and
  // lets the stack read as separate tyres.
  for (int tyre = 0; tyre < 3; ++tyre)
    stack.Column({0, tyre * 0.28f, 0}, 0.42f, 0.4f, 0.28f, tyre == 1 ? kChalk : kRubber);
  return stack.Finish();
}

// A parasol's canopy: its panels run from its top down to the rim.
constexpr int kPanels = 8;
// Parasol builds the visible canopy from these and ParasolCanopy the cloth for the camera, so both
// follow a change made here.
constexpr float kCanopyTop = 2.5f, kCanopyRim = 2, kCanopyRadius = 1.6f;

MeshBuilder Parasol(Color color) {
  Assembly parasol;
  parasol.Bar({0, -0.5f, 0}, {0, 2.4f, 0}, 0.05f, kChalk);
  const Polygon rim = Circle({}, kCanopyRadius, kPanels);
  for (int i = 0; i < kPanels; ++i) {
    MeshBuilder panel;
    // The remainder closes the ring: panel 7 joins rim[7] to rim[0]. The number of panels has to
    // stay even, or two panels of the same colour would meet there.
    panel.AddTriangle({0, kCanopyTop, 0}, FromXZ(rim[i], kCanopyRim), FromXZ(rim[(i + 1) % kPanels], kCanopyRim));
    parasol.Add(panel, i % 2 ? color : kChalk);
    // A triangle shows one side, so a flipped twin is added for those who look up from beneath.
    parasol.Add(panel.Flip(), i % 2 ? color : kChalk);
  }
  // A striped towel on the sand beside it, lying a few centimetres proud of the sand as it falls towards the water
  // (+z); its sides run down into the sand, so that no edge floats where the beach is steeper.
  constexpr int kStripes = 5;
  constexpr float kLength = 1.9f, kMiddle = 0.4f, kThickness = 0.25f, kProud = 0.035f, kFallDegrees = 3;
  const float fall = std::tan(kFallDegrees * kDegToRad);
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    const float z = kMiddle + ((stripe + 0.5f) / kStripes - 0.5f) * kLength;
    // The box's middle lies half a thickness under its top, and sinks by z * fall to match the
    // tilt given below. The first stripe, at z -0.36, has its middle at about -0.071 and the last,
    // at z 1.16, at about -0.151, so the five tops form one even slope.
    const Vec3 centre{0.9f, kProud - kThickness / 2 - z * fall, z};
    parasol.Add(Box({0.7f, kThickness, kLength / kStripes}), stripe % 2 ? Lerp(color, kChalk, 0.15f) : kChalk, centre,
                {kFallDegrees, 0, 0});
  }
  return parasol.Finish();
}

/// The canopy as cloth that the camera keeps under, a board down the middle of each panel.
std::vector<Awning> ParasolCanopy() {
  // Half a panel spans 22.5 degrees. The middle of a panel's outer edge is therefore 1.6 * cos =
  // 1.48 from the pole, nearer than the corners at 1.6, and half that edge is 1.6 * sin = 0.61.
  // Boards keep this width up to the hinge, where they overlap.
  const float middle = kCanopyRadius * std::cos(kPi / kPanels), half_width = kCanopyRadius * std::sin(kPi / kPanels);
  std::vector<Awning> boards;
  for (int i = 0; i < kPanels; ++i)
    boards.push_back({.hinge = Vec3::kUp * kCanopyTop,
                      .half_width = half_width,
                      .out = FromXZ(Heading(360.f * i / kPanels) * middle, kCanopyRim - kCanopyTop)});
  return boards;
}

MeshBuilder BeachHut(Color color) {
  constexpr Vec2 kSize{3, 3.4f};
  constexpr float kFoot = -0.6f, kEaves = 2.4f, kBoard = 0.38f;
  Building hut(Facade::kCottage, 0);
  const Polygon plan = Plan(kSize);
  // Upright boards: the front, which faces the sea (+z), all in the hut's paint, the other walls striped with white
  // as beach huts are painted; each board a little apart in shade, so that the walls read as boards and not slabs.
  for (size_t side = 0; side < plan.size(); ++side) {
    const Vec2 from = plan[side], to = plan[(side + 1) % plan.size()];
    // The plan is centred on the origin, so the two y values add up to 3.4 on the front wall, 0 on
    // the side walls and -3.4 at the back; only the front exceeds 1.7.
    const bool is_front = (from + to).y > kSize.y / 2;
    // Rounding fits whole boards to the wall: 3 / 0.38 gives 8 boards of 0.375, and 3.4 / 0.38
    // gives 9 of about 0.378. The minimum of 1 keeps a very short wall from having none.
    const int boards = std::max(1, RoundToInt(DistanceBetween(from, to) / kBoard));
    for (int board = 0; board < boards; ++board) {
      const Vec2 left = Lerp(from, to, static_cast<float>(board) / boards),
                 right = Lerp(from, to, static_cast<float>(board + 1) / boards);
      const Color paint = is_front || board % 2 ? color : kChalk;
      // The corners run in the same order as those of the door below, which makes the wall face
      // outwards; swapping left and right would turn it inwards.
      hut.Quad(FromXZ(right, kFoot), FromXZ(right, kEaves), FromXZ(left, kEaves), FromXZ(left, kFoot),
               paint.Shaded(board % 3 == 1 ? 0.94f : 1));
    }
  }
  // Posts cover the seams where two walls meet.
  for (const Vec2 corner : plan) hut.Bar(FromXZ(corner, kFoot), FromXZ(corner, kEaves), 0.12f, kChalk);
  // The white frame stands 2 cm before the wall at z 1.7 and the door another 3 cm before the
  // frame, so the layers do not flicker. The door is smaller by 0.12 at the sides and 0.1 above
  // and below, which is the border that shows.
  hut.Quad({0.6f, 0.1f, 1.72f}, {0.6f, 2.15f, 1.72f}, {-0.6f, 2.15f, 1.72f}, {-0.6f, 0.1f, 1.72f}, kChalk);
  hut.Quad({0.48f, 0.2f, 1.75f}, {0.48f, 2.05f, 1.75f}, {-0.48f, 2.05f, 1.75f}, {-0.48f, 0.2f, 1.75f},
           Lerp(color, kChalk, 0.55f));
  // A step of boards before the door, its sides down in the sand.
  hut.Block({0, -0.45f, 2.05f}, {1.6f, 0.55f, 0.7f}, kWood);
  hut.PitchedRoof({{}, {3, 2.6f}, 90}, kEaves, 1.2f, 0, kChalk, color);
  return hut.Finish();
}

}  // namespace

void AddStreetFurniture(Catalogue& catalogue) {
  // Sizes shared by several entries. The parasols use the sign post's, so their size covers the
  // pole and not the canopy, which is 3.2 across.
  constexpr Vec3 kSignPost{0.2f, 2.8f, 0.2f}, kBoard{7, 9, 0.6f}, kHut{3, 2.6f, 3.4f};
  catalogue.insert(
      catalogue.end(),
      {
          {"StreetLamp", kLamp, Solid::kPost, {0.3f, 8, 0.3f}, 210, StreetLamp, Color::kClear, kStreetBulb},
          {"Lantern", kLamp, Solid::kPost, {0.3f, 4.4f, 0.3f}, 150, Lantern, Color::kClear, kLanternBulb, {}, 0.36f},
          {"Signal", kBreakable, Solid::kPost, {0.3f, 5.9f, 0.3f}, 140, Signal},
          {"GiveWay", kBreakable, Solid::kPost, kSignPost, 90, [] { return RoadSign(Picture::kGiveWay, 3); }},
          {"SpeedLimit", kBreakable, Solid::kPost, kSignPost, 90, [] { return RoadSign(Picture::kSpeedLimit, 10); }},
          {"ParkingSign", kBreakable, Solid::kPost, kSignPost, 80, [] { return RoadSign(Picture::kParking, 4); }},
          {"BillboardSoda", kFixture, Solid::kMesh, kBoard, 380, [] { return Billboard(Picture::kAdvertSoda); }},
          {"BillboardTyres", kFixture, Solid::kMesh, kBoard, 380, [] { return Billboard(Picture::kAdvertTyres); }},
          {"BillboardRadio", kFixture, Solid::kMesh, kBoard, 380, [] { return Billboard(Picture::kAdvertRadio); }},
          {"BusShelter", kBreakable, Solid::kBox, {4, 2.6f, 1.3f}, 140, BusShelter},
          {"Bench", kBreakable, Solid::kBox, {1.8f, 0.85f, 0.6f}, 75, Bench},
          {"Bin", kBreakable, Solid::kBox, {0.55f, 0.95f, 0.55f}, 70, Bin},
          {"Hydrant", kBreakable, Solid::kBox, {0.35f, 0.75f, 0.35f}, 60, Hydrant},
          {"PostBox", kBreakable, Solid::kBox, {0.3f, 1.2f, 0.4f}, 60, PostBox},
          {"Skip", kBreakable, Solid::kBox, {1.9f, 1.2f, 1.1f}, 80, Skip},
          {"Planter", kBreakable, Solid::kBox, {1.2f, 0.8f, 1.2f}, 80, Planter},
          {"PicketFence", kBreakable, Solid::kBox, {4, 1, 0.2f}, 85, [] { return Fence(kChalk, 10, 0.17f, 1); }},
          {"Railing", kBreakable, Solid::kBox, {4, 1.2f, 0.2f}, 85, [] { return Fence(kIron, 8, 0.06f, 1.2f); }},
          {"TrafficCone", kLoose, Solid::kBox, {0.4f, 0.7f, 0.4f}, 80, TrafficCone},
          // Marks a course, which a driver steers by from the far side of the yard.
          {"CourseCone", kLoose, Solid::kBox, {0.4f, 0.7f, 0.4f}, 240, TrafficCone},
          {"TyreStack", kBreakable, Solid::kBox, {0.8f, 0.85f, 0.8f}, 110, TyreStack},
          {"ParasolRed", kBreakable, Solid::kPost, kSignPost, 170, [] { return Parasol(kRed); }},
          {"ParasolTeal", kBreakable, Solid::kPost, kSignPost, 170, [] { return Parasol(kTeal); }},
          {"HutBlue", kFixture, Solid::kBox, kHut, 220, [] { return BeachHut(kBlueGlass); }},
          {"HutYellow", kFixture, Solid::kBox, kHut, 220, [] { return BeachHut(kYellow); }},
          {"HutCoral", kFixture, Solid::kBox, kHut, 220, [] { return BeachHut(kTerracotta); }},
      });
  // The rest of the street's furniture is metal, the billboards too.
  for (ObjectType& type : catalogue) {
    // This has to come after the insertion, and it goes through the whole catalogue: entries that
    // were in it before are changed too if their names match.
    if (type.name.starts_with("Billboard")) type.surface = "Metal";
    if (type.name.starts_with("Parasol")) type.awnings = ParasolCanopy();
    // PicketFence and Railing come from the same builder, yet only the first is wood, so the name
    // decides here and not the mesh.
    if (type.name == "Bench" || type.name == "PicketFence" || type.name.starts_with("Parasol") ||
        type.name.starts_with("Hut"))
      type.surface = "Wood";
    if (type.name == "Planter") type.surface = "Paving";
    if (type.name.ends_with("Cone")) type.surface = "Plastic";
    if (type.name == "TyreStack") type.surface = "Rubber";
  }
}

}  // namespace kestro::bake
