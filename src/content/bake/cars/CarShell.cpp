/*
 * Samples the right half of a car's surface on a grid of stations and rows, and sorts each quad
 * into body, hood, door, glass, lining or hollow. The stations are chosen first, with one wherever
 * an edge such as a window's or a wheel arch's has to fall, so the middle of a gap between two of
 * them tells what the whole gap is. Walking the gaps adds sides, underside, decks and cabin, and
 * the two cabin ends follow. Last, the parts that span the car get their mirror image, while doors
 * and side windows stay right-hand ones.
 */
#include "content/bake/cars/CarShell.h"

#include <algorithm>
#include <optional>

#include "content/bake/toolkit/Shapes.h"

namespace kestro::bake {
namespace {

using Extra = CarDesign::Extra;
/// Nothing is paint.
using Finish = std::optional<Trim>;

constexpr float kCreaseDegrees = 21;
constexpr float kPanelEdge = 0.9f;  // Across the decks and the glass, where wings and pillars begin.
constexpr float kGlassFoot = 0.06f, kGlassHead = 0.93f;

/// Where the surface is sampled. The near level has a vertex about every 0.2 m, for dents.
struct Fineness {
  std::vector<float> end_angles;
  // Degrees around the lip, from its front (0) over the top to its back (180). An empty list
  // leaves the arches uncut.
  std::vector<float> arch_angles;
  float longest_gap;
  std::vector<float> levels;
  std::vector<float> across;
  std::vector<float> rises;
};

// The table is in the order of CarDetailLevel, whose value is the index. The near level's `levels`
// hit each knot of the surface's inset curves, so its flanks lose no kink.
const Fineness& FinenessOf(CarDetailLevel level) {
  static const Fineness table[] = {
      {{0, 20, 34, 44, 54, 66, 78, 90},
       {0, 10, 32, 54, 78, 102, 126, 148, 170, 180},
       0.28f,
       {0, 0.1f, 0.42f, 0.5f, 0.78f, 0.93f, 1},
       {0, 0.32f, 0.64f, kPanelEdge, 1},
       {0, kGlassFoot, 0.5f, kGlassHead, 1}},
      {{0, 38, 56, 90}, {0, 22, 68, 112, 158, 180}, 9, {0, 0.1f, 0.8f, 1}, {0, kPanelEdge, 1}, {0, kGlassHead, 1}},
      {{0, 46, 90}, {}, 9, {0, 0.8f, 1}, {0, kPanelEdge, 1}, {0, 1}},
  };
  return table[static_cast<int>(level)];
}

// The callers give the corners clockwise as seen from the side that shows; reversing them turns
// the face over.
void AddFace(MeshBuilder& mesh, Finish finish, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  mesh.SetBrush(finish ? car_material::kTrim : car_material::kPaint);
  mesh.AddQuad(a, b, c, d, TrimRegion(finish.value_or(Trim::kShadow)));
}

void ForEachGap(std::span<const float> values, auto&& visit) {
  for (size_t i = 1; i < values.size(); ++i) visit(values[i - 1], values[i]);
}

// Builds one shell and is then spent, since Build moves the shell out. It refers to the surface
// and its design, which must outlive it.
class ShellBuilder {
 public:
  ShellBuilder(const CarSurface& surface, CarDetailLevel level)
      : surface_(surface), design_(surface.Design()), fine_(FinenessOf(level)), level_(level) {
    // Cladding is part of how such a car looks from afar, so even the coarsest level keeps the row that ends it.
    constexpr float kCladdingTop = 0.1f;
    if (design_.Has(Extra::kCladding) && !std::ranges::binary_search(fine_.levels, kCladdingTop)) {
      // The rows must stay ascending: {0, 0.8, 1} becomes {0, 0.1, 0.8, 1}. `fine_` is a copy, so
      // the shared table is not touched.
      fine_.levels.insert(std::ranges::upper_bound(fine_.levels, kCladdingTop), kCladdingTop);
    }
    shell_.doors.resize(IsNear() ? design_.cabin.doors : 0);
    shell_.side_windows.resize(surface.Windows().size());
    ChooseStations();
  }

  CarShell Build() {
    ForEachGap(stations_, [&](float back, float front) {
      AddSide(back, front);
      AddUnderside(back, front);
      const float middle = (back + front) / 2;
      if (middle > design_.cabin.back.foot && middle < design_.cabin.front.foot) {
        AddCabinSide(back, front);
        AddRoof(back, front);
      } else {
        AddDeck(back, front);
      }
    });
    AddCabinEnd(true);
    AddCabinEnd(false);
    for (MeshBuilder* whole :
         {&shell_.body, &shell_.hood, &shell_.windscreen, &shell_.rear_window, &shell_.lining, &shell_.hollows}) {
      whole->Weld().AddMirrorImage().Smooth(IsNear() && whole == &shell_.body ? kCreaseDegrees : 40);
    }
    for (MeshBuilder& door : shell_.doors) door.Weld().Smooth(kCreaseDegrees);
    for (MeshBuilder& window : shell_.side_windows) window.Weld().Smooth();
    return std::move(shell_);
  }

