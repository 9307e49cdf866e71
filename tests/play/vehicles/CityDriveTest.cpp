#include <gmock/gmock.h>

#include "AtTheWheel.h"
#include "content/bake/city/Places.h"
#include "content/bake/city/plan/Layout.h"
#include "content/bake/city/plan/Terrain.h"
#include "engine/scene/Scene.h"
#include "game/ai/TrafficSpawner.h"
#include "game/vehicles/physics/CarEngine.h"
#include "game/vehicles/physics/CarPh.h"
#include "game/vehicles/physics/CarPhWheel.h"
#include "game/vehicles/surfaces/PhysicMaterialData.h"

namespace kestro {
namespace {

using bake::Polyline;

/// The player's car on the real island, with the roads to itself.
class CityDrive : public AtTheWheel {
 protected:
  /// What the car went through.
  struct Ride {
    int knocks = 0;          ///< Of the body against anything.
    float hardest_jolt = 0;  ///< The greatest change of vertical speed in one frame (m/s).
    float highest = 0;
    int frames_in_the_air = 0;
    std::set<std::string> surfaces;
  };

  void StartInCity(std::string_view car_name, Vec3 position, float yaw) {
    Boot();
    EnterStreet();
    for (TrafficSpawner* spawner : scene::FindAll<TrafficSpawner>()) spawner->SetEnabled(false);
    TakeCar(car_name);
    PlaceInCity(position, yaw);
    car->CollisionEvent = [this](const Contact&, bool begins, SceneObject&) { ride.knocks += begins; };
  }

  /// Runs a frame.
  void Drive() {
    const float climb = car->body_linearW.y;
    RunFrames();
    ride.hardest_jolt = Max(ride.hardest_jolt, std::abs(car->body_linearW.y - climb));
    ride.highest = Max(ride.highest, car->body_pos.y);
    ride.frames_in_the_air += car->ph_car->is_fly;
    for (const Ref<CarPhWheel>& wheel : car->ph_car->wheels) {
      const Ref<PhysicMaterialData> ground = wheel->contactInfo.phMatData();
      if (wheel->contactInfo.isInContact) ride.surfaces.insert(ground ? ground->mat->name : "none");
    }
  }

  /// Steers along the line from its start to its end, held to `kmh`; stuck if it takes three times as long as at
  /// `pace_kmh`.
  void Follow(const Polyline& line, float kmh, float pace_kmh = 0) {
    float along = 0;
    const int most_frames = RoundToInt(3 * 60 * line.Length() * kMpsToKmh / (pace_kmh > 0 ? pace_kmh : kmh)) + 300;
    for (int frame = 0; along < line.Length() - 1; ++frame) {
      ASSERT_LT(frame, most_frames) << "stuck at " << car->body_pos.x << ", " << car->body_pos.z;
      const Vec2 here = car->body_pos.XZ();
      along += Max(Dot(here - line.At(along).point, line.At(along).direction), 0);
      const bake::Station ahead = line.At(along + 5 + car->linM * 0.45f);
      Steer(Cross(car->body_dir.XZ().Normalized(), (ahead.point + ahead.direction * 2 - here).Normalized()) * 1.1f);
      Cruise(kmh);
      Drive();
    }
  }

  void StartAndFollow(std::string_view car_name, const Polyline& line, float kmh) {
    StartInCity(car_name, bake::terrain::OnStreet(line.Start().point), bake::YawOf(line.Start().direction));
    Follow(line, kmh);
  }

