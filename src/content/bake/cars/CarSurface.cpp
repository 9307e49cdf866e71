/*
 * Computes points on the right half of a car from its design. Side gives the flanks and rounded
 * ends, Deck and Roof the tops, and CabinSide and CabinEnd blend from the belt up to the roof's
 * edge. Each patch takes its border from its neighbour's function or formula, so changing one
 * alone can open a gap between them. Only the list of windows is worked out ahead, in the
 * constructor; the rest is computed afresh on each call.
 */
#include "content/bake/cars/CarSurface.h"

#include "engine/math/Curve.h"

namespace kestro::bake {
namespace {

constexpr float kPillarWidth = 0.09f;
constexpr float kLipWidth = 0.05f;
constexpr float kDeckCrown = 0.045f;
constexpr float kRoofCrown = 0.075f;
constexpr float kGlassBulge = 0.022f;

// How far the surface lies inside its widest outline, by level. The step in the ends is the top of the bumper.
const Curve kSideInset = Curve::Linear(
    {{0, 0.05f}, {0.1f, 0.035f}, {0.42f, 0.022f}, {0.5f, 0.012f}, {0.78f, 0}, {0.93f, 0.055f}, {1, 0.115f}});
const Curve kEndInset =
    Curve::Linear({{0, 0.05f}, {0.1f, 0.02f}, {0.42f, 0}, {0.5f, 0.035f}, {0.78f, 0.045f}, {0.93f, 0.08f}, {1, 0.15f}});
const Curve kRakeShare = Curve::Linear({{0.5f, 0}, {0.78f, 0.25f}, {0.93f, 0.6f}, {1, 1}});

// With a depth of 0.6 and a rake of 0.2, an end is 0.505 deep at level 0.78 but only 0.25 at the
// belt, so it leans back as it rises.
float EndDepth(const CarDesign::End& end, float level) {
  return end.depth - kEndInset.Evaluate(level) - end.rake * kRakeShare.Evaluate(level);
}

/// Falls slowly from 1 at first, then quickly to 0.
float Dome(float t, float boxiness) { return std::pow(1 - std::pow(Clamp01(t), boxiness), 1 / boxiness); }

}  // namespace

// The design is kept by reference and must outlive the surface. Each post closes a window at its
// back, and the next window starts a pillar's width behind it; without posts there are no windows.
CarSurface::CarSurface(const CarDesign& design) : design_(design) {
  CarDesign::Post before = design.cabin.front;
  for (const CarDesign::Post& post : design.cabin.posts) {
    windows_.push_back({{before.foot - kPillarWidth, before.head - kPillarWidth}, post});
    before = post;
  }
}

float CarSurface::RoundingStart(bool front) const {
  const auto& [nose, tail] = std::tie(design_.body.nose, design_.body.tail);
  return front ? nose.z - nose.depth : tail.z + tail.depth;
}

float CarSurface::Front() const { return RoundingStart(true) + EndDepth(design_.body.nose, 1); }
float CarSurface::Back() const { return RoundingStart(false) - EndDepth(design_.body.tail, 1); }

float CarSurface::EndStation(bool front, float degrees) const {
  const float boxiness = (front ? design_.body.nose : design_.body.tail).boxiness;
  const float along = std::sin(degrees * kDegToRad);
  // At 90 degrees the cosine can round to just below 0, and pow of that could be NaN. With a
  // boxiness of 2 the share is simply the sine, so 30 degrees lies halfway along the rounding.
  const float out = std::abs(std::cos(degrees * kDegToRad));
  const float share = along / std::pow(std::pow(along, boxiness) + std::pow(out, boxiness), 1 / boxiness);
  return Lerp(RoundingStart(front), front ? Front() : Back(), share);
}

float CarSurface::ArchRadius() const { return design_.wheels.radius + design_.wheels.clearance; }
float CarSurface::LipRadius() const { return ArchRadius() + kLipWidth; }
float CarSurface::BeltHalfWidth() const { return design_.body.half_width - kSideInset.Evaluate(1); }
float CarSurface::Crown(float x) const { return kDeckCrown * (1 - Square(x / BeltHalfWidth())); }

float CarSurface::BeltHeight(float station) const {
  const CarDesign::Body& body = design_.body;
  const CarDesign::Cabin& cabin = design_.cabin;
  // Gentle by the cabin and steep at the end: halfway along, only 0.2375 of the drop is done.
  const auto droop = [](float t) { return 0.3f * t + 0.7f * t * t * t; };
  if (station > cabin.front.foot) {
    return Lerp(body.belt, body.nose.height, droop(InverseLerp(cabin.front.foot, Front(), station)));
  }
  if (station < cabin.back.foot) {
    return Lerp(body.rear_belt, body.tail.height, droop(InverseLerp(cabin.back.foot, Back(), station)));
  }
  return Lerp(body.rear_belt, body.belt, InverseLerp(cabin.back.foot, cabin.front.foot, station));
}

Vec3 CarSurface::Side(float station, float level) const {
  const CarDesign::Body& body = design_.body;
  const bool front = station > (Front() + Back()) / 2;
  const CarDesign::End& end = front ? body.nose : body.tail;
  const float start = RoundingStart(front);
  const float along = InverseLerp(start, front ? Front() : Back(), station);
  const float out = Dome(along, end.boxiness);

  // Each level has its own depth, so on the rounding one station can have a different z at each
  // level. At the belt, z is the station itself.
  const float z = along > 0 ? start + (front ? along : -along) * EndDepth(end, level) : station;
  const float sill = body.sill + end.lift * along;
  const float y = Lerp(sill, BeltHeight(station) + Crown(BeltHalfWidth() * out), level);
  const float from_axle = std::abs(std::abs(station) - design_.wheels.base / 2);
  const float wing = SmoothStep(InverseLerp(LipRadius() + 0.45f, LipRadius() - 0.15f, from_axle));
  // The flare fades to nothing at the belt, because the decks' crown is reckoned from the belt's
  // width without it.
  const float swell = body.flare * wing * InverseLerp(1, 0.85f, level);
  return {(body.half_width - kSideInset.Evaluate(level) + swell) * out, y, z};
}

float CarSurface::LevelAtHeight(float station, float y) const {
  // This inverts Side exactly, since at a given station its height is linear in the level.
  return InverseLerp(Side(station, 0).y, Side(station, 1).y, y);
}

Vec3 CarSurface::Deck(float station, float across) const {
  // The rows bow like the foot of the glass, and straighten towards the end of the car.
  const bool front = station >= design_.cabin.front.foot;
  const float foot = front ? design_.cabin.front.foot : design_.cabin.back.foot;
  const float end = front ? Front() : Back();
  const float most = front ? 0.2f : design_.Has(CarDesign::Extra::kLoadBed) ? 0 : 0.14f;
  // The bow is full at the cabin and gone at the car's end. Holding it to 0.6 of the deck's length
  // keeps the rows from crossing: a deck of 0.2 m bows by 0.12 m at most.
  const float bow = Clamp((end - foot) * 0.6f, -most, most) * InverseLerp(end, foot, station);
  const float x = Side(station, 1).x * across;
  const float z = station + bow * (1 - Square(across));
  return {x, BeltHeight(z) + Crown(x), z};
}

// Walks the window edges from front to back and interpolates between the two around the station,
// with the cabin's own ends as the outermost.
float CarSurface::HeadOf(float station) const {
  CarDesign::Post ahead = design_.cabin.front;
  const auto towards = [&](CarDesign::Post behind) {
    return Lerp(ahead.head, behind.head, InverseLerp(ahead.foot, behind.foot, station));
  };
  for (const Window& window : windows_) {
    for (CarDesign::Post post : {window.front, window.back}) {
      if (station >= post.foot) return towards(post);
      ahead = post;
    }
  }
  return towards(design_.cabin.back);
}

Vec3 CarSurface::Roof(float station, float across) const {
  constexpr float kDroop = 0.035f;
  const CarDesign::Cabin& cabin = design_.cabin;
  const float head = HeadOf(station);
  const float forward = 2 * InverseLerp(cabin.back.head, cabin.front.head, head) - 1;
  const float from_end = Min(cabin.front.head - head, head - cabin.back.head);
  // The crown sinks to 0.45 of its height over the last 0.25 m at either end. The clamp keeps a
  // distance rounded below 0 out of the root.
  const float crown = kRoofCrown * Lerp(0.45f, 1, std::sqrt(Clamp01(from_end / 0.25f)));
  const float back_bow = Min(0.08f, (cabin.back.foot - Back()) * 0.6f);
  const float bow = Lerp(-back_bow, 0.12f, (forward + 1) / 2);
  return {cabin.roof_half_width * across * (1 - 0.04f * Square(forward)),
          cabin.height - kRoofCrown - kDroop * Square(forward) + crown * Dome(across, 2.2f),
          head + bow * (1 - Square(across))};
}

Vec3 CarSurface::CabinSide(float station, float rise) const {
  const float forward = 2 * InverseLerp(design_.cabin.back.foot, design_.cabin.front.foot, station) - 1;
  return Lerp(Side(station, 1), Roof(station, 1), rise) + Vec3{1, 0, forward} * (kGlassBulge * 4 * rise * (1 - rise));
}

Vec3 CarSurface::CabinEnd(bool front, float across, float rise) const {
  const float station = front ? design_.cabin.front.foot : design_.cabin.back.foot;
  // The bulge is 0 at the belt and the roof and 0.022 m halfway up. At `across` 1 this gives the
  // same point as CabinSide at that foot, which closes the corner.
  return Lerp(Deck(station, across), Roof(station, across), rise) +
         Vec3{across, 0, front ? 1.f : -1.f} * (kGlassBulge * 4 * rise * (1 - rise));
}

}  // namespace kestro::bake