 private:
  // Both ends are excluded. A default Span holds nothing, which stands for a car or a level
  // without that opening.
  struct Span {
    float back = 0, front = 0;
    bool Holds(float station) const { return station > back && station < front; }
  };

  bool IsNear() const { return level_ == CarDetailLevel::kNear; }

  /// Adds a station unless one lies too near already.
  void Offer(float station, float least_gap) {
    const auto too_near = [&](float other) { return std::abs(other - station) < least_gap; };
    const bool on_body = station >= surface_.Back() && station <= surface_.Front();
    // The first station in a place wins and a later one too near it is dropped, so edges that must
    // be exact are offered early. Stations beyond the body's ends are dropped as well.
    if (on_body && std::ranges::none_of(stations_, too_near)) stations_.push_back(station);
  }

  void ChooseStations() {
    constexpr float kSame = 1e-6f;
    stations_ = {surface_.Back(), surface_.Front(), design_.cabin.back.foot, design_.cabin.front.foot};
    for (const CarSurface::Window& window : surface_.Windows()) {
      const bool outermost = &window == &surface_.Windows().front() || &window == &surface_.Windows().back();
      // The far level keeps only the front of the first window and the backs of the first and the
      // last. AddCabinSide then glazes the pillars between windows.
      if (level_ != CarDetailLevel::kFar || &window == &surface_.Windows().front()) Offer(window.front.foot, kSame);
      if (level_ != CarDetailLevel::kFar || outermost) Offer(window.back.foot, kSame);
    }
    if (design_.Has(Extra::kLoadBed)) bed_ = {surface_.EndStation(false, 20), design_.cabin.back.foot - 0.08f};
    if (IsNear()) hood_ = {design_.cabin.front.foot + 0.06f, surface_.EndStation(true, 44)};
    for (Span span : {bed_, hood_}) {
      // Offered before the arches and roundings, which may sample the same place: 44 degrees is in
      // the near list too. AddRecess compares stations with these ends exactly.
      if (span.front > span.back) Offer(span.back, kSame), Offer(span.front, kSame);
    }
    for (bool front : {false, true}) {
      const float axle = design_.WheelCenter(front).z;
      for (float angle : fine_.arch_angles) Offer(axle + surface_.LipRadius() * std::cos(angle * kDegToRad), 0.002f);
      for (float angle : fine_.end_angles) Offer(surface_.EndStation(front, angle), kSame);
    }
    std::ranges::sort(stations_);
    // Walks a copy, as the pushes may reallocate `stations_` under the span. A gap of 0.7 m with a
    // limit of 0.28 m makes 3 pieces, so two stations are added.
    ForEachGap(std::vector(stations_), [&](float back, float front) {
      const int pieces = CeilToInt((front - back) / fine_.longest_gap);
      for (int i = 1; i < pieces; ++i) stations_.push_back(Lerp(back, front, static_cast<float>(i) / pieces));
    });
    std::ranges::sort(stations_);
  }

  float FromAxle(float station) const { return station - design_.WheelCenter(station > 0).z; }
  bool IsOverWheel(float station) const {
    // The margin leaves out the stations at the very ends of the lip, where the flank still
    // reaches down to the sill.
    return !fine_.arch_angles.empty() && std::abs(FromAxle(station)) < surface_.LipRadius() - 1e-4f;
  }

  /// Over a wheel the rows are pushed up onto the arch; the lowest two become the edges of its lip.
  Vec3 SidePoint(float station, float level) const {
    constexpr float kLipProud = 0.012f;
    const float offset = FromAxle(station);
    if (fine_.arch_angles.empty() || std::abs(offset) > surface_.LipRadius() + 1e-4f) {
      return surface_.Side(station, level);
    }
    // Shrinking offset and rise alike puts the lowest row on the smaller circle of the opening.
    // With radii of 0.45 and 0.40, an offset of 0.27 has a rise of 0.36 on the lip; times 8/9 they
    // become 0.24 and 0.32, which is 0.40 from the axle.
    const float shrink = level == 0 ? surface_.ArchRadius() / surface_.LipRadius() : 1;
    float lowest = 0;
    if (IsOverWheel(station)) {
      const float rise = std::sqrt(Square(surface_.LipRadius()) - Square(offset)) * shrink;
      lowest = surface_.LevelAtHeight(station, design_.wheels.radius + rise);
    }
    Vec3 point = surface_.Side(station, Max(level, lowest));
    // The inset is least at level 0.78 and grows above it. An arch that reaches higher keeps the
    // width from there, so its lip does not lean in with the panel.
    if (level == 0 && lowest > 0) point.x = Max(point.x, surface_.Side(station, Min(lowest, 0.78f)).x) + kLipProud;
    point.z -= offset * (1 - shrink);
    return point;
  }

