/*
 * Paints the head, hair, hat and hand panels of one person's texture from a Look, each through its
 * own PanelBrush, which copies its sheet into the atlas when it is destroyed. Points are degrees
 * from the front and metres of height, the same heights that the head mesh uses, so paint and
 * geometry must change together. Layers are laid from back to front, and a later one covers what
 * lies below it.
 */
#include "content/bake/people/Head.h"
#include "content/bake/people/Paintwork.h"
#include "content/bake/people/PanelBrush.h"

namespace kestro::bake {
namespace {

constexpr Color kInk = Color::Hex(0x241a18);
constexpr float kEyeDegrees = 23;

/// Skin in its own shadow is redder, not greyer.
Color Shadowed(Color skin, float opacity) { return (skin * Color{0.72f, 0.58f, 0.55f}).WithAlpha(opacity); }

void PaintEye(PanelBrush& brush, const Look& look) {
  constexpr float kX = kEyeDegrees, kY = kEyeY;
  brush.Oval({kX, kY + 0.004f}, {15, 0.014f}, Shadowed(look.skin, 0.4f), 0.9f);
  brush.Oval({kX, kY}, {10, look.is_man ? 0.0062f : 0.0072f}, Color::Hex(0xf4efe8));
  brush.Oval({kX - 0.5f, kY + 0.0005f}, {4.6f, 0.0066f}, look.eyes);
  brush.Oval({kX - 0.5f, kY + 0.0005f}, {2.3f, 0.0034f}, kInk);
  brush.Stroke({{kX - 10, kY}, {kX - 5, kY + 0.006f}, {kX + 4, kY + 0.0066f}, {kX + 11, kY + 0.0015f}},
               look.is_man ? 1.4f : 2.1f, kInk);
  brush.Stroke({{kX - 12, kBrowY - 0.003f}, {kX + 3, kBrowY + 0.001f}, {kX + 14, kBrowY - 0.003f}},
               look.is_man ? 3.6f : 2, look.hair_color.Shaded(0.72f));
}

void PaintGlasses(PanelBrush& brush) {
  constexpr float kTop = kEyeY + 0.014f, kBottom = kEyeY - 0.015f;
  brush.Patch({8, kBottom}, {39, kTop}, Color::Hex(0xcfe4f0, 0.22f));
  // Starts at the bridge on the front line, runs round the lens and ends on its own second point,
  // so that the loop closes.
  brush.Stroke({{0, kTop - 0.006f},
                {7, kTop - 0.005f},
                {10, kTop},
                {40, kTop},
                {38, kBottom + 0.004f},
                {33, kBottom},
                {12, kBottom},
                {7, kTop - 0.005f}},
               2, kInk);
  brush.Stroke({{40, kTop - 0.002f}, {92, kTop - 0.002f}}, 2.4f, kInk);
}

void PaintWhiskers(PanelBrush& brush, const Look& look) {
  if (look.whiskers == Whiskers::kStubble || look.whiskers == Whiskers::kBeard) {
    brush.Wash(look.hair_color.WithAlpha(look.whiskers == Whiskers::kBeard ? 0.95f : 0.3f), [](Vec2 p) {
      // The beard's top edge is 1.65 at the front, dips to 1.642 by 30 degrees and climbs to 1.712
      // at 80, where the last factor starts to fade it out towards 88. The ramps rely on
      // InverseLerp stopping at 0 and 1.
      const float upper = 1.65f - 0.008f * InverseLerp(15, 30, p.x) + 0.07f * Square(InverseLerp(35, 80, p.x));
      return InverseLerp(upper + 0.003f, upper - 0.003f, p.y) * InverseLerp(1.56f, 1.57f, p.y) *
             InverseLerp(88, 80, p.x);
    });
  }
  if (look.whiskers == Whiskers::kMoustache) {
    brush.Polygon({{-10, 1.652f}, {12, 1.651f}, {23, 1.63f}, {10, 1.634f}, {-10, 1.636f}}, look.hair_color);
  }
}

void PaintMouth(PanelBrush& brush, const Look& look) {
  const Color lips = look.skin * (look.is_man ? Color{0.88f, 0.68f, 0.68f} : Color{0.86f, 0.48f, 0.54f});
  brush.Oval({0, kMouthY - 0.001f}, {16, look.is_man ? 0.0062f : 0.008f}, lips, 0.3f);
  brush.Stroke({{-8, kMouthY - 0.0005f}, {9, kMouthY - 0.0005f}, {18, kMouthY + 0.002f}}, 1.2f, lips.Shaded(0.55f));
}

void PaintHead(Painter& atlas, const Look& look) {
  PanelBrush brush(atlas, panels::kHead, look.skin);
  // Neck takes its colour from heights 1.49 to 1.555 of this panel, so this shadow under the chin
  // also darkens the top of the neck.
  brush.Wash(Shadowed(look.skin, 0.45f),
             [](Vec2 p) { return InverseLerp(1.5f, 1.55f, p.y) * InverseLerp(1.585f, 1.565f, p.y); });
  brush.Oval({36, 1.664f}, {18, 0.02f}, (look.skin * Color{1, 0.76f, 0.74f}).WithAlpha(look.is_man ? 0.2f : 0.34f), 1);
  brush.Oval({0, kNoseY - 0.006f}, {12, 0.005f}, Shadowed(look.skin, 0.6f), 0.8f);
  // Whiskers go on before the mouth, or a beard at 0.95 opacity would hide the lips.
  PaintWhiskers(brush, look);
  PaintMouth(brush, look);
  PaintEye(brush, look);
  if (look.glasses) PaintGlasses(brush);
  brush.Wash(look.hair_color.Shaded(0.9f), [&](Vec2 p) {
    // Full length from 72 to 84 degrees, gone at 70 and 86.
    const float sideburn = look.is_man ? 0.018f * Clamp01(4 - std::abs(p.x - 78) / 2) : 0;
    // The floor of 1.6 keeps long hair, which Hairline lets fall to 1.46 at the back, off the
    // heights that colour the neck.
    const float edge = Max(Hairline(look, p.x), 1.6f) - sideburn;
    const float bald = look.hair == Hair::kFringe ? Max(InverseLerp(1.745f, 1.76f, p.y), InverseLerp(68, 60, p.x)) : 0;
    return InverseLerp(edge - 0.007f, edge - 0.001f, p.y) * (1 - bald);
  });
}

void PaintHair(Painter& atlas, const Look& look) {
  PanelBrush brush(atlas, panels::kHair, look.hair_color);
  const auto strands = [](Vec2 p) { return TilingNoise({p.x / 180, p.y * 0.3f}, 22, 2); };
  brush.Wash(Lerp(look.hair_color, Color::Hex(0xfff0d0), 0.16f),
             [&](Vec2 p) { return InverseLerp(0.45f, 0.8f, strands(p)); });
  brush.Wash(look.hair_color.Shaded(0.7f), [&](Vec2 p) { return InverseLerp(0.45f, 0.15f, strands(p)); });
  if (look.hair == Hair::kCurls) brush.Roughen(0.35f, 24);
}

}  // namespace

void PaintFace(Painter& atlas, const Look& look) {
  PaintHead(atlas, look);
  PaintHair(atlas, look);

  PanelBrush hat(atlas, panels::kHat, look.hat_color);
  // The band takes in the hat shell's lower edge and the brim, which lie between 1.722 and 1.76.
  hat.Band(1.7f, 1.762f, look.hat_color.Shaded(0.82f));
  if (look.hat == Hat::kCap) hat.Oval({0, 1.785f}, {18, 0.013f}, Color::kWhite);

  PanelBrush hand(atlas, panels::kHand, look.skin);
  for (const float degrees : {58.f, 90.f, 122.f})
    hand.Stroke({{degrees, 0.7f}, {degrees, 0.785f}}, 1.5f, Shadowed(look.skin, 0.8f));
}

}  // namespace kestro::bake
