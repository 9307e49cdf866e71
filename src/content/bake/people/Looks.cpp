/*
 * Holds the cast as data: one Look per person, with build, colours, hair, clothes and a list of
 * outfits, and derives the model and texture paths from its name. Looks builds the table on its
 * first call and hands out a view of it. The painters and mesh builders branch on these values, so
 * a new person is a new entry here as long as it keeps to the existing kinds of hair and clothes.
 * Fields that an entry leaves out keep the defaults of Look.
 */
#include "content/bake/people/People.h"
#include "content/bake/toolkit/Palette.h"
#include "engine/platform/Format.h"

namespace kestro::bake {
namespace {

using namespace palette;

// PaintHead and PaintMouth multiply the shadows, cheeks and lips out of the skin colour, so a new
// shade here shifts them all. An entry may also give its skin directly, as Tourist does.
constexpr Color kFair = Color::Hex(0xf0c6a8), kTanned = Color::Hex(0xdca57e), kOlive = Color::Hex(0xc48f66),
                kBrown = Color::Hex(0x9c6844), kDark = Color::Hex(0x74492f);
// Hair colour reaches further than the hair: brows, stubble, beard and moustache use it too. It
// therefore matters even for Worker and Skater, whose hats leave them without a hair mesh.
constexpr Color kBlackHair = Color::Hex(0x262024), kBrownHair = Color::Hex(0x4a3020), kBlonde = Color::Hex(0xdcb563),
                kAuburn = Color::Hex(0x9a4525), kGreyHair = Color::Hex(0x77757a), kWhiteHair = Color::Hex(0xd8d6d2);
// Colours the iris alone; the white and the pupil are fixed in PaintEye. Five entries give no eye
// colour and take the default.
constexpr Color kBlueEyes = Color::Hex(0x3f6f98), kGreenEyes = Color::Hex(0x4c7350);
// Cloth colours that add to those of the palette namespace. A name declared here must not exist
// there as well, or its use in Looks becomes ambiguous and fails to compile.
constexpr Color kDenim = Color::Hex(0x3d5a82), kFadedDenim = Color::Hex(0x7595b8), kCharcoal = Color::Hex(0x363940),
                kKhaki = Color::Hex(0xa8976f), kLeather = Color::Hex(0x5c3a26), kWine = Color::Hex(0x7d2f3b),
                kCamel = Color::Hex(0xb88a58);

}  // namespace

// The name is the file's stem, so it has to be unique: two entries with one name would share a
// model. Worker gives People/Worker.glb.
std::string Look::ModelPath() const { return Format("People/{}.glb", name); }

// The outfit number follows the name directly: Worker with 2 gives People/Worker2.png. Names
// should not end in a digit, since Male1 with 0 and Male with 10 would give the same path.
std::string Look::TexturePath(int outfit) const { return Format("People/{}{}.png", name, outfit); }

// The table is a function-local static, so the span stays valid after the call and later calls
// return the same entries. Designated initializers must keep the order in which Look declares its
// fields, or the table does not compile. Each outfit lists five colours by position. The number of
// outfits runs from one for Male to six for Student, so code that walks them must ask for the
// length. Lady's first and third colours agree in all six of hers.
std::span<const Look> Looks() {
  // clang-format off
  static const std::vector<Look> looks = {
      {.name = "Male", .nickname = "Kes", .stoutness = 0.15f, .breadth = 0.2f, .toughness = 0.4f, .skin = kTanned,
       .eyes = kGreenEyes, .hair_color = kBrownHair, .whiskers = Whiskers::kStubble, .top = Top::kJacket,
       .outfits = {{Color::Hex(0xc2562b), kChalk, kDenim, kCharcoal, kCream}}},
      {.name = "Businessman", .nickname = "Aldous", .height = 1.87f, .stoutness = 0.35f, .breadth = 0.4f, .idle = 2,
       .toughness = 0.45f, .skin = kFair, .eyes = kBlueEyes, .hair_color = kGreyHair, .hair = Hair::kParted,
       .glasses = true, .top = Top::kSuit, .bottom = Bottom::kTrousers, .shoes = Shoes::kLeather,
       .outfits = {{kNavy, kChalk, kNavy, kLeather, kRed}, {kCharcoal, kPowderBlue, kCharcoal, kRubber, kOchre},
                   {kGranite, kChalk, kGranite, kLeather, kBlue}, {kSandstone, kChalk, kSlate, kLeather, kDeepGreen},
                   {kBark, kCream, kBark, kLeather, kOchre}}},
      {.name = "Worker", .nickname = "Bruno", .height = 1.78f, .stoutness = 0.65f, .breadth = 0.7f, .idle = 1,
       .toughness = 0.55f, .skin = kOlive, .hair_color = kBlackHair, .whiskers = Whiskers::kBeard,
       .hat = Hat::kHelmet, .hat_color = kYellow,
       .top = Top::kWorkVest, .bottom = Bottom::kTrousers, .shoes = Shoes::kBoots,
       .outfits = {{kOrange, kSlate, kNavy, kWood, kChrome}, {Color::Hex(0xc9dc3c), kNavy, kSlate, kLeather, kChrome},
                   {Color::Hex(0xe4572e), kGranite, kCharcoal, kLeather, kChrome},
                   {kYellow, kBlue, kNavy, kWood, kChrome}}},
      {.name = "Skater", .nickname = "Dex", .height = 1.75f, .breadth = -0.3f, .idle = 2, .toughness = 0.45f,
       .skin = kDark, .hair_color = kBlackHair, .hat = Hat::kCap, .hat_color = kRed, .bottom = Bottom::kShorts,
       .outfits = {{kYellow, kChalk, kSlate, kRed, kNavy}, {kChalk, kRed, kKhaki, kBlue, kRed},
                   {kTeal, kChalk, kCharcoal, kChalk, kCream}, {kGreen, kYellow, kFadedDenim, kCharcoal, kYellow},
                   {kOrange, kChalk, kNavy, kChalk, kTeal}, {kPlum, kMint, kKhaki, kRubber, kMint}}},
      {.name = "Pensioner", .nickname = "Otto", .height = 1.72f, .stoutness = 1, .breadth = -0.4f, .toughness = 0.3f,
       .skin = kFair, .eyes = kBlueEyes, .hair_color = kWhiteHair, .hair = Hair::kFringe,
       .whiskers = Whiskers::kMoustache, .top = Top::kCardigan, .bottom = Bottom::kTrousers, .shoes = Shoes::kLeather,
       .outfits = {{kDeepGreen, kCream, kKhaki, kLeather, kWood}, {kWine, kPowderBlue, kGranite, kRubber, kCream},
                   {kOchre, kChalk, kBark, kLeather, kLeather}, {kNavy, kChalk, kGranite, kLeather, kChrome},
                   {kCamel, kCream, kBark, kLeather, kWood}}},
      {.name = "Student", .nickname = "Milo", .height = 1.89f, .stoutness = 0.1f, .breadth = -0.7f, .idle = 1,
       .toughness = 0.4f, .skin = kBrown, .hair_color = kBlackHair, .hair = Hair::kCurls, .top = Top::kHoodie,
       .outfits = {{kPlum, kChalk, kCharcoal, kChalk, kYellow}, {kConcrete, kChalk, kDenim, kRed, kNavy},
                   {kBlue, kChalk, kKhaki, kCharcoal, kOrange}, {kRed, kChalk, kDenim, kChalk, kChalk},
                   {kDeepGreen, kChalk, kCharcoal, kOrange, kCream},
                   {kYellow, kCharcoal, kFadedDenim, kRubber, kCharcoal}}},
      {.name = "Female", .nickname = "Tess", .is_man = false, .height = 1.72f, .idle = 2, .toughness = 0.4f,
       .skin = kTanned, .eyes = kBlueEyes, .hair_color = kBlonde, .hair = Hair::kPonytail, .top = Top::kTankTop,
       .outfits = {{kRose, kChalk, kDenim, kChalk, kLeather}, {kChalk, kRed, kFadedDenim, kRed, kLeather},
                   {kTeal, kChalk, kCharcoal, kRose, kChalk}, {kYellow, kChalk, kDenim, kTeal, kLeather},
                   {kPlum, kChalk, kCharcoal, kChalk, kLeather}, {kMint, kChalk, kFadedDenim, kChalk, kLeather}}},
      {.name = "Lady", .nickname = "Iris", .is_man = false, .height = 1.68f, .stoutness = 0.15f, .breadth = -0.2f,
       .toughness = 0.35f, .skin = kFair, .eyes = kGreenEyes, .hair_color = kAuburn, .hair = Hair::kLong,
       .top = Top::kDress, .bottom = Bottom::kSkirt, .shoes = Shoes::kPlatforms,
       .outfits = {{kGreen, kCream, kGreen, kLeather, kCream}, {kRed, kChalk, kRed, kRubber, kRubber},
                   {kPowderBlue, kChalk, kPowderBlue, kChalk, kNavy}, {kNavy, kChalk, kNavy, kRed, kRed},
                   {kYellow, kChalk, kYellow, kLeather, kLeather}, {kPlum, kRose, kPlum, kRubber, kRose}}},
      {.name = "Businesswoman", .nickname = "Noor", .is_man = false, .height = 1.74f, .stoutness = 0.3f,
       .breadth = 0.2f, .idle = 1, .toughness = 0.4f, .skin = kBrown, .hair_color = kBlackHair, .hair = Hair::kBun,
       .glasses = true, .top = Top::kSuit, .bottom = Bottom::kSkirt, .shoes = Shoes::kLeather,
       .outfits = {{kWine, kChalk, kWine, kRubber, kChalk}, {kLimestone, kTeal, kCharcoal, kRubber, kTeal},
                   {kSlate, kRose, kSlate, kLeather, kRose}, {kNavy, kChalk, kNavy, kRubber, kRed},
                   {kCamel, kCream, kCamel, kLeather, kCream}}},
      {.name = "Tourist", .nickname = "Yuna", .is_man = false, .height = 1.66f, .stoutness = 0.1f, .breadth = -0.4f,
       .toughness = 0.35f, .skin = Color::Hex(0xebc29a), .hair_color = kBlackHair, .hair = Hair::kBob,
       .bottom = Bottom::kShorts,
       .outfits = {{kMint, kChalk, kDenim, kChalk, kDeepGreen}, {kOrange, kChalk, kChalk, kNavy, kCream},
                   {kChalk, kNavy, kRed, kYellow, kNavy}, {kTeal, kChalk, kKhaki, kChalk, kYellow},
                   {kRose, kChalk, kDenim, kChalk, kChalk}, {kYellow, kNavy, kFadedDenim, kRed, kNavy}}},
  };
  // clang-format on
  return looks;
}

}  // namespace kestro::bake
