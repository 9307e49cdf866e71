#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/bake/cars/CarAtlas.h"

namespace kestro::bake {

/// One car: its shape, for the baker, and its character, for its template. Lengths are metres, with y = 0 on the
/// ground and z = 0 midway between the axles.
struct CarDesign {
  struct Wheels {
    float base = 2.7f;
    float radius = 0.33f;
    float width = 0.23f;
    float rim = 0.68f;  ///< Share of the radius.
    int spokes = 5;
    Trim finish = Trim::kAlloy;
    float clearance = 0.05f;  ///< Between tyre and arch.
  };
  /// The nose or the tail of the body.
  struct End {
    float z = 0;
    float height = 0;
    float depth = 0.42f;  ///< How far back its rounding reaches.
    float boxiness = 4;   ///< Seen from above: 2 is an ellipse, 10 nearly square.
    float rake = 0;       ///< How far its top is set back.
    float lift = 0.05f;   ///< Of its lower edge, above the sills.
  };
  /// Everything below the windows.
  struct Body {
    float half_width = 0.88f;
    float sill = 0.19f;
    float belt = 0.93f;       ///< Height at the foot of the windscreen.
    float rear_belt = 0.98f;  ///< Height at the foot of the rear window.
    float flare = 0.02f;      ///< How far the wings swell over the wheels.
    End nose, tail;
  };
  /// Where an upright edge of the cabin meets the belt and the roof (z).
  struct Post {
    float foot = 0;
    float head = 0;
  };
  struct Cabin {
    Post front, back;
    float height = 1.45f;
    float roof_half_width = 0.6f;
    std::vector<Post> posts;  ///< The rear edge of each side window, from the front.
    int doors = 2;            ///< On each side, under the first windows.
    float seat_height = 0.54f;
    std::vector<float> seat_rows;  ///< z of the hips, from the front.
  };

  enum class Face { kFront, kBack, kSide, kTop };
  enum class Role { kTrim, kLamp };
  /// A flat piece laid onto the body as seen from one face. One that is off the centre line has a twin opposite.
  struct Fitting {
    Face face = Face::kFront;
    Trim trim = Trim::kPlastic;
    Vec2 center;  ///< (x, y) on the ends, (z, y) on the sides, (x, z) on top.
    Vec2 size;
    float rounding = 0;  ///< Corner radius.
    float slant = 0;     ///< How much its lower edge rises for each metre outwards.
    float taper = 0;     ///< How much narrower it is at the bottom, as a share of its width.
    Role role = Role::kTrim;
  };

  enum class Extra {
    kCladding,
    kChromeBumpers,
    kPlasticBumpers,
    kLipSpoiler,
    kRoofSpoiler,
    kWing,
    kHoodScoop,
    kRoofRack,
    kSpareWheel,
    kBullBar,
    kSideSteps,
    kRoofLamps,
    kLoadBed,
    kCargoBox,
    kRearDoors,
    kExhaust,
    kTwinExhausts,
    kAerial,
  };

  enum class Drive { kFrontWheels, kRearWheels, kAllWheels };
  struct Handling {
    float mass = 1250;  ///< (kg)
    Drive drive = Drive::kAllWheels;
    float power = 1;        ///< Against the saloon's.
    float top_speed = 200;  ///< About where the engine gives out (km/h).
    float grip = 1.8f;
    float tail_grip = 1;  ///< Against the front's. Tyres that drive alone need more, or nothing would hold the tail.
    float top_heaviness = 0.34f;  ///< The centre of mass's height, as a share of the half width. It makes a car lean.
    float travel = 0.14f;         ///< Of the suspension.
    float damper = 0.13f;
    float toughness = 1;  ///< Divides the damage of a crash.
    /// The share of a falling spin lost in each step while the driver does not steer. Keyboard steering is full lock
    /// or nothing, and with the tyres alone the car turns on long after the key comes up.
    float spin_damping = 0.15f;
    /// How hard the spin is held back just after the steering is let go or thrown to the other side, 0..1: the hold
    /// settles at this / (1 - this) times (0.01 + the speed in m/s / 1000) of the spin a step. 0 is none.
    float swerve_hold = 0.9f;

    float RearGrip() const { return grip * tail_grip; }
  };

  /// What it sounds like.
  struct Voice {
    int cylinders = 6;
    float firing_hz = 84;  ///< At about a third of the red line.
    float pipe_hz = 190;   ///< Where the exhaust rings.
    float burble = 0.18f;  ///< How unevenly the cylinders fire, 0..1.
    float rasp = 0.25f;    ///< 0 is muffled, 1 an open pipe.
    float knock = 0;       ///< A diesel's, 0..1.
    std::string_view horn = "Town";
  };

  enum class Category { kTown, kSport, kCountry, kOffRoad, kLorry };

  std::string name;  ///< Of its template, and as it is shown.
  std::string plate;
  Category category = Category::kTown;
  int price = 0;  ///< Coins.
  Color color;    ///< As it stands in the showroom.
  Handling handling;
  Voice voice;
  Wheels wheels;
  Body body;
  Cabin cabin;
  std::vector<Fitting> fittings;
  std::vector<Extra> extras;

  bool Has(Extra extra) const;
  bool SitsLow() const;
  /// z of the rearmost point.
  float RearEnd() const;
  /// The centre of a right-hand wheel at rest.
  Vec3 WheelCenter(bool front) const;
  /// Height of the model's origin above the ground.
  float OriginHeight() const;
  std::string EnginePath() const { return "Engines/" + name; }
  std::string EngineSoundPath() const { return "Sounds/Engines/" + name + ".wav"; }
  std::string ModelPath() const { return "Models/Cars/" + name + ".glb"; }
};

std::span<const CarDesign> CarDesigns();

}  // namespace kestro::bake
