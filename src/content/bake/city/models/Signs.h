#pragma once

#include "content/bake/city/Textures.h"
#include "content/bake/city/models/Assembly.h"

namespace kestro::bake {

/// The pictures of the sheet that signs, lamps and other small things share.
enum class Picture {
  kWhite,
  kBulb,   ///< Pale by day and bright at night.
  kAmber,  ///< A signal's lens, the one that is lit.
  kGiveWay,
  kSpeedLimit,
  kParking,
  kBusStop,
  kChevrons,
  kClock,
  kFirstAid,
  kRedLens,  ///< A signal's dark lenses.
  kGreenLens,
  kHospital,
  kGarage,
  kCarLot,
  kHotel,
  kAdvertSoda,
  kAdvertTyres,
  kAdvertRadio,
};

/// An assembly that can show pictures.
class Signage : public Assembly {
 public:
  Signage();

  /// In texture coordinates.
  static Rect RegionOf(Picture picture);

  /// An upright picture that faces the heading `yaw`.
  void Board(Picture picture, Vec3 centre, Vec2 size, float yaw = 0);
  /// A regular polygon cut from the middle of a picture, with a grey back; it faces +z, and has a corner at the bottom.
  void Plate(Picture picture, Vec3 centre, float radius, int corners);
  /// A piece that shines at night.
  void Bulb(MeshBuilder piece, Vec3 position, Picture light = Picture::kBulb);
};

MaterialSpec SignMaterial();
void PaintSigns(Textures& textures);

}  // namespace kestro::bake
