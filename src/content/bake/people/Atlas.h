#pragma once

#include "engine/math/Geometry.h"

namespace kestro::bake {

/// A part's place in a person's texture. Across it runs the angle round the part, from its front to its back, the same
/// on both sides; up it runs the height in the resting body.
struct Panel {
  static constexpr int kAtlasSize = 384;

  Rect pixels;
  float bottom;  ///< m.
  float top;

  Vec2 Pixel(float degrees, float y) const {
    // The margin keeps the neighbours out of the smaller mipmaps.
    constexpr float kMargin = 6;
    return {pixels.x + Lerp(kMargin, pixels.width - kMargin, std::abs(AngleDifference(0, degrees)) / 180),
            pixels.y + Lerp(kMargin, pixels.height - kMargin, InverseLerp(bottom, top, y))};
  }
  Vec2 Uv(float degrees, float y) const { return Pixel(degrees, y) / kAtlasSize; }
};

namespace panels {

inline constexpr Panel kHead{{0, 192, 224, 192}, 1.49f, 1.83f};
inline constexpr Panel kHair{{224, 320, 96, 64}, 1.4f, 1.9f};
inline constexpr Panel kHat{{320, 320, 64, 64}, 1.72f, 1.88f};
inline constexpr Panel kShoe{{224, 256, 96, 64}, -0.04f, 0.16f};
inline constexpr Panel kSkirt{{224, 192, 96, 64}, 0.55f, 1.05f};
inline constexpr Panel kHand{{320, 192, 64, 128}, 0.7f, 0.92f};
inline constexpr Panel kTorso{{0, 0, 192, 192}, 0.85f, 1.56f};
inline constexpr Panel kArm{{192, 0, 96, 192}, 0.87f, 1.51f};
inline constexpr Panel kLeg{{288, 0, 96, 192}, 0.05f, 1.02f};

}  // namespace panels
}  // namespace kestro::bake
