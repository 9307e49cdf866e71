#pragma once

#include "engine/math/Color.h"
#include "engine/render/Roster.h"

namespace kestro {

/// The glare of a bright light in the lens: shapes along the line from the light through the middle of the screen.
struct Flare {
  enum class Shape { kGlow, kStar, kDisc, kRing };
  struct Element {
    Shape shape = Shape::kGlow;
    float position = 0;  ///< 0 on the light, 1 in the middle of the screen.
    float size = 0.2f;   ///< Diameter as a share of the screen's height.
    Color color = Color::kWhite;
  };
  std::vector<Element> elements;

  /// A star with a trail of ghosts.
  static std::shared_ptr<const Flare> Sun();
  /// A small glow.
  static std::shared_ptr<const Flare> Lamp();
};

enum class LightType { kSun, kPoint, kSpot };

/// A sun or a spot shines along its object's +z. One sun lights the scene, and only it casts shadows.
/// The deferred path draws every point and spot light. The forward path lights by the two that matter most as it draws,
/// the foremost first, then brightens the finished picture by the others.
class Light : public Rostered<Light> {
 public:
  explicit Light(LightType light_type = LightType::kPoint) : type(light_type) {}

  LightType type;
  Color color = Color::kWhite;
  float intensity = 1;
  float range = 10;           ///< (m)
  float spot_angle = 60;      ///< The whole cone (degrees).
  float shadow_strength = 1;  ///< 0 casts none.
  /// Only the forward path has it, and only to brighten its finished picture: it stands in there for a light that the
  /// forward path would find too dear, such as a street lamp's.
  bool stand_in = false;
  /// Always among the lights that the forward path draws by, while it lights some of the view: the lamps that light the
  /// way ahead of the eye, such as those of the car that the camera follows, should not give way to others.
  bool foremost = false;
  std::shared_ptr<const Flare> flare;
};

/// A flare at its object, without a light. It is hidden by whatever covers that point.
class LensFlare : public Rostered<LensFlare> {
 public:
  std::shared_ptr<const Flare> flare = Flare::Lamp();
  Color color = Color::kWhite;
  float brightness = 1;
};

}  // namespace kestro
