/*
 * Paints the clothes and bare skin of the body into the panels of a person's texture atlas.
 * Positions are given as degrees round the part, 0 at the front and 180 at the back, and metres of
 * height in the resting body. Everything is painted in layers, so a later call covers an earlier
 * one and the order of calls matters. PaintClothes takes the edges from the same Cut as the mesh,
 * so colours change where the cloth has its step. Each panel starts in the colour of its lowest
 * layer, and the garments follow from there.
 */
#include "content/bake/people/Body.h"
#include "content/bake/people/Paintwork.h"
#include "content/bake/people/PanelBrush.h"
#include "content/bake/toolkit/Palette.h"

namespace kestro::bake {
namespace {

/// Beyond the front's middle, and beyond the top of any panel.
constexpr float kMiddle = -20, kAbove = 2;
constexpr Color kShade = {0.05f, 0.04f, 0.1f, 0.3f};

Color Seam(Color cloth) { return cloth.Shaded(0.68f); }

/// The shadow that an edge throws on what lies below it.
void ShadeBelow(PanelBrush& brush, float edge) {
  // Strongest right at the edge and gone 3.5 cm below it. Callers paint this before the cloth,
  // whose band may reach slightly over the edge.
  brush.Wash(kShade, [&](Vec2 p) { return p.y < edge ? InverseLerp(edge - 0.035f, edge, p.y) : 0; });
}

void Neckline(PanelBrush& brush, float lowest, Color inside, Color trim) {
  // A curve that is lowest at the front and rises to 1.522 at 75 degrees. From 1.485 it has
  // climbed a quarter of the way at 37.5 degrees, to about 1.494.
  const auto edge = [&](Vec2 p) { return Lerp(lowest, 1.522f, Square(p.x / 75)); };
  brush.Wash(trim, [&](Vec2 p) { return InverseLerp(-0.014f, -0.01f, p.y - edge(p)); });
  // The trim was laid over everything above the curve, and this covers all of it but a line about
  // 1 cm high.
  brush.Wash(inside, [&](Vec2 p) { return InverseLerp(-0.002f, 0.002f, p.y - edge(p)); });
}

void Buttons(PanelBrush& brush, std::initializer_list<float> heights, Color color) {
  for (const float y : heights) brush.Oval({0, y}, {3, 0.008f}, color);
}

void PaintJacket(PanelBrush& brush, const Look& look, const Outfit& outfit, const Cut& cut) {
  const Color ribbing = outfit.top.Shaded(0.5f);
  brush.Band(cut.hem, cut.hem + 0.045f, ribbing);
  // PaintArm repeats these two stripes at the same heights, so that they run on across the
  // sleeves. Change both together.
  brush.Band(1.33f, 1.365f, outfit.accent);
  brush.Band(1.3f, 1.315f, outfit.accent);
  brush.Band(1.512f, kAbove, ribbing);
  brush.Stroke({{36, 1.16f}, {48, 1.07f}}, 2, ribbing);
  // The open front is painted over the bands, which end at its edge. It starts beyond the front's
  // middle, so no sliver of the jacket is left there.
  brush.Polygon({{kMiddle, cut.hem}, {12, cut.hem}, {15, 1.42f}, {42, kAbove}, {kMiddle, kAbove}}, outfit.under);
  brush.Oval({0, 1.56f}, {36, 0.065f}, look.skin);
  brush.Stroke({{12, cut.hem}, {15, 1.42f}, {24, 1.49f}, {42, 1.56f}}, 3, ribbing);
}

void PaintSuit(PanelBrush& brush, const Look& look, const Outfit& outfit, const Cut& cut) {
  brush.Polygon({{0, 1.16f}, {34, 1.42f}, {29, 1.445f}, {52, 1.5f}, {60, kAbove}, {0, kAbove}},
                outfit.top.Shaded(0.8f));
  // The shirt covers the inner part of the darker shape before it, leaving the rest visible as
  // lapels.
  brush.Polygon({{kMiddle, 1.19f}, {0, 1.19f}, {20, 1.44f}, {48, 1.56f}, {kMiddle, kAbove}}, outfit.under);
  brush.Band(1.538f, kAbove, outfit.under);
  if (look.is_man) {
    brush.Polygon({{kMiddle, 1.2f}, {1, 1.2f}, {7, 1.27f}, {4, 1.47f}, {12, 1.51f}, {kMiddle, 1.51f}}, outfit.accent);
  } else {
    brush.Polygon({{kMiddle, 1.43f}, {0, 1.43f}, {34, 1.56f}, {kMiddle, kAbove}}, look.skin);
  }
  // Starts where the shirt's opening ends, so the line of the closed front carries on from its
  // point.
  brush.Stroke({{0, 1.19f}, {0, 1.04f}, {9, cut.hem}}, 2, Seam(outfit.top));
  brush.Stroke({{32, 1.05f}, {62, 1.05f}}, 2, Seam(outfit.top));
  brush.Stroke({{180, cut.hem}, {180, 1.5f}}, 1.5f, Seam(outfit.top));
  Buttons(brush, {1.08f, 1.15f}, outfit.top.Shaded(0.4f));
}

void PaintCardigan(PanelBrush& brush, const Outfit& outfit, const Cut& cut) {
  for (float degrees = 14; degrees < 180; degrees += 11)
    brush.Stroke({{degrees, cut.hem}, {degrees, 1.5f}}, 1.5f, outfit.top.Shaded(0.88f));
  brush.Band(cut.hem, cut.hem + 0.035f, outfit.top.Shaded(0.8f));
  // Reaches past 180 degrees at 1.53, so the neck is open all the way round and the ribs end below
  // it.
  brush.Polygon({{kMiddle, 1.29f}, {0, 1.29f}, {44, 1.53f}, {220, 1.53f}, {220, kAbove}, {kMiddle, kAbove}},
                outfit.under);
  brush.Stroke({{0, cut.hem}, {0, 1.29f}, {44, 1.53f}}, 5, outfit.top.Shaded(0.75f));
  Buttons(brush, {1.05f, 1.12f, 1.19f, 1.26f}, outfit.accent);
}

void PaintHoodie(PanelBrush& brush, const Outfit& outfit, const Cut& cut) {
  brush.Band(cut.hem, cut.hem + 0.04f, outfit.top.Shaded(0.8f));
  brush.Stroke({{0, 1.18f}, {24, 1.18f}, {40, 1.1f}, {40, 1.05f}, {0, 1.05f}}, 1.6f, Seam(outfit.top));
  brush.Oval({180, 1.52f}, {52, 0.17f}, Seam(outfit.top));
  // A little smaller than the oval before it, which stays visible as the hood's outline.
  brush.Oval({180, 1.53f}, {48, 0.165f}, outfit.top.Shaded(0.92f));
  brush.Patch({kMiddle, 1.27f}, {30, 1.31f}, outfit.accent);
  brush.Stroke({{20, 1.5f}, {11, 1.44f}, {10, 1.35f}}, 2, outfit.under);
}

void PaintWorkVest(PanelBrush& brush, const Look& look, const Outfit& outfit) {
  for (const float y : {1.06f, 1.17f}) brush.Band(y, y + 0.04f, outfit.accent);
  for (const float degrees : {30.f, 136.f}) brush.Patch({degrees, 1.2f}, {degrees + 14, 1.5f}, outfit.accent);
  // The armhole, where the shirt below the vest shows; PaintArm gives the sleeve the same colour.
  brush.Oval({90, 1.42f}, {28, 0.15f}, outfit.under);
  brush.Polygon({{kMiddle, 1.3f}, {0, 1.3f}, {40, 1.52f}, {40, kAbove}, {kMiddle, kAbove}}, outfit.under);
  brush.Stroke({{0, 0.99f}, {0, 1.3f}}, 2, Seam(outfit.top));
  Neckline(brush, 1.485f, look.skin, outfit.under);
}

/// Bare arms and shoulders but for a strap.
void PaintStraps(PanelBrush& brush, const Look& look, const Outfit& outfit) {
  // Bares everything from here up, so whatever pattern the top has must be painted before.
  brush.Band(1.385f, kAbove, look.skin);
  brush.Oval({0, 1.42f}, {30, 0.06f}, look.skin);
  brush.Oval({90, 1.4f}, {30, 0.06f}, look.skin);
  for (const float side : {-1.f, 1.f}) {
    // The two sides start at 40 and 140 degrees, on the chest and on the back, and meet on the
    // shoulder at 90.
    brush.Stroke({{90 + side * 50, 1.375f}, {90 + side * 48, 1.43f}, {90 + side * 38, 1.475f}, {90, 1.492f}}, 7,
                 outfit.top);
  }
}

void PaintDots(PanelBrush& brush, float bottom, float top, Color color) {
  constexpr float kRow = 0.05f, kColumn = 22.5f;
  for (int row = 0; bottom + row * kRow < top; ++row) {
    // Every other row is shifted by half a column, 11.25 degrees. Even rows have nine dots, from 0
    // to 180, and odd ones eight.
    for (float degrees = row % 2 * kColumn / 2; degrees <= 180; degrees += kColumn) {
      brush.Oval({degrees, bottom + row * kRow}, {3, 0.008f}, color);
    }
  }
}

void PaintTop(PanelBrush& brush, const Look& look, const Outfit& outfit, const Cut& cut) {
  switch (look.top) {
    case Top::kJacket:
      return PaintJacket(brush, look, outfit, cut);
    case Top::kSuit:
      return PaintSuit(brush, look, outfit, cut);
    case Top::kCardigan:
      return PaintCardigan(brush, outfit, cut);
    case Top::kHoodie:
      return PaintHoodie(brush, outfit, cut);
    case Top::kWorkVest:
      return PaintWorkVest(brush, look, outfit);
    case Top::kTankTop:
      return PaintStraps(brush, look, outfit);
    case Top::kDress:
      PaintDots(brush, 1, 1.36f, outfit.under);
      // The belt goes over the dots, so it isn't spotted.
      brush.Band(1.11f, 1.15f, outfit.accent);
      return PaintStraps(brush, look, outfit);
    case Top::kTeeShirt:
      if (look.is_man) {
        brush.Oval({0, 1.31f}, {28, 0.07f}, outfit.accent);
        // Paints the shirt's colour back over part of the oval, so it must come second.
        brush.Polygon({{kMiddle, 1.275f}, {18, 1.275f}, {0, 1.36f}, {kMiddle, 1.36f}}, outfit.top);
      }
      // For women only: the test in the loop's condition skips the stripes altogether for a man.
      for (float y = 1.03f; y < 1.4f && !look.is_man; y += 0.06f) brush.Band(y, y + 0.02f, outfit.accent);
      return Neckline(brush, look.is_man ? 1.485f : 1.445f, look.skin, outfit.under);
  }
}

void PaintTorso(Painter& atlas, const Look& look, const Outfit& outfit, const Cut& cut) {
  PanelBrush brush(atlas, panels::kTorso, outfit.bottom);
  if (look.bottom == Bottom::kJeans) {
    brush.Stroke({{128, 0.975f}, {130, 0.925f}, {146, 0.912f}, {162, 0.925f}, {164, 0.975f}}, 1.4f,
                 Seam(outfit.bottom));
    // Visible only below a top that ends higher, like the tank top at 1.04. A hem at 0.985 covers
    // the belt when the top is painted.
    brush.Band(1.005f, 1.035f, outfit.accent);
  }
  brush.Stroke({{0, 0.85f}, {0, 1}}, 1.5f, Seam(outfit.bottom));
  ShadeBelow(brush, cut.hem);
  brush.Band(cut.hem, kAbove, outfit.top);
  PaintTop(brush, look, outfit, cut);
  // Under the arm.
  brush.Oval({90, 1.3f}, {26, 0.13f}, kShade, 1.4f);
  // Last, so that the grain lies on every layer alike.
  brush.Roughen(0.035f, 6);
}

void PaintArm(Painter& atlas, const Look& look, const Outfit& outfit, const Cut& cut) {
  PanelBrush brush(atlas, panels::kArm, look.skin);
  // Without sleeves the height is 2, above the panel, and the arm stays plain skin.
  if (cut.sleeve > panels::kArm.top) return;
  const Color cloth = look.top == Top::kWorkVest ? outfit.under : outfit.top;
  ShadeBelow(brush, cut.sleeve);
  brush.Band(cut.sleeve, kAbove, cloth);
  if (look.top == Top::kJacket) {
    brush.Band(1.33f, 1.365f, outfit.accent);
    brush.Band(1.3f, 1.315f, outfit.accent);
  }
  const bool trimmed = look.top == Top::kSuit || look.top == Top::kTeeShirt;
  brush.Band(cut.sleeve - 0.004f, cut.sleeve + (trimmed ? 0.018f : 0.04f),
             trimmed ? outfit.under : cloth.Shaded(look.top == Top::kJacket ? 0.5f : 0.8f));
  // Creases in the crook of the elbow.
  for (const float y : {1.125f, 1.16f}) {
    // Creases need cloth: a long sleeve from 0.915 gets both, a short one from 1.28 none.
    if (y > cut.sleeve) brush.Oval({0, y}, {60, 0.006f}, kShade.WithAlpha(0.2f), 1);
  }
  brush.Roughen(0.035f, 4);
}

void PaintLeg(Painter& atlas, const Look& look, const Outfit& outfit, const Cut& cut) {
  PanelBrush brush(atlas, panels::kLeg, look.skin);
  if (look.bottom == Bottom::kShorts) brush.Band(0, look.is_man ? 0.22f : 0.14f, palette::kChalk);
  // Long trousers end at 0.1, and what shows below them is a dark sock instead of skin.
  if (cut.trouser < 0.2f) brush.Band(0, cut.trouser, palette::kIron);
  ShadeBelow(brush, cut.trouser);
  brush.Band(cut.trouser - 0.004f, kAbove, outfit.bottom);
  // Under a skirt the leg is bare up to the hem, and the part above only takes the skirt's colour,
  // without seams or creases.
  if (look.bottom == Bottom::kSkirt) return;

  brush.Stroke({{90, cut.trouser}, {90, kAbove}}, 1.4f, Seam(outfit.bottom));
  if (look.bottom == Bottom::kJeans) {
    for (const float degrees : {0.f, 180.f})
      brush.Oval({degrees, 0.68f}, {50, 0.18f}, palette::kChalk.WithAlpha(0.12f), 1.2f);
    brush.Band(cut.trouser, cut.trouser + 0.025f, Lerp(outfit.bottom, palette::kChalk, 0.25f));
  }
  for (const float y : {0.17f, 0.49f, 0.53f}) {
    // The crease at 0.17 is in front, above the foot, and the other two are behind the knee.
    // Shorts end above all three and get none.
    if (y > cut.trouser) brush.Oval({y < 0.2f ? 0.f : 180.f, y}, {65, 0.008f}, kShade.WithAlpha(0.22f), 1);
  }
  brush.Roughen(0.04f, 5);
}

void PaintShoe(Painter& atlas, const Look& look, const Outfit& outfit) {
  PanelBrush brush(atlas, panels::kShoe, outfit.shoes);
  switch (look.shoes) {
    case Shoes::kTrainers: {
      // On a pale shoe the white sole and laces would vanish, so they darken.
      const Color shoe = outfit.shoes;
      // Weighs the channels by how bright they look. A shoe of 0.8, 0.7, 0.6 comes to about 0.72
      // and counts as pale.
      const bool pale = shoe.r * 0.3f + shoe.g * 0.59f + shoe.b * 0.11f > 0.7f;
      brush.Stroke({{172, 0.03f}, {120, 0.045f}, {62, 0.066f}}, 3.2f, outfit.accent);
      brush.Patch({160, 0.075f}, {200, 0.12f}, outfit.accent);
      // Starting at -1 takes in the whole lower end of the panel, also for soles that reach below
      // 0. The thin dark line at the ground is painted over it.
      brush.Band(-1, 0.022f, pale ? Lerp(shoe, palette::kGranite, 0.35f) : palette::kChalk);
      brush.Band(-1, 0.003f, palette::kGranite);
      const Color laces = pale ? shoe.Shaded(0.62f) : palette::kChalk;
      for (const float y : {0.068f, 0.08f, 0.092f}) brush.Stroke({{0, y}, {22, y}}, 1.6f, laces);
      return;
    }
    case Shoes::kPlatforms:
      brush.Band(-1, 0.005f, palette::kSandstone);
      break;
    default:
      brush.Band(-1, look.shoes == Shoes::kBoots ? 0.026f : 0.012f, palette::kRubber);
  }
  // Women's shoes are cut low, with skin from 6 cm up. Trainers have returned before this and stay
  // closed.
  if (!look.is_man) brush.Band(0.06f, kAbove, look.skin);
}

}  // namespace

void PaintClothes(Painter& atlas, const Look& look, const Outfit& outfit) {
  const Cut cut = Cut::Of(look);
  PaintTorso(atlas, look, outfit, cut);
  PaintArm(atlas, look, outfit, cut);
  PaintLeg(atlas, look, outfit, cut);
  PaintShoe(atlas, look, outfit);

  // Painted for every look, with or without a skirt in its mesh. The dots are for dresses only and
  // start 5 cm above the hem, clear of the darker border.
  PanelBrush skirt(atlas, panels::kSkirt, outfit.bottom);
  if (look.top == Top::kDress) PaintDots(skirt, cut.trouser + 0.05f, 1.02f, outfit.under);
  skirt.Band(0, cut.trouser + 0.02f, outfit.bottom.Shaded(0.75f));
}

}  // namespace kestro::bake
