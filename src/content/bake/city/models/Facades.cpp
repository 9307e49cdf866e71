#include "content/bake/city/models/Facades.h"

#include "content/bake/toolkit/Output.h"
#include "content/bake/toolkit/Painter.h"
#include "content/bake/toolkit/Palette.h"

namespace kestro::bake {
namespace {

using namespace palette;
using namespace sheet;

constexpr std::string_view kNames[] = {"Render", "Brick", "Stone", "Glass", "Office", "Cottage", "Works"};
/// A row of eight for each facade with shop fronts, so that no two sheets share a name.
constexpr std::string_view kShopNames[] = {
    "BAKERY",   "CAFE ORLO", "BOOKS",   "PHARMACY",  "FLOWERS",  "PIZZA",    "TAILOR",    "GELATO",    //
    "GROCER",   "RECORDS",   "NOODLES", "LAUNDRY",   "BARBER",   "HARDWARE", "TAP ROOM",  "CYCLES",    //
    "JEWELLER", "BANK",      "GALLERY", "BISTRO",    "OPTICIAN", "SHOES",    "PERFUMERY", "TRAVEL",    //
    "DELI",     "TOYS",      "BUTCHER", "TEA HOUSE", "CHEESE",   "PHOTO",    "SPORTS",    "WINE BAR",  //
    "FISH",     "CLOCKS",    "PRINTS",  "CAFE MIRA", "LAMPS",    "HATS",     "FABRICS",   "DINER"};
constexpr int kUnitsAcross = static_cast<int>(kWidth / kUnit);
static_assert(std::size(kShopNames) == 5 * kUnitsAcross);
constexpr Color kShadow = Color::kBlack.WithAlpha(0.28f);
/// Where a shop's sign runs across the ground floor's band (pixels), and the light that a lamp above it throws on it.
constexpr float kSignBottom = 140, kSignHeight = 38;
constexpr Color kSignLight = Color::Hex(0xfff0d8);
constexpr Color kLetterColor = kChalk;
constexpr Color kRoomLights[] = {kLamplight, kLamplight, Color::Hex(0xffc070), Color::Hex(0xfff1d0),
                                 Color::Hex(0xcfe4ff)};

Rect Within(Rect outer, float x, float y, float width, float height) {
  return {outer.x + x, outer.y + y, width, height};
}
Rect Widened(Rect rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

/// A shop's window, and its glazed door on one side of it or the other, in pixels of its unit.
struct ShopPanes {
  Rect window, door;
};

ShopPanes PanesOfShop(int unit) {
  const bool door_on_left = (unit * 7 + 3) % 5 < 2;
  return {{door_on_left ? 80.f : 22.f, 26, 154, 100}, {door_on_left ? 24.f : 186.f, 4, 46, 122}};
}

struct Glazing {
  Color frame = kChalk;
  int columns = 2, rows = 2;
  float lit_share = 0.4f;
  Color low = kDarkGlass, high = Color::Hex(0x6f9ab8);
  float blind_share = 0.4f;
};

/// Paints a sheet and, in step with it, what shines at night and what mirrors the sky.
class SheetPainter {
 public:
  explicit SheetPainter(Facade facade) : facade_(facade), random_(RandomFor(kNames[static_cast<int>(facade)])) {}

  void Paint() {
    Masonry();
    for (float x = 0; x < kWidth; x += kBay) {
      for (int storey = 0; storey < kStoreys; ++storey) Bay({x, kUpper.y + storey * kBay, kBay, kBay});
    }
    for (int unit = 0; unit * kUnit < kWidth; ++unit) GroundFloors(unit);
    Roofing();
    day_.FillRect(kPlain, Color::kWhite);
  }

  void Deliver(Textures& textures) {
    const MaterialSpec material = FacadeMaterial(facade_);
    // The day's alpha tells, sharply, how much of the night's light shows; glass takes the same for its gloss.
    for (int y = 0; y < day_.Height(); ++y) {
      for (int x = 0; x < day_.Width(); ++x) day_.At(x, y).a = 1 - panes_.At(x, y).r;
    }
    for (int y = 0; y < kSignHeight; ++y) {
      for (int x = 0; x < day_.Width(); ++x) day_.At(x, SignRow(y)).a = letters_[LetterAt(x, y)];
    }
    textures.emplace(material.textures.at("_EmissionMap"), HalfSizeNight());
    textures.emplace(material.texture, std::move(day_));
  }

 private:
  /// The night's light at half size, as it is before the panes' frames, blinds and wares take their share of it, for
  /// the day's sharp alpha to cut them out again: each texel the light of the panes that it covers, and one that
  /// covers none and is dark the light of its neighbours, so that no dark seam runs along a frame.
  Painter HalfSizeNight() const {
    const int width = night_.Width() / 2, height = night_.Height() / 2;
    std::vector<Color> light(static_cast<size_t>(width) * height);
    std::vector<float> shown(light.size());
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        Color sum = Color::kClear;
        float share = 0;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          const Color night = night_.At(2 * x + dx, 2 * y + dy);
          sum = {sum.r + night.r, sum.g + night.g, sum.b + night.b, 0};
          share += panes_.At(2 * x + dx, 2 * y + dy).r;
        }
        const size_t at = static_cast<size_t>(y) * width + x;
        // What shines but is no pane, as a sign does, stays as it is.
        const float over = share > 0 ? share : 4;
        light[at] = {Min(sum.r / over, 1), Min(sum.g / over, 1), Min(sum.b / over, 1), 1};
        shown[at] = share > 0 || sum.r + sum.g + sum.b > 0;
      }
    }
    for (int round = 0; round < 2; ++round) {
      std::vector<float> grown = shown;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const size_t at = static_cast<size_t>(y) * width + x;
          if (shown[at] > 0) continue;
          Color sum = Color::kClear;
          int count = 0;
          for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nx = (x + dx + width) % width, ny = y + dy;
            const size_t next = static_cast<size_t>(ny) * width + nx;
            if (ny < 0 || ny >= height || shown[next] == 0) continue;
            sum = {sum.r + light[next].r, sum.g + light[next].g, sum.b + light[next].b, 0};
            ++count;
          }
          if (count == 0) continue;
          light[at] = {sum.r / count, sum.g / count, sum.b / count, 1};
          grown[at] = 1;
        }
      }
      shown = std::move(grown);
    }
    Painter small(width, height, Color::kBlack);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color texel = light[static_cast<size_t>(y) * width + x];
        small.At(x, y) = {texel.r, texel.g, texel.b, 1};
      }
    }
    return small;
  }

  /// Courses of blocks in stretcher bond, each in a shade of its own.
  void Courses(Rect area, int width, int height, Color color, Color joint, float variety) {
    day_.Shade(area, [&](Vec2 uv, Color) {
      const int y = ToInt(uv.y * area.height), course = y / height;
      const int x = (ToInt(uv.x * area.width + area.x) + course % 2 * width / 2) % ToInt(kWidth);
      if (y % height == 0 || x % width == 0) return joint;
      return color.Shaded(1 + variety * (CellNoise(x / width, course) - 0.5f));
    });
  }

  void Ribs(Rect area, float pitch, float depth) {
    for (float x = area.x; x < area.x + area.width; x += pitch) {
      day_.FillRect({x, area.y, pitch * 0.35f, area.height}, Color::kBlack.WithAlpha(depth));
    }
  }

  void Masonry() {
    const Rect ground{0, 0, kWidth, kUpper.y};
    switch (facade_) {
      case Facade::kRender:
        day_.FillRect(day_.Area(), Color::kWhite.Shaded(0.97f));
        Courses(ground, 64, 24, kLimestone, kLimestone.Shaded(0.78f), 0.08f);
        break;
      case Facade::kBrick:
        Courses(day_.Area(), 16, 5, Color::Hex(0xc47456), Color::Hex(0xbd9580), 0.24f);
        break;
      case Facade::kStone:
        Courses(day_.Area(), 64, 32, kChalk, kChalk.Shaded(0.86f), 0.06f);
        Courses(ground, 64, 24, kGranite.Shaded(1.15f), kGranite.Shaded(0.8f), 0.1f);
        break;
      case Facade::kGlass:
      case Facade::kOffice:
        Courses(day_.Area(), 128, 64, kChalk, kChalk.Shaded(0.85f), 0.04f);
        break;
      case Facade::kCottage:
        Courses(day_.Area(), 2048, 10, Color::kWhite.Shaded(0.97f), Color::kWhite.Shaded(0.8f), 0.04f);
        break;
      case Facade::kWorks:
        day_.FillRect(day_.Area(), Color::kWhite.Shaded(0.95f));
        Ribs(day_.Area(), 16, 0.14f);
        break;
    }
    day_.Mottle(0.035f, 12);
  }

  void Cover(Rect rect, Color color) {
    day_.FillRect(rect, color);
    night_.FillRect(rect, Color::kBlack);
    panes_.FillRect(rect, Color::kBlack);
  }

  /// A ledge that throws a shadow on the wall below.
  void Ledge(Rect rect, Color color) {
    day_.Gradient({rect.x, rect.y - 7, rect.width, 7}, Color::kClear, kShadow);
    Cover(rect, color);
  }

  void Pane(Rect rect, const Glazing& glazing) {
    const float shade = random_.Range(0.88f, 1.1f);
    day_.Gradient(rect, glazing.low.Shaded(shade), glazing.high.Shaded(shade));
    panes_.FillRect(rect, Color::kWhite);
    if (random_.Chance(glazing.lit_share)) {
      const Color light = random_.Pick(kRoomLights).Shaded(random_.Range(0.65f, 1));
      night_.Gradient(rect, light.Shaded(0.7f), light);
    }
    if (random_.Chance(glazing.blind_share)) {
      const float drop = rect.height * random_.Range(0.2f, 0.55f);
      const Rect blind = Within(rect, 0, rect.height - drop, rect.width, drop);
      day_.FillRect(blind, kCream.WithAlpha(0.55f));
      night_.FillRect(blind, kShadow);
      panes_.FillRect(blind, kShadow);
    }
  }

  void Bars(Rect rect, const Glazing& glazing) {
    constexpr float kBar = 3;
    for (int i = 0; i <= glazing.columns; ++i) {
      Cover(Within(rect, (rect.width - kBar) * i / glazing.columns, 0, kBar, rect.height), glazing.frame);
    }
    for (int i = 0; i <= glazing.rows; ++i) {
      Cover(Within(rect, 0, (rect.height - kBar) * i / glazing.rows, rect.width, kBar), glazing.frame);
    }
    day_.FillRect(Within(rect, 0, rect.height - 6, rect.width, 6), kShadow);
    day_.FillRect(Within(rect, 0, 0, 3, rect.height), kShadow);
  }

  void Window(Rect rect, const Glazing& glazing = {}) {
    Pane(rect, glazing);
    Bars(rect, glazing);
  }

  void SilledWindow(Rect rect, Color trim, const Glazing& glazing = {}) {
    Ledge(Within(rect, -6, -6, rect.width + 12, 6), trim);
    Cover(Within(rect, -5, rect.height, rect.width + 10, 8), trim);
    Window(rect, glazing);
  }

  void Shutters(Rect window, Color color) {
    for (const float x : {-21.f, window.width + 1}) {
      const Rect shutter = Within(window, x, 0, 20, window.height);
      day_.FillRect(shutter, color);
      for (float y = 4; y < shutter.height - 4; y += 5) day_.FillRect(Within(shutter, 3, y, 14, 2), kShadow);
    }
  }

  void FlowerBox(Rect window) {
    day_.FillRect(Within(window, -2, -4, window.width + 4, 9), kBark);
    const Color blossom = random_.Chance(0.5f) ? kRed : kRose;
    for (float x = 0; x <= window.width; x += 5) {
      day_.FillCircle(window.Low() + Vec2{x, random_.Range(5, 11)}, 4, random_.Chance(0.4f) ? blossom : kLeaf);
    }
  }

  void Railing(Rect rect) {
    Cover(Within(rect, 0, rect.height - 3, rect.width, 3), kIron);
    for (float x = 0; x < rect.width; x += 6) Cover(Within(rect, x, 0, 2, rect.height), kIron);
  }

  void Bay(Rect bay) {
    constexpr Color kShutterColors[] = {Color::Hex(0x4f8a70), Color::Hex(0x5580a8), Color::Hex(0x96684a), kChalk};
    switch (facade_) {
      case Facade::kRender: {
        const Rect window = Within(bay, 42, 26, 44, 76);
        SilledWindow(window, Color::kWhite, {.rows = 3});
        Shutters(window, kShutterColors[ToInt(bay.x / kBay) / 4]);
        if (random_.Chance(0.3f))
          FlowerBox(window);
        else if (random_.Chance(0.3f))
          Railing(Within(window, -4, 0, 52, 26));
        break;
      }
      case Facade::kBrick:
        SilledWindow(Within(bay, 36, 28, 56, 72), kLimestone);
        if (random_.Chance(0.12f)) FlowerBox(Within(bay, 36, 28, 56, 72));
        break;
      case Facade::kStone:
        day_.FillRect(Within(bay, 26, 0, 76, kBay), Color::kBlack.WithAlpha(0.14f));
        day_.StrokeRect(Within(bay, 34, 4, 60, 18), 2, kShadow);
        Window(Within(bay, 28, 30, 72, 84), {.frame = kIron, .columns = 3});
        break;
      case Facade::kGlass:
        Window(Within(bay, 0, 28, kBay, 100), {kSteel, 2, 1, 0.33f, Color::Hex(0x7aa5c2), Color::Hex(0x9cc2da), 0});
        Window(Within(bay, 0, 0, kBay, 28), {kSteel, 2, 1, 0, Color::Hex(0x587c98), Color::Hex(0x587c98), 0});
        break;
      case Facade::kOffice:
        Window(Within(bay, 0, 42, kBay, 72), {kIron, 3, 1, 0.4f, Color::Hex(0x35526b), kBlueGlass, 0.2f});
        break;
      case Facade::kCottage:
        SilledWindow(Within(bay, 38, 40, 52, 56), Color::kWhite);
        if (ToInt(bay.x / kBay) < 10) Shutters(Within(bay, 38, 40, 52, 56), kSlate);
        break;
      case Facade::kWorks:
        Window(Within(bay, 12, 56, 104, 44), {kSlate, 4, 2, 0.25f, kDarkGlass, kBlueGlass, 0});
        break;
    }
  }

  void Door(Rect rect, Color color) {
    Cover(Within(rect, -6, 0, rect.width + 12, rect.height + 6), kChalk);
    Cover(rect, color);
    day_.StrokeRect(Within(rect, 7, 8, rect.width - 14, rect.height * 0.35f), 2, kShadow);
    Window(Within(rect, 7, rect.height * 0.55f, rect.width - 14, rect.height * 0.38f),
           {.frame = color, .lit_share = 0.8f, .blind_share = 0});
    day_.FillCircle(rect.Low() + Vec2{rect.width - 6, rect.height * 0.47f}, 2.5f, kYellow);
  }

  void RollerDoor(Rect rect, Color color) {
    Cover(Widened(rect, 5), kChalk.Shaded(0.85f));
    Cover(rect, color);
    for (float y = 0; y < rect.height; y += 14) day_.FillRect(Within(rect, 0, y, rect.width, 2), kShadow);
    day_.Gradient(Within(rect, 0, rect.height - 14, rect.width, 14), Color::kClear, kShadow);
  }

  void Wares(Rect window) {
    for (const float shelf : {4.f, 40.f}) {
      for (float x = 6; x < window.width - 20; x += random_.Range(15, 26)) {
        // Square and on even texels, so that seen close their edges stay as sharp as the pane's frame, and the
        // half-size night map, whose texels each cover two of the day's, lights them to the same edges.
        const auto even = [](float texels) { return 2 * std::round(texels / 2); };
        const Rect item = Within(window, even(x), shelf, even(random_.Range(8, 14)), even(random_.Range(10, 26)));
        const Color color = random_.Chance(0.5f) ? random_.Pick(kAccents) : random_.Pick(kPastels);
        day_.FillRect(item, color.WithAlpha(0.7f));
        // Lit from the shop's own light, which the half-size night map may spread a little round them.
        const Vec2 middle = item.Center();
        const Color behind = night_.At(ToInt(middle.x), ToInt(middle.y));
        night_.FillRect(item, Lerp(behind, color, 0.55f).Shaded(0.6f));
        panes_.FillRect(item, Color::kBlack.WithAlpha(0.4f));
      }
      day_.FillRect(Within(window, 0, shelf - 3, window.width, 3), kWood.WithAlpha(0.7f));
    }
  }

  void Shop(Rect unit, int index, Color paint) {
    const Glazing glazing{paint.Shaded(0.6f), 2, 1, 1, Color::Hex(0x3d4650), Color::Hex(0x66879f), 0};
    const ShopPanes panes = PanesOfShop(index);
    const Rect window = Within(unit, panes.window.x, panes.window.y, panes.window.width, panes.window.height),
               sign = Within(unit, 12, kSignBottom, 232, kSignHeight);
    Cover(Within(unit, 14, 0, 228, 142), paint.Shaded(0.8f));
    Pane(window, glazing);
    CeilingLamps(window, 84);
    night_.Gradient(Within(window, 0, 0, window.width, 36), kShadow, Color::kClear);  // The floor, away from the lamps.
    Wares(window);
    Bars(window, glazing);
    Window(Within(unit, panes.door.x, panes.door.y, panes.door.width, panes.door.height),
           {glazing.frame, 1, 2, 1, glazing.low, glazing.high, 0});
    Ledge(sign, paint);
    day_.StrokeRect(Widened(sign, -3), 1.5f, kCream.WithAlpha(0.7f));
    Letters(ShopName(facade_, index), sign, Within(sign, 14, 7, sign.width - 28, 24));
    night_.FillRect(sign, kSignLight);
  }

  static int SignRow(int row) { return ToInt(kShops.y + kSignBottom) + row; }
  static size_t LetterAt(int x, int row) { return static_cast<size_t>(row) * ToInt(kWidth) + x; }

  /// A sign's letters go into the alpha of its board, which is left bare, as how far each texel lies outside them: a
  /// half on their edge, less within, and one from a few texels out. The shader draws them from that in
  /// `kLetterColor`, with an edge as smooth and sharp at arm's length as from across the street.
  void Letters(std::string_view name, Rect sign, Rect box) {
    constexpr int kFine = 4;     // Finer pixels to each texel, to find the edge between texels.
    constexpr float kReach = 3;  // Texels, either way of the edge, over which the alpha runs from 0 to 1.
    const int width = ToInt(sign.width), height = ToInt(sign.height);
    Painter fine(width * kFine, height * kFine);
    fine.Text(name, {(box.x - sign.x) * kFine, (box.y - sign.y) * kFine, box.width * kFine, box.height * kFine},
              Color::kWhite);
    const auto inside = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < fine.Width() && y < fine.Height() && fine.At(x, y).a > 0.5f;
    };
    const int reach = CeilToInt(kReach * kFine);
    for (int ty = 0; ty < height; ++ty) {
      for (int tx = 0; tx < width; ++tx) {
        const Vec2 middle{(tx + 0.5f) * kFine, (ty + 0.5f) * kFine};
        const int cx = ToInt(middle.x), cy = ToInt(middle.y);
        const bool within = inside(cx, cy);
        float nearest = static_cast<float>(reach);
        for (int y = cy - reach; y <= cy + reach; ++y) {
          for (int x = cx - reach; x <= cx + reach; ++x) {
            if (inside(x, y) != within) nearest = Min(nearest, DistanceBetween(Vec2(x + 0.5f, y + 0.5f), middle));
          }
        }
        const float outside = (within ? -nearest : nearest) / kFine;
        letters_[LetterAt(ToInt(sign.x) + tx, ToInt(sign.y - kShops.y - kSignBottom) + ty)] =
            Clamp01(0.5f + outside / (2 * kReach));
      }
    }
  }

  /// Something seen through a pane, dark against the light of the room behind it, and faintly by day.
  void Inside(Rect rect, Color color, float radius = 0) {
    const Vec2 middle = rect.Center();
    const Color behind = night_.At(ToInt(middle.x), ToInt(middle.y));
    day_.FillRect(rect, kDarkGlass.WithAlpha(0.3f), radius);
    night_.FillRect(rect, Lerp(behind, color, 0.5f).Shaded(0.45f), radius);
    panes_.FillRect(rect, Color::kBlack.WithAlpha(0.35f), radius);
  }

  /// The lamps along the ceiling of a lit room, seen through its pane at that height.
  void CeilingLamps(Rect pane, float height) {
    const Vec2 inside = Within(pane, 4, height - 10, 1, 1).Center();
    if (night_.At(ToInt(inside.x), ToInt(inside.y)).r <= 0) return;
    for (float x = 18; x < pane.width - 20; x += 48) night_.FillRect(Within(pane, x, height, 28, 6), Color::kWhite, 2);
  }

  /// A hall behind tall glass: its pillars, a desk and two plants in tubs stand against the light, and the ceiling's
  /// lamps run along the top, so that at night it reads as a lit room and not as a glowing panel.
  void Lobby(Rect unit) {
    const Rect glass = Within(unit, 14, 4, 228, 156);
    Window(glass, {kIron, 4, 1, 0.85f, kDarkGlass, kBlueGlass, 0});
    for (const float x : {52.f, 170.f}) Inside(Within(glass, x, 0, 10, 104), kChalk);
    Inside(Within(glass, 78, 0, 74, 40), kWood, 3);
    for (const float x : {22.f, 206.f}) {
      Inside(Within(glass, x - 9, 0, 18, 16), kChalk, 2);
      Inside(Within(glass, x - 16, 16, 32, 34), kDeepGreen, 14);
    }
    CeilingLamps(glass, 140);
    Cover(Within(unit, 14, 108, 228, 5), kIron);
  }

  void Entrance(Rect unit, bool has_door, float window_height) {
    SilledWindow(Within(unit, 36, 56, 56, window_height), kChalk, {.rows = 3});
    if (has_door)
      Door(Within(unit, 166, 4, 52, window_height + 52), random_.Pick(kAccents).Shaded(0.75f));
    else
      SilledWindow(Within(unit, 164, 56, 56, window_height), kChalk, {.rows = 3});
  }

  void GroundFloors(int index) {
    const Rect shop = Within(kShops, index * kUnit, 0, kUnit, kShops.height);
    const Rect entrance = Within(kEntrances, index * kUnit, 0, kUnit, kEntrances.height);
    const int style = static_cast<int>(facade_);
    if (facade_ == Facade::kWorks) {
      RollerDoor(Within(shop, 36, 6, 184, 150), index % 2 ? kSlate.Shaded(1.5f) : kChalk.Shaded(0.8f));
      if (index % 3 == 0) Door(Within(entrance, 100, 4, 44, 80), kSlate);
    } else if (facade_ == Facade::kCottage) {
      RollerDoor(Within(shop, 36, 6, 184, 140), Color::kWhite);
      Entrance(entrance, index % 2 == 0, 88);
    } else {
      Shop(shop, index, kAccents[(index * 3 + style) % 8]);
      if (facade_ == Facade::kRender || facade_ == Facade::kBrick)
        Entrance(entrance, index % 2 == 0, 78);
      else
        Lobby(entrance);
    }
    for (const Rect& unit : {shop, entrance}) day_.Gradient(Within(unit, 0, 0, kUnit, 26), kShadow, Color::kClear);
  }

  void Roofing() {
    if (facade_ == Facade::kWorks) {
      day_.FillRect(kRoof, Color::kWhite);
      return Ribs(kRoof, 12, 0.22f);
    }
    Courses(kRoof, 16, 8, Color::kWhite.Shaded(0.92f), Color::kWhite.Shaded(0.68f), 0.18f);
  }

  Facade facade_;
  Random random_;
  Painter day_{ToInt(kWidth), ToInt(kHeight), Color::kWhite};
  Painter night_{ToInt(kWidth), ToInt(kHeight), Color::kBlack};
  Painter panes_{ToInt(kWidth), ToInt(kHeight), Color::kBlack};  ///< How much of the light behind shows: panes white.
  std::vector<float> letters_ = std::vector<float>(static_cast<size_t>(kWidth * kSignHeight), 1);  ///< The signs' rows.
};