  Ride ride;
};

/// The street that passes nearest to a spot.
Polyline StreetAt(Vec2 spot) {
  return std::ranges::min(bake::DrawStreets(), {}, [&](const auto& street) { return street.course.DistanceTo(spot); })
      .course;
}

TEST_F(CityDrive, TheRingRoadIsSmoothAllTheWayRound) {
  StartAndFollow("Lexi", StreetAt({900, 100}).Offset(bake::ProfileOf(bake::RoadClass::kHighway).LaneOffset(0)), 110);
  EXPECT_EQ(ride.knocks, 0);
  EXPECT_LT(ride.hardest_jolt, 0.2f);
  EXPECT_EQ(ride.surfaces, std::set<std::string>{"Asphalt"});
}

TEST_F(CityDrive, TheLowestCarCrossesTheBridgeAtSpeed) {
  StartAndFollow("Vesper", Polyline({places::kDowntown.position.XZ(), {800, places::kDowntown.position.z}}), 150);
  EXPECT_GT(ride.highest, 2);
  EXPECT_EQ(ride.knocks, 0);
}

TEST_F(CityDrive, TheLorryClimbsTheHill) {
  const Polyline climb = StreetAt(bake::terrain::kSummit + bake::Heading(180) * 140);
  StartAndFollow("Mammet", climb.Slice(15, climb.Length() - 20), 40);
  EXPECT_GT(ride.highest, bake::terrain::Height(bake::terrain::kSummit) - 5);
  EXPECT_EQ(ride.knocks, 0);
}

// The last 50 m up to the top of the hill street climb 5.5 m, at up to 14 %. Taken from a standstill with the
// throttle held down, they bring a car well past the speed at which traffic cruises (31 km/h).
struct HillClimb {
  std::string_view car;
  float least_kmh;  ///< At the top.
};

class HillClimbs : public CityDrive, public testing::WithParamInterface<HillClimb> {};

TEST_P(HillClimbs, FullThrottleClimbsTheHillStreetWellAboveTownSpeed) {
  const Polyline street = StreetAt(bake::terrain::kSummit + bake::Heading(180) * 140);
  const Polyline climb = street.Slice(street.Length() - 70, street.Length() - 20);
  StartInCity(GetParam().car, bake::terrain::OnStreet(climb.Start().point), bake::YawOf(climb.Start().direction));
  const float foot = car->body_pos.y;
  Follow(climb, kInfinity, 20);
  std::printf("%s: %.1f km/h at the top, %.1f m up, gear %d\n", GetParam().car.data(), Kmh(), car->body_pos.y - foot,
              car->ph_car->engine->cur_gear);
  EXPECT_GT(Kmh(), GetParam().least_kmh);
  EXPECT_EQ(ride.knocks, 0);
}

INSTANTIATE_TEST_SUITE_P(, HillClimbs, testing::Values(HillClimb{"Lexi", 45}, HillClimb{"Vesper", 39}),
                         [](const auto& info) { return std::string(info.param.car); });

TEST_F(CityDrive, TheLowestCarMountsAKerbAndFeelsEachSurface) {
  StartAndFollow("Vesper", Polyline({{-521, -336.7f}, {-510.8f, -330.8f}}), 30);
  EXPECT_THAT(ride.surfaces, testing::ElementsAre("Asphalt", "Grass", "Paving"));
  EXPECT_EQ(ride.knocks, 0);
}

// A run-up to a ramp, over it and on past where the car lands.
struct Jump {
  const char* name;
  Vec2 from, to;
  float kmh;
};

class Jumps : public CityDrive, public testing::WithParamInterface<Jump> {};

// The stunt yard's asphalt lies on its grass, and tiles of both meet where a car lands off the high ramp.
TEST_P(Jumps, ARampThrowsTheCarWhichLandsOnItsWheelsAndLittleHarmed) {
  StartAndFollow("Lexi", Polyline({GetParam().from, GetParam().to}), GetParam().kmh);
  EXPECT_GT(ride.frames_in_the_air, 45);
  EXPECT_GT(Uprightness(), 0.99f);
  EXPECT_GT(car->live(), Control::kFullHealth - 10);
}

INSTANTIATE_TEST_SUITE_P(, Jumps,
                         testing::Values(Jump{"Harbour", {979, 10}, {979, 140}, 70},
                                         Jump{"StuntYard", {721.8f, 439.6f}, {633.4f, 528}, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestro
