#pragma once

#include <array>
#include <string_view>

#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"

/// The island's named places, for scene builders and tests. x is east and z north; the generators keep these spots
/// clear and build round them.
namespace kestro::places {

inline constexpr float kSeaLevel = -4;
inline constexpr float kKerbHeight = 0.14f;  ///< Pavements and plots lie this far above the street.
inline constexpr float kMapHalfSize = 1200;  ///< The map picture covers this far from the origin (m).
/// The island with its shores and beaches, along x and z (m).
inline constexpr Rect kLand = Rect::FromCorners({-1080, -1000}, {1040, 945});

/// A spot on the ground, and a heading.
struct Place {
  Vec3 position;
  float yaw = 0;  ///< Degrees clockwise from north.

  Quat Rotation() const { return Quat::FromEuler(0, yaw, 0); }
};

/// On the garden path, looking across the park at the towers.
inline constexpr Place kHome{{-536, kKerbHeight, -195}, 90};
/// Where the player first stands: on the pavement at the mouth of the drive, where the view that starts along +z finds
/// the car a few steps ahead and the street beyond it.
inline constexpr Place kHomeStart{{-529, kKerbHeight, -202}, 0};
/// Where a camera stands to show the home, looking along its heading up the street past the home car, while the street
/// round it streams in. Once the player stands there, the loading screen moves it to the player camera's own pose.
inline constexpr Place kHomeCamera{{-524, 4, -203}, 345};
/// At the kerb in front of the house, just north of the drive, on the street's parking side with its wheels in the
/// street: it points up the long straight street that the player sees at the start, on his side of it, so that a
/// newcomer who gets in and holds W drives along the kerb. It is got into from the pavement.
inline constexpr Place kHomeCar{{-525.3f, 0, -196}, 0};
/// No car is parked this far ahead of the home car along its kerb: over the side street's mouth and on up to the
/// avenue, so that held straight on it has the whole street to learn to steer in (m).
inline constexpr float kHomeCarRunOut = 185;
inline constexpr Place kHospital{{-128, kKerbHeight, 195}, 90};
inline constexpr Place kCarLot{{-132, kKerbHeight, -195}, 90};
/// Forecourts, facing the street.
inline constexpr std::array<Place, 3> kGarages{
    {{{-310, kKerbHeight, -419}, 0}, {{645, kKerbHeight, 24}, 180}, {{80, kKerbHeight, 419}, 180}}};
/// A wide paved yard with ramps round its rim; 60 m about this spot are empty and level.
inline constexpr Place kStuntYard{{715, kKerbHeight, 540}, 0};
/// The harbour's apron, 30 m from an open edge of the quay and facing it.
inline constexpr Place kQuay{{984, kKerbHeight, 0}, 90};

// Spots in a traffic lane, facing along it.
inline constexpr Place kDowntown{{80, 0, -7.3f}, 90};
inline constexpr Place kOldTown{{80, 0, -541.9f}, 90};
inline constexpr Place kBrickQuarter{{141.9f, 0, 470}, 0};
inline constexpr Place kSuburb{{-518.1f, 0, -330}, 0};
inline constexpr Place kHarbour{{731.9f, 0, -100}, 0};
/// The ends of the avenue, which crosses the island in a straight line but for the monument's circus at x = -100.
inline constexpr Place kAvenueWest{{-890, 0, -7.3f}, 90};
inline constexpr Place kAvenueEast{{860, 0, 7.3f}, 270};

/// A gun lying about.
struct Pickup {
  std::string_view weapon;
  Vec3 position;  ///< On the ground.
};
inline constexpr std::array<Pickup, 9> kPickups{{
    {"Gun", {-538.5f, kKerbHeight, -191}},  // On the lawn by the garden path, left of the home car.
    {"Uzi", {-507, kKerbHeight, -195}},     // On the park path, short of the first bench.
    {"Ak47", {-404, kKerbHeight, -195}},
    {"Gun", {-124, kKerbHeight, 202}},
    {"Uzi", {-100, kKerbHeight, -22}},
    {"Gun", {-304, kKerbHeight, -416}},
    {"Uzi", {86, kKerbHeight, 416}},
    {"Ak47", {975, kKerbHeight, 12}},
    {"Ak47", {651, kKerbHeight, 21}},
}};

}  // namespace kestro::places
