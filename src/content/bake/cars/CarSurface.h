#pragma once

#include "content/bake/cars/CarDesign.h"

namespace kestro::bake {

/// The right half of a car's outer surface as functions, for meshes of any fineness to sample.
/// The body is a stack of rings from sill to belt, closed on top by decks; the cabin is a second ring on it, closed
/// by the roof. A station is a place along the rings, named by its z at the belt.
class CarSurface {
 public:
  /// A side window's upright edges.
  struct Window {
    CarDesign::Post front, back;
  };

  explicit CarSurface(const CarDesign& design);

  const CarDesign& Design() const { return design_; }
  const std::vector<Window>& Windows() const { return windows_; }
  /// The stations of the two ends of the body.
  float Front() const;
  float Back() const;
  /// The station on the rounding of one end at an angle: 0 degrees where the side ends, 90 in the middle.
  float EndStation(bool front, float degrees) const;
  /// Of the opening around a wheel, and of the outer edge of its lip.
  float ArchRadius() const;
  float LipRadius() const;

  /// `level` is 0 at the sill and 1 at the belt.
  Vec3 Side(float station, float level) const;
  float LevelAtHeight(float station, float y) const;
  /// The hood or the boot lid; `across` is 0 in the middle and 1 at the belt.
  Vec3 Deck(float station, float across) const;
  /// `rise` is 0 at the belt and 1 at the roof's edge.
  Vec3 CabinSide(float station, float rise) const;
  /// The windscreen's or the rear window's surface.
  Vec3 CabinEnd(bool front, float across, float rise) const;
  Vec3 Roof(float station, float across) const;

 private:
  float RoundingStart(bool front) const;
  float BeltHalfWidth() const;
  float BeltHeight(float station) const;
  float Crown(float x) const;
  /// z at the roof's edge of the cabin's upright that stands at this station.
  float HeadOf(float station) const;

  const CarDesign& design_;
  std::vector<Window> windows_;
};

}  // namespace kestro::bake
