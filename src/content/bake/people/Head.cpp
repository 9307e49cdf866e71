/*
 * Builds the mesh of a person's head at two levels of detail. SkullRings is the base: the skull is
 * a tube through its rings, and hair and hat are shells that look up the same rings and stand a
 * little off them, so a change to the skull carries them along. Hairline sets where hair begins,
 * both for this mesh and for the paint in PaintHead. MakeHead joins the parts in an order that
 * matters: trim the skull, add features, hair and hat, enlarge, bind to the bones, and only then
 * add the neck, which brings weights of its own.
 */
#include "content/bake/people/Head.h"

#include "engine/math/Curve.h"

namespace kestro::bake {
namespace {

using enum HumanBone;
using Rings = std::vector<Ring>;

constexpr bool kFar = true;
constexpr int kSkullSides = 14;
// Shared by the skull's tube and the shells over it; if the two differed, hair would cut into the
// skull or float off its corners.
constexpr float kSkullSquareness = 0.3f;
constexpr float kWidestY = 1.735f, kCrownY = 1.82f;

Rings SkullRings(const Look& look) {
  Rings rings = {{kChinY, 0.03f, 0.03f, 0.04f, {0, 0.058f}, kFar},
                 {1.598f, 0.058f, 0.068f, 0.06f, {0, 0.03f}},
                 {1.635f, 0.071f, 0.088f, 0.075f, {0, 0.012f}, kFar},
                 {1.675f, 0.078f, 0.09f, 0.094f, {0, 0.008f}},
                 {kEyeY, 0.079f, 0.087f, 0.102f, {0, 0.006f}},
                 {kWidestY, 0.081f, 0.093f, 0.104f, {0, 0.006f}, kFar},
                 {1.775f, 0.073f, 0.081f, 0.093f, {0, 0.004f}},
                 {1.806f, 0.051f, 0.054f, 0.064f, {}, kFar},
                 {kCrownY, 0.02f, 0.02f, 0.026f}};
  for (Ring& ring : rings) {
    // 0 at the eyes and above, 1 at 1.6 and below. A man's chin with stoutness 0.65 widens from
    // 0.03 to 0.0327, and a woman's narrows to 0.0252.
    const float jaw = InverseLerp(kEyeY, 1.6f, ring.y);
    ring.half_width *= look.is_man ? 1 + jaw * look.stoutness * 0.14f : 0.96f - jaw * 0.12f;
    // Lifts a woman's chin ring to 1.583 and fades out by 1.635, so the rings stay in ascending
    // order. The width has already been worked out from the height before the lift.
    if (!look.is_man) ring.y += InverseLerp(1.635f, kChinY, ring.y) * 0.008f;
  }
  return rings;
}

MeshBuilder Neck(const Look& look, Detail detail) {
  const float radius = (look.is_man ? 0.05f : 0.04f) + look.stoutness * 0.008f;
  const Rings rings = {{1.46f, radius * 1.2f, radius, radius, {0, -0.012f}, kFar},
                       {1.55f, radius, radius, radius, {0, -0.01f}},
                       {1.64f, radius * 1.05f, radius, radius * 1.15f, {0, -0.004f}, kFar}};
  MeshBuilder neck = Opened(Tube(rings, 8, panels::kHead, detail));
  // The face is painted at the same heights, so the neck takes its colour from below the chin.
  for (Vertex& vertex : neck.vertices)
    vertex.uv = panels::kHead.Uv(90, Lerp(1.49f, 1.555f, InverseLerp(1.46f, 1.64f, vertex.position.y)));
  return neck.BindBy([](Vec3 p) { return ChainWeights(p.y, kChest, {{kNeck, 1.51f, 0.04f}, {kHead, 1.6f, 0.04f}}); });
}

/// A small part that takes one colour of the face.
MeshBuilder Feature(const Rings& rings, int sides, Vec2 uv) {
  // A rectangle of no size puts the whole part on one point of the texture.
  return Tube(rings, sides, panels::kHead, Detail::kNear).MapInto({uv.x, uv.y, 0, 0});
}

MeshBuilder NoseAndEars(const Look& look) {
  const float size = look.is_man ? 1 : 0.78f;
  // This spot on the front line lies between the nose's shadow and the bridge of the glasses, and
  // above any beard, so it is plain skin. Paint put there would colour the whole nose and both
  // ears.
  const Vec2 cheek = panels::kHead.Uv(0, 1.68f);
  // A rounded tip between flared nostrils, and a bridge that narrows and sinks towards the eyes, so that the nose
  // stands out of the face without a ridge that catches the light from the brow down.
  MeshBuilder features = Feature({{kNoseY - 0.005f, 0.0165f * size, 0.012f, 0.01f, {0, 0.095f}},
                                  {kNoseY + 0.004f, 0.012f * size, 0.02f * size, 0.01f, {0, 0.094f}},
                                  {kNoseY + 0.024f, 0.0075f, 0.011f * size, 0.01f, {0, 0.092f}},
                                  {kEyeY + 0.006f, 0.0055f, 0.004f, 0.01f, {0, 0.09f}}},
                                 6, cheek);
  const float x = look.is_man ? 0.079f : 0.074f;
  const MeshBuilder ear = Feature({{1.66f, 0.005f, 0.007f, 0.007f, {x - 0.002f, 0.002f}},
                                   {1.695f, 0.011f, 0.014f, 0.018f, {x + 0.003f, -0.004f}},
                                   {1.718f, 0.006f, 0.008f, 0.012f, {x + 0.005f, -0.008f}}},
                                  4, cheek);
  return features.Add(OnBothSides(ear));
}

/// A shell over the skull from `edge` up, which hangs straight down below the skull's widest ring.
MeshBuilder Shell(const Look& look, Detail detail, const Panel& panel, const std::function<float(float)>& edge,
                  const std::function<float(float degrees, float way)>& thickness, bool hangs = false) {
  const Rings skull = SkullRings(look);
  const std::vector<float> ways =
      detail == Detail::kNear ? std::vector{0.f, 0.04f, 0.32f, 0.62f, 0.9f} : std::vector{0.f, 0.55f, 0.92f};
  return Skin(static_cast<int>(ways.size()), detail == Detail::kNear ? kSkullSides : 6, panel,
              [&](int row, float degrees) {
                const float from_nose = std::abs(AngleDifference(0, degrees));
                // The sine spaces the rows widely at the edge and closely at the crown, as a dome
                // needs: from an edge at 1.768, way 0.32 already reaches 1.793.
                const float y = Lerp(edge(from_nose), kCrownY, std::sin(ways[row] * kPi / 2));
                // Hanging hair keeps the outline of the widest ring, at 1.735, all the way down,
                // where a fitted shell would follow the jaw inwards.
                const Vec3 point = RingAt(skull, hangs ? Max(y, kWidestY) : y).At(degrees, kSkullSquareness).WithY(y);
                const Vec3 outwards = (point - Vec3{0, Min(y, kWidestY), 0}).Normalized();
                // The far shell has six sides, whose flats lie up to about 13% nearer the axis
                // than its corners; at a radius of 0.09 that is 0.012, which the extra 0.014 makes
                // up for.
                if (detail == Detail::kFar) return point + outwards * (thickness(from_nose, ways[row]) + 0.014f);
                // The first row is tucked into the head, so that the edge has a thickness from every side.
                if (row == 0)
                  return hangs && y < kEyeY ? Vec3{point.x * 0.4f, kEyeY, point.z * 0.4f} : point - outwards * 0.004f;
                return point + outwards * thickness(from_nose, ways[row]);
              });
}

float HairThickness(Hair hair, float degrees, float way) {
  const float front = InverseLerp(70, 10, degrees);
  switch (hair) {
    case Hair::kCurls: {
      // Tufts that alternate from side to side and from row to row, so that the outline is not a bowl's.
      const bool odd_row = static_cast<int>(way * 3.4f) % 2 == 1;
      // Tied to the near rows of Shell: ways 0.32, 0.62 and 0.9 give 1, 2 and 3 in the cast above,
      // so neighbouring rows take opposite signs. The cosine changes sign once per skull side, and
      // the two ramps flatten the tufts at the edge and the crown.
      const float tuft = std::cos(degrees * kPi / (360.f / kSkullSides)) * (odd_row ? 1 : -1) *
                         InverseLerp(0.1f, 0.3f, way) * InverseLerp(1, 0.6f, way);
      return 0.022f + 0.032f * std::sqrt(way) + 0.008f * tuft;
    }
    case Hair::kShort:
      // The extra at the front peaks a quarter of the way up: at way 0.32 the hair is 0.024 thick
      // above the nose but 0.0105 beyond 70 degrees.
      return 0.006f + 0.014f * way + front * 0.016f * Clamp01(1 - std::abs(way - 0.25f) * 2);
    case Hair::kBob:
    case Hair::kLong:
      return 0.016f;
    default:
      return 0.008f + 0.008f * way;
  }
}

/// The horseshoe of hair that a bald crown leaves above the ears and round the back, thickest in its middle and
/// fading out at the temples.
MeshBuilder Fringe(const Look& look, Detail detail) {
  constexpr float kTop = 1.762f;
  const Rings skull = SkullRings(look);
  const bool near = detail == Detail::kNear;
  const std::vector<float> ways = near ? std::vector{0.f, 0.2f, 0.65f, 1.f} : std::vector{0.f, 0.5f, 1.f};
  return Skin(static_cast<int>(ways.size()), near ? kSkullSides : 6, panels::kHair, [&](int row, float degrees) {
    const float from_nose = std::abs(AngleDifference(0, degrees));
    // Nothing grows in front of 56 degrees, and growth is full from 80. PaintHead bares the scalp
    // within similar limits, 60 to 68 degrees and 1.745 to 1.76 in height, so the two have to move
    // together.
    const float grown = InverseLerp(56, 80, from_nose);
    const float bottom = Hairline(look, from_nose);
    const float y = Lerp(bottom, Lerp(bottom + 0.004f, kTop, grown), ways[row]);
    const Vec3 point = RingAt(skull, y).At(degrees, kSkullSquareness).WithY(y);
    const Vec3 outwards = (point - Vec3{0, Min(y, kWidestY), 0}).Normalized();
    // Both edges are tucked into the head; the far head is coarser, and so the band stands further out.
    if (row == 0 || row + 1 == std::ssize(ways)) return point - outwards * 0.004f;
    return point + outwards * (grown * (0.009f + 0.005f * (1 - ways[row])) + (near ? 0.f : 0.012f));
  });
}

MeshBuilder MakeHair(const Look& look, Detail detail) {
  // A hat replaces the hair mesh; what shows below its rim is the hair that PaintHead paints on
  // the skull.
  if (look.hat != Hat::kNone) return {};
  if (look.hair == Hair::kFringe) return Fringe(look, detail);
  MeshBuilder hair = Shell(
      look, detail, panels::kHair, [&](float degrees) { return Hairline(look, degrees); },
      [&](float degrees, float way) { return HairThickness(look.hair, degrees, way); },
      look.hair == Hair::kBob || look.hair == Hair::kLong);
  if (look.hair == Hair::kPonytail) {
    hair.Add(Tube({{1.53f, 0.005f, 0.005f, 0.005f, {0, -0.135f}, kFar},
                   {1.62f, 0.028f, 0.022f, 0.022f, {0, -0.15f}},
                   {1.72f, 0.034f, 0.028f, 0.028f, {0, -0.152f}, kFar},
                   {1.775f, 0.02f, 0.03f, 0.02f, {0, -0.125f}},
                   {1.785f, 0.012f, 0.015f, 0.012f, {0, -0.095f}, kFar}},
                  6, panels::kHair, detail));
  }
  if (look.hair == Hair::kBun) {
    const Vec2 centre{0, -0.105f};
    hair.Add(Tube({{1.745f, 0.025f, 0.025f, 0.025f, centre, kFar},
                   {1.772f, 0.046f, 0.046f, 0.046f, centre},
                   {1.808f, 0.046f, 0.046f, 0.046f, centre, kFar},
                   {1.835f, 0.022f, 0.022f, 0.022f, centre}},
                  8, panels::kHair, detail));
  }
  return hair;
}

MeshBuilder MakeHat(const Look& look, Detail detail) {
  if (look.hat == Hat::kNone) return {};
  const bool helmet = look.hat == Hat::kHelmet;
  MeshBuilder hat = Shell(
      look, detail, panels::kHat, [](float degrees) { return Lerp(1.752f, 1.722f, degrees / 180); },
      [&](float, float way) { return helmet ? 0.02f + 0.022f * way : 0.009f + 0.008f * way; });
  // Setting a cap's ring 0.065 forward makes its brim a peak, while a helmet's runs all round.
  const Ring brim =
      helmet ? Ring{1.742f, 0.115f, 0.155f, 0.135f, {}, kFar} : Ring{1.748f, 0.076f, 0.115f, 0.05f, {0, 0.065f}, kFar};
  Ring above = brim;
  above.y += 0.012f;
  return hat.Add(Tube({brim, above}, 10, panels::kHat, detail, 0.4f));
}

}  // namespace

// Heights between two points are interpolated: kBob at 60 degrees lies halfway between 1.72 and
// 1.6, at 1.66.
float Hairline(const Look& look, float degrees) {
  switch (look.hair) {
    case Hair::kBob:
      return Curve::Linear({{30, 1.742f}, {50, 1.72f}, {70, 1.6f}, {180, 1.585f}}).Evaluate(degrees);
    case Hair::kLong:
      return Curve::Linear({{0, 1.785f}, {26, 1.765f}, {51, 1.715f}, {77, 1.58f}, {130, 1.49f}, {180, 1.46f}})
          .Evaluate(degrees);
    case Hair::kPonytail:
    case Hair::kBun:
      return Curve::Linear({{0, 1.778f}, {30, 1.768f}, {77, 1.715f}, {103, 1.71f}, {130, 1.655f}, {180, 1.64f}})
          .Evaluate(degrees);
    default:
      return Curve::Linear({{0, 1.768f},
                            {26, 1.772f},
                            {51, 1.765f},
                            {77, 1.71f},
                            {103, 1.718f},
                            {130, 1.66f},
                            {155, 1.645f},
                            {180, 1.645f}})
          .Evaluate(degrees);
  }
}

MeshBuilder MakeHead(const Look& look, Detail detail) {
  constexpr float kCreaseDegrees = 70;
  MeshBuilder head =
      Tube(SkullRings(look), kSkullSides, panels::kHead, detail, kSkullSquareness).Smooth(kCreaseDegrees);
  if (look.hair != Hair::kFringe) {
    constexpr float kAlwaysCovered = 1.8f;
    // Has to run before hair and hat are added, or their tops would go too. kFringe skips it,
    // because it leaves the crown bare.
    head.Extract([&](const Triangle& face) { return head.FaceCenter(face).y > kAlwaysCovered; });
  }
  if (detail == Detail::kNear) head.Add(NoseAndEars(look).Smooth(kCreaseDegrees));
  head.Add(MakeHair(look, detail).Smooth(kCreaseDegrees)).Add(MakeHat(look, detail).Smooth(kCreaseDegrees));
  // A little larger than life, to read from the camera's distance.
  const Vec3 fixed_point{0, kCrownY, 0.01f};
  // Scaled only after features, hair and hat are in, so that they still fit. The crown stays at
  // 1.82 while a man's chin drops from 1.575 to 1.558.
  head.Move(-fixed_point).Resize({1.1f, 1.07f, 1.05f}).Move(fixed_point);
  // Long hair lies on the back.
  head.BindBy([](Vec3 p) { return ChainWeights(p.y, kChest, {{kHead, 1.49f, 0.06f}}); });
  // Added after scaling and binding, so that the neck keeps its size and its own chest, neck and
  // head weights.
  return head.Add(Neck(look, detail).Smooth(kCreaseDegrees));
}

}  // namespace kestro::bake
