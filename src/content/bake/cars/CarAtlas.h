#pragma once

#include <string>
#include <vector>

#include "content/bake/toolkit/MeshBuilder.h"

namespace kestro::bake {

class Output;
struct CarDesign;

/// The names of a car model's materials.
namespace car_material {
inline constexpr char kPaint[] = "Paint";
inline constexpr char kTrim[] = "Trim";
inline constexpr char kPlate[] = "Plate";  ///< The number plates alone, so that each car can show its own.
inline constexpr char kWheel[] = "Wheel";
inline constexpr char kGlass[] = "Glass";
inline constexpr char kHeadLamp[] = "HeadLamp";
inline constexpr char kTailLamp[] = "TailLamp";
}  // namespace car_material

inline constexpr char kCarAtlasPath[] = "Textures/Cars/Trim.png";
inline constexpr char kBrokenGlassPath[] = "Textures/Cars/BrokenGlass.png";
inline constexpr char kCarNightAtlasPath[] = "Textures/Cars/TrimAtNight.png";

/// A picture or a plain colour of the one texture that all cars share. A car's vertex colours carry its damage, so
/// whatever is not paint takes its colour from here.
enum class Trim {
  // Pictures
  kTwinHeadLamp,
  kRoundHeadLamp,
  kBlockHeadLamp,
  kLoopTailLamp,
  kRoundTailLamp,
  kBarredTailLamp,
  kUprightTailLamp,
  kDials,
  kMeshGrille,
  kBarGrille,
  kSlotGrille,
  kDiffuser,
  kBadge,
  kRim,
  kShutter,
  kLivery,
  kPlate,       ///< The car's own number plate.
  kName,        ///< The car's name, in chrome on black.
  kBlankPlate,  ///< A plate whose number is too far away to read.
  // Plain colours
  kShadow,
  kPlastic,
  kGlossBlack,
  kTyre,
  kChrome,
  kAlloy,
  kSteel,
  kWhite,
  kAmber,
  kReflector,
  kDarkGlass,
  kLining,
  kDashboard,
  kLeather,
};

/// Each model has this many numbers, side by side in the texture: a car shows number n by shifting its plate
/// material's texture coordinates n times by `kPlateStep`.
inline constexpr int kPlateNumbers = 8;
inline constexpr Vec2 kPlateStep{1.f / kPlateNumbers, 0};

/// Where it lies in the texture. `car` is the place in `CarDesigns`, and matters only for plates and names; a plate
/// is the model's first number.
Rect TrimRegion(Trim trim, int car = 0);
/// The model's numbers, the first being the one it was designed with.
std::vector<std::string> PlateNumbers(const CarDesign& car);
/// Gives the whole mesh that trim; a picture is stretched over coordinates of 0..1.
MeshBuilder Trimmed(MeshBuilder mesh, Trim trim, int car = 0);
MeshBuilder Painted(MeshBuilder mesh);

void BakeCarAtlas(const Output& output);

}  // namespace kestro::bake
