#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/bake/people/Skeleton.h"
#include "engine/math/Color.h"

namespace kestro::bake {

class Output;

enum class Hair { kFringe, kShort, kParted, kCurls, kBob, kLong, kPonytail, kBun };
enum class Hat { kNone, kCap, kHelmet };
enum class Whiskers { kNone, kStubble, kMoustache, kBeard };
enum class Top { kTeeShirt, kTankTop, kJacket, kSuit, kCardigan, kHoodie, kWorkVest, kDress };
enum class Bottom { kJeans, kTrousers, kShorts, kSkirt };
enum class Shoes { kTrainers, kLeather, kBoots, kPlatforms };

/// The colours of one set of clothes.
struct Outfit {
  Color top;
  Color under;  ///< Of what shows under the top, and of its trim.
  Color bottom;
  Color shoes;
  Color accent;  ///< Tie, print, belt or stripes.
};

/// Everything that tells one person from another.
struct Look {
  std::string_view name;
  std::string_view nickname;
  bool is_man = true;
  /// To the top of the head, without shoes (m). The whole person is scaled to it from the skeleton's height, so the
  /// clips fit everyone, but the car clips start and end on the ground only within a few centimetres of that.
  float height = skeleton::kHeight;
  float stoutness = 0;  ///< 0 slim to 1 portly.
  float breadth = 0;    ///< Of shoulders, chest and arms: -1 narrow to 1 broad.
  int idle = 0;         ///< How he stands about: one of `clips::kIdleTypes`.
  /// How well he takes a blow: fists hurt him in inverse proportion. With 0.45 a street fight against one man takes
  /// some five blows, and three men together beat most.
  float toughness = 0.45f;
  Color skin;
  Color eyes = Color::Hex(0x4a3222);
  Color hair_color;
  Hair hair = Hair::kShort;
  Whiskers whiskers = Whiskers::kNone;
  bool glasses = false;
  Hat hat = Hat::kNone;
  Color hat_color;
  Top top = Top::kTeeShirt;
  Bottom bottom = Bottom::kJeans;
  Shoes shoes = Shoes::kTrainers;
  std::vector<Outfit> outfits;

  float Scale() const { return height / skeleton::kHeight; }
  /// How far the soles reach below the skeleton's (m).
  float SoleHeight() const { return shoes == Shoes::kPlatforms ? 0.04f : 0; }
  std::string ModelPath() const;
  std::string TexturePath(int outfit) const;
};

/// "Male" comes first.
std::span<const Look> Looks();

// The names inside a person's model file.
inline constexpr std::string_view kNearMesh = "Near", kFarMesh = "Far", kBodyMaterial = "Body", kHeadMaterial = "Head";

/// Writes every person's model and textures, and the clips that they share.
void BakePeople(const Output& output);

}  // namespace kestro::bake