/// The rows of the sheet that hold the shops' signs, and how much of the light on them they give back. At night they
/// are lit rather than glowing, so that their letters keep the sharpness of the day's texture.
Color SignBand() {
  constexpr float kGiven = 1.1f;
  return {(kShops.y + kSignBottom) / kHeight, (kShops.y + kSignBottom + kSignHeight) / kHeight, kGiven, 0};
}

}  // namespace

MaterialSpec FacadeMaterial(Facade facade) {
  const std::string name(kNames[static_cast<int>(facade)]);
  MaterialSpec material{
      .name = name,
      .texture = "Textures/City/" + name + ".png",
      .floats = {{"_Crisp", 1}, {"_PaneMask", 1}},
      .colors = {{"_NightEmission", Color::kWhite}, {"_Floodlit", SignBand()}, {"_Letters", kLetterColor}},
      .textures = {{"_EmissionMap", "Textures/City/" + name + "Night.png"}}};
  if (facade == Facade::kGlass || facade == Facade::kOffice) {
    material.floats.insert({{"_Gloss", 0.9f}, {"_Mettalic", 0.5f}, {"_GlossMask", 1}});
  }
  return material;
}

std::string_view ShopName(Facade facade, int unit) {
  if (facade == Facade::kCottage || facade == Facade::kWorks) return {};
  const int wrapped = (unit % kUnitsAcross + kUnitsAcross) % kUnitsAcross;
  return kShopNames[static_cast<int>(facade) * kUnitsAcross + wrapped];
}

std::vector<Rect> ShopGlass(Facade facade, int unit) {
  if (ShopName(facade, unit).empty()) return {};
  const ShopPanes panes = PanesOfShop((unit % kUnitsAcross + kUnitsAcross) % kUnitsAcross);
  return {panes.window, panes.door};
}

void PaintFacade(Facade facade, Textures& textures) {
  SheetPainter painter(facade);
  painter.Paint();
  painter.Deliver(textures);
}

}  // namespace kestro::bake
