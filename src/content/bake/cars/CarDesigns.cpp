/*
 * Holds the cars as one table of plain data, built once and lent out through a read-only view. A
 * row names just the fields that differ from the defaults in CarDesign, so an omitted field is not
 * zero but whatever the struct declares: Lexi has no voice and an empty handling, and so gets six
 * cylinders and 1250 kg. Fittings, posts and ends are written by position, which makes the order
 * of fields in those structs part of this table's format. The methods of CarDesign then derive
 * further values, such as wheel centres and file paths, from these rows.
 */
#include "content/bake/cars/CarDesign.h"

namespace kestro::bake {
namespace {

using enum CarDesign::Category;
using enum CarDesign::Drive;
using enum CarDesign::Extra;
using enum CarDesign::Face;
using enum CarDesign::Role;
using enum Trim;

// All plates share this size, 4 to 1 in shape, so that their pictures are stretched alike on every
// car. A plate at x = 0 reaches 0.23 m to both sides, and it has to stay at x = 0, since a fitting
// off the centre line gets a twin. In height it takes 0.0575 m above and below its centre, which
// is how to check that it fits: Mammet's rear plate at 0.8 covers about 0.74 to 0.86 and so lies
// within the beam that CargoBox builds from 0.68 to 0.92.
constexpr Vec2 kPlateSize{0.46f, 0.115f};

// clang-format off
// A fitting is {face, trim, centre, size, rounding, slant, taper, role}; an end {z, height, depth, boxiness, rake, lift};
// a voice {cylinders, firing, pipe, burble, rasp, knock, horn}.
std::vector<CarDesign> AllDesigns() {
  // Named fields follow the order in which CarDesign declares them, as C++ requires. Positional
  // ones may stop early where the rest are defaults, so a lamp has to spell out slant and taper,
  // even as 0, to reach its role. Where pieces overlap, the backing is listed first, like
  // Brawler's black panel before its lamps and name. Brawler's white stripe covers x from 0.06 to
  // 0.26, so its twin leaves a gap of 0.12, and its 5 m outreach the 4.8 m body. Rear-driven cars
  // have a tail_grip above 1: Brawler's rear grip is 1.85 * 1.13, about 2.09.
  return {
    {.name = "Lexi", .plate = "LX 204 K", .category = kTown, .price = 18000, .color = Color::Hex(0x2f66b3),
     .handling = {},
     .wheels = {.spokes = 10},
     .body = {.nose = {2.25f, 0.73f, 0.46f, 3.6f, 0.04f, 0.02f}, .tail = {-2.36f, 0.96f, 0.5f, 4.6f, 0, 0.15f}},
     .cabin = {.front = {0.86f, 0.14f}, .back = {-1.68f, -1.1f}, .posts = {{-0.3f, -0.38f}, {-1.36f, -0.98f}},
               .seat_rows = {0, -0.84f}},
     .fittings = {{kFront, kTwinHeadLamp, {0.6f, 0.645f}, {0.44f, 0.125f}, 0.035f, 0.06f, 0.06f, kLamp},
                  {kFront, kBarGrille, {0, 0.63f}, {0.7f, 0.16f}, 0.04f, 0, 0.12f},
                  {kFront, kMeshGrille, {0, 0.35f}, {0.92f, 0.13f}, 0.03f, 0, -0.12f},
                  {kFront, kMeshGrille, {0.67f, 0.36f}, {0.2f, 0.1f}, 0.03f},
                  {kFront, kPlate, {0, 0.375f}, kPlateSize},
                  {kSide, kAmber, {0.85f, 0.7f}, {0.08f, 0.026f}, 0.012f},
                  {kBack, kShadow, {0, 0.655f}, {1.1f, 0.01f}},
                  {kBack, kShadow, {0.545f, 0.72f}, {0.01f, 0.14f}},
                  {kBack, kLoopTailLamp, {0.6f, 0.835f}, {0.5f, 0.135f}, 0.04f, 0.04f, 0.05f, kLamp},
                  {kBack, kChrome, {0, 0.83f}, {0.68f, 0.028f}},
                  {kBack, kBadge, {0, 0.895f}, {0.075f, 0.075f}, 0.037f},
                  {kBack, kPlate, {0, 0.745f}, kPlateSize},
                  {kBack, kDiffuser, {0, 0.41f}, {1.36f, 0.16f}, 0.03f, 0, -0.1f},
                  {kBack, kReflector, {0.64f, 0.545f}, {0.2f, 0.03f}}},
     .extras = {kLipSpoiler, kTwinExhausts, kAerial}},

    {.name = "Pipit", .plate = "PT 318 E", .category = kTown, .price = 7000, .color = Color::Hex(0xf2bd2c),
     .handling = {.mass = 950, .drive = kFrontWheels, .power = 0.8f, .top_speed = 165, .grip = 1.95f, .toughness = 0.85f},
     .voice = {3, 92, 270, 0.25f, 0.35f, 0, "Small"},
     .wheels = {.base = 2.42f, .radius = 0.3f, .width = 0.2f, .rim = 0.66f, .spokes = 6},
     .body = {.half_width = 0.84f, .belt = 0.92f, .rear_belt = 1, .flare = 0.03f,
              .nose = {1.93f, 0.7f, 0.34f, 3.2f, 0.03f, 0.02f}, .tail = {-1.82f, 0.99f, 0.24f, 4.5f, -0.07f, 0.07f}},
     .cabin = {.front = {0.92f, 0.2f}, .back = {-1.67f, -1.3f}, .height = 1.5f, .roof_half_width = 0.6f,
               .posts = {{-0.36f, -0.44f}, {-1.25f, -1.05f}}, .doors = 1, .seat_rows = {0.04f}},
     .fittings = {{kFront, kRoundHeadLamp, {0.57f, 0.635f}, {0.25f, 0.18f}, 0.085f, 0.15f, 0, kLamp},
                  {kFront, kMeshGrille, {0, 0.63f}, {0.72f, 0.07f}, 0.03f, 0, 0.1f},
                  {kFront, kBadge, {0, 0.63f}, {0.09f, 0.09f}, 0.045f},
                  {kFront, kMeshGrille, {0, 0.38f}, {0.98f, 0.17f}, 0.06f, 0, 0.15f},
                  {kFront, kPlate, {0, 0.41f}, kPlateSize},
                  {kSide, kAmber, {1.02f, 0.77f}, {0.07f, 0.026f}, 0.012f},
                  {kBack, kUprightTailLamp, {0.66f, 0.82f}, {0.24f, 0.24f}, 0.06f, 0.1f, 0, kLamp},
                  {kBack, kBadge, {0, 0.87f}, {0.09f, 0.09f}, 0.045f},
                  {kBack, kGlossBlack, {0, 0.73f}, {0.5f, 0.035f}, 0.015f},
                  {kBack, kPlastic, {0, 0.4f}, {1.3f, 0.28f}, 0.07f, 0, -0.12f},
                  {kBack, kPlate, {0, 0.46f}, kPlateSize},
                  {kBack, kReflector, {0.5f, 0.41f}, {0.14f, 0.035f}}},
     .extras = {kRoofSpoiler, kExhaust, kAerial}},

    {.name = "Vesper", .plate = "VS 900 R", .category = kSport, .price = 95000, .color = Color::Hex(0xd9301f),
     .handling = {.mass = 1200, .power = 1.7f, .top_speed = 265, .grip = 2.4f, .tail_grip = 1.06f, .top_heaviness = 0.28f,
                  .travel = 0.11f, .toughness = 0.8f},
     .voice = {10, 128, 330, 0.2f, 0.8f, 0, "Town"},
     .wheels = {.base = 2.6f, .radius = 0.335f, .width = 0.29f, .rim = 0.76f, .spokes = 5, .clearance = 0.035f},
     .body = {.half_width = 0.9f, .sill = 0.14f, .belt = 0.85f, .rear_belt = 0.93f, .flare = 0.055f,
              .nose = {2.27f, 0.56f, 0.54f, 3, 0.08f, 0}, .tail = {-2.12f, 0.9f, 0.38f, 4.6f, -0.05f, 0.1f}},
     .cabin = {.front = {0.7f, -0.1f}, .back = {-1.66f, -0.76f}, .height = 1.25f, .roof_half_width = 0.56f,
               .posts = {{-0.52f, -0.56f}, {-1.12f, -0.7f}}, .doors = 1, .seat_height = 0.45f, .seat_rows = {-0.16f}},
     .fittings = {{kFront, kTwinHeadLamp, {0.6f, 0.53f}, {0.4f, 0.1f}, 0.03f, 0.2f, 0.1f, kLamp},
                  {kFront, kMeshGrille, {0, 0.3f}, {0.8f, 0.17f}, 0.04f, 0, -0.2f},
                  {kFront, kMeshGrille, {0.66f, 0.3f}, {0.28f, 0.17f}, 0.04f, 0.1f},
                  {kFront, kBadge, {0, 0.5f}, {0.07f, 0.06f}, 0.03f},
                  {kSide, kMeshGrille, {-0.72f, 0.55f}, {0.16f, 0.26f}, 0.04f, 0, 0.4f},
                  {kTop, kMeshGrille, {0.3f, 1.42f}, {0.16f, 0.3f}, 0.03f},
                  {kBack, kGlossBlack, {0, 0.74f}, {1.64f, 0.19f}, 0.08f},
                  {kBack, kRoundTailLamp, {0.58f, 0.74f}, {0.36f, 0.16f}, 0.078f, 0, 0, kLamp},
                  {kBack, kName, {0, 0.745f}, {0.36f, 0.09f}},
                  {kBack, kDiffuser, {0, 0.36f}, {1.4f, 0.26f}, 0.05f, 0, -0.16f},
                  {kBack, kPlate, {0, 0.5f}, kPlateSize}},
     .extras = {kWing, kTwinExhausts}},

    {.name = "Brawler", .plate = "BR 427 V", .category = kSport, .price = 48000, .color = Color::Hex(0xee7a1c),
     .handling = {.mass = 1550, .drive = kRearWheels, .power = 1.4f, .top_speed = 230, .grip = 1.85f, .tail_grip = 1.13f,
                  .travel = 0.16f, .damper = 0.11f},
     .voice = {8, 72, 125, 0.7f, 0.55f, 0, "Deep"},
     .wheels = {.base = 2.8f, .radius = 0.36f, .width = 0.3f, .rim = 0.68f, .spokes = 5, .finish = kChrome},
     .body = {.half_width = 0.92f, .sill = 0.2f, .belt = 0.92f, .rear_belt = 0.98f, .flare = 0.04f,
              .nose = {2.32f, 0.85f, 0.26f, 7, -0.12f, 0.08f}, .tail = {-2.48f, 0.94f, 0.26f, 8, -0.1f, 0.14f}},
     .cabin = {.front = {0.52f, -0.04f}, .back = {-1.86f, -0.95f}, .height = 1.35f, .roof_half_width = 0.63f,
               .posts = {{-0.66f, -0.66f}, {-1.2f, -0.88f}}, .doors = 1, .seat_height = 0.52f, .seat_rows = {-0.3f}},
     .fittings = {{kFront, kMeshGrille, {0, 0.69f}, {1.66f, 0.23f}, 0.05f},
                  {kFront, kRoundHeadLamp, {0.68f, 0.69f}, {0.19f, 0.19f}, 0.094f, 0, 0, kLamp},
                  {kFront, kBadge, {0, 0.69f}, {0.1f, 0.1f}, 0.05f},
                  {kFront, kAmber, {0.62f, 0.39f}, {0.16f, 0.05f}, 0.02f},
                  {kFront, kPlate, {0, 0.385f}, kPlateSize},
                  {kTop, kWhite, {0.16f, 0}, {0.2f, 5}},
                  {kBack, kGlossBlack, {0, 0.78f}, {1.66f, 0.2f}, 0.04f},
                  {kBack, kBarredTailLamp, {0.54f, 0.78f}, {0.52f, 0.15f}, 0.02f, 0, 0, kLamp},
                  {kBack, kName, {0, 0.78f}, {0.4f, 0.1f}},
                  {kBack, kPlate, {0, 0.455f}, kPlateSize}},
     .extras = {kChromeBumpers, kHoodScoop, kLipSpoiler, kTwinExhausts}},

    {.name = "Skarn", .plate = "SK 044 X", .category = kOffRoad, .price = 36000, .color = Color::Hex(0x4d7a4a),
     .handling = {.mass = 1900, .power = 0.85f, .top_speed = 165, .grip = 1.6f, .top_heaviness = 0.46f, .travel = 0.22f,
                  .toughness = 1.5f},
     .voice = {6, 68, 160, 0.3f, 0.35f, 0.25f, "Town"},
     .wheels = {.base = 2.66f, .radius = 0.41f, .width = 0.3f, .rim = 0.55f, .spokes = 6, .finish = kSteel,
                .clearance = 0.08f},
     .body = {.half_width = 0.9f, .sill = 0.38f, .belt = 1.2f, .rear_belt = 1.2f, .flare = 0.05f,
              .nose = {2.08f, 1.12f, 0.2f, 8, -0.08f, 0.08f}, .tail = {-2.1f, 1.2f, 0.2f, 9, -0.1f, 0.08f}},
     .cabin = {.front = {0.74f, 0.44f}, .back = {-1.99f, -1.88f}, .height = 1.88f, .roof_half_width = 0.71f,
               .posts = {{-0.2f, -0.22f}, {-1.06f, -1.06f}, {-1.8f, -1.72f}}, .seat_height = 0.8f,
               .seat_rows = {0.02f, -0.8f}},
     .fittings = {{kFront, kPlastic, {0, 0.94f}, {1.6f, 0.28f}, 0.05f},
                  {kFront, kSlotGrille, {0, 0.94f}, {0.9f, 0.24f}, 0.02f},
                  {kFront, kRoundHeadLamp, {0.63f, 0.94f}, {0.22f, 0.22f}, 0.109f, 0, 0, kLamp},
                  {kBack, kUprightTailLamp, {0.72f, 0.96f}, {0.16f, 0.3f}, 0.025f, 0, 0, kLamp},
                  {kBack, kPlate, {0, 0.53f}, kPlateSize}},
     .extras = {kCladding, kPlasticBumpers, kRoofRack, kSpareWheel, kBullBar, kExhaust}},

    {.name = "Harrow", .plate = "HW 150 P", .category = kCountry, .price = 26000, .color = Color::Hex(0x1f8f96),
     .handling = {.mass = 1800, .drive = kRearWheels, .power = 0.92f, .top_speed = 175, .grip = 1.55f, .tail_grip = 1.12f,
                  .top_heaviness = 0.44f, .travel = 0.18f, .toughness = 1.3f},
     .voice = {8, 62, 110, 0.5f, 0.25f, 0, "Deep"},
     .wheels = {.base = 3.1f, .radius = 0.38f, .width = 0.27f, .rim = 0.6f, .spokes = 6, .finish = kChrome,
                .clearance = 0.07f},
     .body = {.half_width = 0.93f, .sill = 0.32f, .belt = 1.15f, .rear_belt = 1.17f, .flare = 0.04f,
              .nose = {2.42f, 1.05f, 0.3f, 6, -0.05f, 0.05f}, .tail = {-2.66f, 1.17f, 0.16f, 12, -0.11f, 0.1f}},
     .cabin = {.front = {0.98f, 0.5f}, .back = {-0.56f, -0.44f}, .height = 1.76f, .roof_half_width = 0.69f,
               .posts = {{-0.3f, -0.24f}}, .doors = 1, .seat_height = 0.73f, .seat_rows = {0.12f}},
     .fittings = {{kFront, kBarGrille, {0, 0.86f}, {1, 0.3f}, 0.04f, 0, 0.06f},
                  {kFront, kBlockHeadLamp, {0.69f, 0.9f}, {0.32f, 0.19f}, 0.03f, 0, 0, kLamp},
                  {kFront, kPlate, {0, 0.46f}, kPlateSize},
                  {kBack, kUprightTailLamp, {0.8f, 0.95f}, {0.16f, 0.32f}, 0.02f, 0, 0, kLamp},
                  {kBack, kShadow, {0.69f, 0.96f}, {0.012f, 0.46f}},
                  {kBack, kGlossBlack, {0, 0.9f}, {1.3f, 0.17f}, 0.02f},
                  {kBack, kName, {0, 0.9f}, {0.64f, 0.16f}},
                  {kBack, kChrome, {0, 1.06f}, {0.22f, 0.045f}, 0.015f},
                  {kBack, kPlate, {0, 0.5f}, kPlateSize}},
     .extras = {kChromeBumpers, kLoadBed, kExhaust}},

    {.name = "Dunlin", .plate = "DN 772 D", .category = kCountry, .price = 15000, .color = Color::Hex(0xece9e0),
     .handling = {.mass = 2100, .drive = kFrontWheels, .power = 0.66f, .top_speed = 145, .grip = 1.4f, .top_heaviness = 0.52f,
                  .travel = 0.18f, .toughness = 1.3f},
     .voice = {4, 58, 175, 0.2f, 0.2f, 0.6f, "Small"},
     .wheels = {.base = 3.05f, .radius = 0.34f, .width = 0.23f, .rim = 0.6f, .spokes = 8},
     .body = {.half_width = 0.95f, .sill = 0.25f, .belt = 1.18f, .rear_belt = 1.22f, .flare = 0.015f,
              .nose = {2.4f, 0.9f, 0.42f, 4, 0.04f, 0.02f}, .tail = {-2.5f, 1.22f, 0.18f, 10, -0.1f, 0.06f}},
     .cabin = {.front = {1.5f, 0.86f}, .back = {-2.41f, -2.34f}, .height = 2.08f, .roof_half_width = 0.76f,
               .posts = {{0.26f, 0.26f}}, .doors = 1, .seat_height = 0.84f, .seat_rows = {0.62f}},
     .fittings = {{kFront, kBlockHeadLamp, {0.66f, 0.8f}, {0.38f, 0.18f}, 0.04f, 0.15f, 0.1f, kLamp},
                  {kFront, kBarGrille, {0, 0.76f}, {0.84f, 0.22f}, 0.05f, 0, 0.15f},
                  {kFront, kPlate, {0, 0.35f}, kPlateSize},
                  {kSide, kLivery, {-1.05f, 1.56f}, {2.1f, 0.54f}, 0.05f},
                  {kSide, kPlastic, {0, 0.56f}, {2.1f, 0.08f}},
                  {kBack, kUprightTailLamp, {0.82f, 0.96f}, {0.16f, 0.4f}, 0.03f, 0, 0, kLamp},
                  {kBack, kShadow, {0, 1.3f}, {0.014f, 1.4f}},
                  {kBack, kPlastic, {0.13f, 1.03f}, {0.16f, 0.05f}, 0.02f},
                  {kBack, kPlate, {0, 0.4f}, kPlateSize}},
     .extras = {kCladding, kPlasticBumpers, kRearDoors, kExhaust}},

    {.name = "Mammet", .plate = "MM 610 T", .category = kLorry, .price = 60000, .color = Color::Hex(0xb8352c),
     .handling = {.mass = 4800, .drive = kRearWheels, .power = 0.62f, .top_speed = 120, .grip = 1.15f, .tail_grip = 1.2f,
                  .top_heaviness = 0.62f, .travel = 0.2f, .toughness = 4},
     .voice = {6, 44, 95, 0.3f, 0.3f, 1, "Air"},
     .wheels = {.base = 3.9f, .radius = 0.45f, .width = 0.32f, .rim = 0.58f, .spokes = 8, .clearance = 0.07f},
     .body = {.half_width = 1.04f, .sill = 0.42f, .belt = 1.46f, .rear_belt = 1.46f, .flare = 0.04f,
              .nose = {2.9f, 1.3f, 0.32f, 5, -0.03f, 0}, .tail = {0.2f, 1.46f, 0.14f, 12, -0.11f, 0}},
     .cabin = {.front = {1.72f, 1.42f}, .back = {0.3f, 0.34f}, .height = 2.24f, .roof_half_width = 0.84f,
               .posts = {{0.55f, 0.55f}}, .doors = 1, .seat_height = 1.14f, .seat_rows = {0.9f}},
     .fittings = {{kFront, kBarGrille, {0, 1.02f}, {1.06f, 0.5f}, 0.06f, 0, 0.08f},
                  {kFront, kBlockHeadLamp, {0.77f, 0.97f}, {0.32f, 0.18f}, 0.03f, 0, 0, kLamp},
                  {kFront, kPlate, {0, 0.52f}, kPlateSize},
                  {kSide, kLivery, {-1.6f, 2.05f}, {3.1f, 0.9f}, 0.05f},
                  {kBack, kShutter, {0, 1.98f}, {1.94f, 1.66f}},
                  {kBack, kBarredTailLamp, {0.8f, 0.8f}, {0.4f, 0.14f}, 0.02f, 0, 0, kLamp},
                  {kBack, kPlate, {0, 0.8f}, kPlateSize}},
     .extras = {kChromeBumpers, kCargoBox}},
  };
}
// clang-format on

}  // namespace

// A car's place in this span is the number that TrimRegion and Trimmed take as `car`, so inserting
// or moving a row changes which car an index means; a new row at the end leaves the others as they
// are. Names have to differ from row to row, because ModelPath, EnginePath and EngineSoundPath are
// built from them: a second Lexi would claim Models/Cars/Lexi.glb too. Cabin height and seat
// height work as a pair: Vesper's 1.25 - 0.45 = 0.8 is under the 0.88 of SitsLow, while Lexi's
// 1.45 - 0.54 = 0.91 is not.
std::span<const CarDesign> CarDesigns() {
  // The table is built on the first call and kept until the program ends. C++ lets one thread run
  // this initialiser while others wait, and a function-local static can be used even from another
  // file's static initialiser, when a global here might not be built yet. Building it once also
  // saves work: the braces in AllDesigns form an initializer list, from which strings and vectors
  // are copied into the result. The vector is const because growing it could move its elements and
  // leave earlier spans pointing at freed memory.
  static const std::vector<CarDesign> designs = AllDesigns();
  // The vector converts to a span, which is a pointer and a length, so a call copies no car. The
  // caller owns nothing and may keep the span, or a reference to one of its cars, while the
  // program runs, as two calls give the same addresses. Without `static` above, the span would
  // point into a vector destroyed on return. Being a span of const, it gives no way to adjust a
  // design in place; code that wants a variant copies the part it needs, as SpareWheel does with
  // the wheels.
  return designs;
}

}  // namespace kestro::bake
