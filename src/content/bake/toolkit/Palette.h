/*
 * Names the shared colours as compile-time constants, grouped by what they are for, and gathers
 * two of the groups into arrays for code that wants to choose among them. Being inline, a constant
 * is one object across the program however many files include it.
 */
#pragma once

#include "engine/math/Color.h"

/// The colours that everything generated is painted from, so that it all belongs to one place.
namespace kestro::bake::palette {

// Masonry
inline constexpr Color kLimestone = Color::Hex(0xe6d9bf), kSandstone = Color::Hex(0xd4b68a),
                       kGranite = Color::Hex(0x9a958f), kConcrete = Color::Hex(0xbdb8ae), kBrick = Color::Hex(0xb25f45),
                       kDarkBrick = Color::Hex(0x80463a), kTerracotta = Color::Hex(0xc86f48),
                       kSlate = Color::Hex(0x56606b);
// Render
inline constexpr Color kChalk = Color::Hex(0xf3efe6), kCream = Color::Hex(0xf2e2b8), kPeach = Color::Hex(0xf0bf9b),
                       kRose = Color::Hex(0xe3a7a0), kMint = Color::Hex(0xb3d6bd), kPowderBlue = Color::Hex(0xaac8dc),
                       kOchre = Color::Hex(0xe0b25c);
// Holds the seven colours of the group above in their order of declaration. A colour added to the
// group has to be added here as well, and inserting it anywhere but at the end shifts the indices
// after it.
inline constexpr Color kPastels[] = {kChalk, kCream, kPeach, kRose, kMint, kPowderBlue, kOchre};
// Ground
inline constexpr Color kAsphalt = Color::Hex(0x54565c), kPaving = Color::Hex(0xc6bdae), kKerb = Color::Hex(0xd6d1c6),
                       kRoadWhite = Color::Hex(0xedebe2), kRoadYellow = Color::Hex(0xecc14a),
                       kSand = Color::Hex(0xe8d3a2), kSoil = Color::Hex(0x76593f), kSea = Color::Hex(0x2a7f9e);
// Plants
inline constexpr Color kGrass = Color::Hex(0x6c9c48), kLeaf = Color::Hex(0x4a8a42), kDeepGreen = Color::Hex(0x2c6242),
                       kBark = Color::Hex(0x6b4f3a), kWood = Color::Hex(0xb0824f);
// Glass, metal and light
inline constexpr Color kBlueGlass = Color::Hex(0x5c93b8), kDarkGlass = Color::Hex(0x26384a),
                       kChrome = Color::Hex(0xdfe3e8), kSteel = Color::Hex(0x9aa3ab), kIron = Color::Hex(0x3b4148),
                       kRust = Color::Hex(0x96522f), kRubber = Color::Hex(0x232427), kLamplight = Color::Hex(0xffdc9c);
// Accents
inline constexpr Color kRed = Color::Hex(0xcf3b32), kOrange = Color::Hex(0xee8130), kYellow = Color::Hex(0xf4c430),
                       kGreen = Color::Hex(0x2f9460), kTeal = Color::Hex(0x1f9799), kBlue = Color::Hex(0x2d66b8),
                       kNavy = Color::Hex(0x22355a), kPlum = Color::Hex(0x74406f);
// Repeats the eight accents by value, so it has to follow their declarations. As with kPastels,
// order and length matter to code that picks by index.
inline constexpr Color kAccents[] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kNavy, kPlum};

}  // namespace kestro::bake::palette