  /// The window above this station, or -1. With `from_post` the pillar ahead of a later window counts as its own.
  int WindowAt(float station, bool from_post) const {
    const auto& windows = surface_.Windows();
    for (int i = 0; i < std::ssize(windows); ++i) {
      // Windows run from front to back. If one ends at 0.2 and the next starts at 0.11, station
      // 0.15 gives -1, or the later window with `from_post`.
      const float front = from_post && i > 0 ? windows[i - 1].back.foot : windows[i].front.foot;
      if (Span{windows[i].back.foot, front}.Holds(station)) return i;
    }
    return -1;
  }

  void AddSide(float back, float front) {
    const float middle = (back + front) / 2;
    const int door = WindowAt(middle, true);
    ForEachGap(fine_.levels, [&](float low, float high) {
      const bool is_rim = high < 0.2f;
      // Between the wheels the rim is dark plastic; over a wheel it is the arch's lip, which is
      // painted unless the car has cladding.
      const bool is_dark = is_rim && (design_.Has(Extra::kCladding) || !IsOverWheel(middle));
      // A door takes its window's stations and those of the pillar ahead. Windows beyond the last
      // door leave their flank on the body, as do the levels that have no doors.
      const bool in_door = !is_rim && door >= 0 && door < std::ssize(shell_.doors);
      AddFace(in_door ? shell_.doors[door] : shell_.body, is_dark ? Finish(Trim::kPlastic) : std::nullopt,
              SidePoint(back, low), SidePoint(back, high), SidePoint(front, high), SidePoint(front, low));
    });
  }

  void AddUnderside(float back, float front) {
    if (level_ == CarDetailLevel::kFar) return;
    const Vec3 a = SidePoint(back, 0);
    const Vec3 b = SidePoint(front, 0);
    // Over a wheel, the well reaches in past the wheel's inner side. Elsewhere the floor runs to
    // the middle of the car, and 0 marks that case below.
    const float inner =
        IsOverWheel((back + front) / 2) ? design_.WheelCenter(true).x - design_.wheels.width - 0.08f : 0;
    const auto within = [&](Vec3 p) { return Vec3{inner, p.y, p.z}; };
    const auto below = [&](Vec3 p, float x) { return Vec3{x, design_.body.sill, p.z}; };
    AddFace(shell_.hollows, Trim::kShadow, within(a), a, b, within(b));
    if (inner == 0) return;
    AddFace(shell_.hollows, Trim::kShadow, below(a, inner), within(a), within(b), below(b, inner));
    if (IsNear()) AddFace(shell_.hollows, Trim::kShadow, below(a, 0), below(a, inner), below(b, inner), below(b, 0));
  }

  /// Under an opening in a deck: its wall, its floor, and an end wall where it begins or ends.
  void AddRecess(float back, float front, Span span, Trim trim) {
    // The floor is at least 0.03 m below the deck, and never higher than the top of the wheel
    // arch's lip.
    const auto sunk = [&](Vec3 p) { return p.WithY(Min(p.y - 0.03f, design_.wheels.radius + surface_.LipRadius())); };
    const Vec3 a = surface_.Deck(back, kPanelEdge);
    const Vec3 b = surface_.Deck(front, kPanelEdge);
    AddFace(shell_.hollows, trim, sunk(b), b, a, sunk(a));
    AddFace(shell_.hollows, trim, sunk(surface_.Deck(back, 0)), sunk(surface_.Deck(front, 0)), sunk(b), sunk(a));
    ForEachGap(fine_.across, [&](float inner, float outer) {
      for (auto [station, left, right] : {std::tuple(back, outer, inner), std::tuple(front, inner, outer)}) {
        // End walls stand only where the opening itself ends, and not under the wings. Left and
        // right are swapped between the two, so that both face into the opening.
        if (outer > kPanelEdge || (station != span.back && station != span.front)) continue;
        const Vec3 c = surface_.Deck(station, left);
        const Vec3 d = surface_.Deck(station, right);
        AddFace(shell_.hollows, trim, sunk(c), c, d, sunk(d));
      }
    });
  }

  void AddDeck(float back, float front) {
    const float middle = (back + front) / 2;
    if (bed_.Holds(middle)) AddRecess(back, front, bed_, Trim::kDashboard);
    if (hood_.Holds(middle)) AddRecess(back, front, hood_, Trim::kShadow);
    ForEachGap(fine_.across, [&](float inner, float outer) {
      const bool is_panel = outer <= kPanelEdge;
      // A load bed has no lid, but the wings beside it still get their strip of deck.
      if (is_panel && bed_.Holds(middle)) return;
      const bool is_scuttle = is_panel && Span{design_.cabin.front.foot, hood_.back}.Holds(middle) && IsNear();
      AddFace(is_panel && hood_.Holds(middle) ? shell_.hood : shell_.body,
              is_scuttle ? Finish(Trim::kPlastic) : std::nullopt, surface_.Deck(back, inner),
              surface_.Deck(front, inner), surface_.Deck(front, outer), surface_.Deck(back, outer));
    });
  }

  /// A face of the cabin that is not glass, with its lining.
  void AddCabinFace(Finish finish, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddFace(shell_.body, finish, a, b, c, d);
    const Vec3 heart{0, design_.body.belt, (design_.cabin.front.head + design_.cabin.back.head) / 2};
    // Moves the lining 0.6% of the way to the middle of the cabin, 6 mm for a point 1 m away, so
    // that it does not coincide with the outer skin. Its corners go in reverse to face inwards.
    const auto inside = [&](Vec3 p) { return Lerp(p, heart, 0.006f); };
    if (IsNear()) AddFace(shell_.lining, Trim::kLining, inside(d), inside(c), inside(b), inside(a));
  }

  void AddCabinSide(float back, float front) {
    const float middle = (back + front) / 2;
    const int window = WindowAt(middle, level_ == CarDetailLevel::kFar);
    const bool between_windows = WindowAt(middle, true) >= 0;
    ForEachGap(fine_.rises, [&](float low, float high) {
      const Vec3 a = surface_.CabinSide(back, low), b = surface_.CabinSide(back, high);
      const Vec3 c = surface_.CabinSide(front, high), d = surface_.CabinSide(front, low);
      const bool is_seal = high <= kGlassFoot;
      // Pillars between windows are black from belt to roof when near; at the middle level the row
      // above the glass stays paint.
      const bool is_frame = between_windows && (low < kGlassHead || IsNear());
      if (window >= 0 && !is_seal && low < kGlassHead) {
        AddFace(shell_.side_windows[window], Trim::kDarkGlass, a, b, c, d);
      } else if (between_windows && is_seal && WindowAt(middle, true) < std::ssize(shell_.doors)) {
        AddFace(shell_.doors[WindowAt(middle, true)], Trim::kGlossBlack, a, b, c, d);
      } else {
        AddCabinFace(is_frame ? Finish(Trim::kGlossBlack) : std::nullopt, a, b, c, d);
      }
    });
  }

  void AddRoof(float back, float front) {
    ForEachGap(fine_.across, [&](float inner, float outer) {
      AddCabinFace({}, surface_.Roof(back, inner), surface_.Roof(front, inner), surface_.Roof(front, outer),
                   surface_.Roof(back, outer));
    });
  }

  void AddCabinEnd(bool front) {
    // Rear doors are glazed only part of the way up.
    const bool has_doors = !front && design_.Has(Extra::kRearDoors);
    std::vector<float> rises = fine_.rises;
    if (has_doors && IsNear()) rises = {0, kGlassFoot, 0.4f, kRearDoorGlassHead, kGlassHead, 1};
    if (has_doors && !IsNear()) rises = {0, kRearDoorGlassHead, 1};
    ForEachGap(fine_.across, [&](float inner, float outer) {
      ForEachGap(rises, [&](float low, float high) {
        const auto [left, right] = front ? std::pair(outer, inner) : std::pair(inner, outer);
        const Vec3 a = surface_.CabinEnd(front, left, low), b = surface_.CabinEnd(front, left, high);
        const Vec3 c = surface_.CabinEnd(front, right, high), d = surface_.CabinEnd(front, right, low);
        // Painted are the pillars, what lies above the glass of rear doors, and the top row of the
        // middle level. Without rear doors, the far level's only row runs from 0 to 1, starts
        // below the glass head and so is glass all the way up.
        if (outer > kPanelEdge || (has_doors && high > kRearDoorGlassHead) || (low >= kGlassHead && !IsNear())) {
          AddCabinFace({}, a, b, c, d);
        } else if (high <= kGlassFoot || low >= kGlassHead) {
          AddCabinFace(Trim::kGlossBlack, a, b, c, d);
        } else {
          AddFace(front ? shell_.windscreen : shell_.rear_window, Trim::kDarkGlass, a, b, c, d);
        }
      });
    });
  }

  const CarSurface& surface_;
  const CarDesign& design_;
  Fineness fine_;
  CarDetailLevel level_;
  std::vector<float> stations_;
  Span hood_, bed_;
  CarShell shell_;
};

}  // namespace

CarShell BuildCarShell(const CarSurface& surface, CarDetailLevel level) { return ShellBuilder(surface, level).Build(); }

}  // namespace kestro::bake
