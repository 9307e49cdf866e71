#include "AtTheWheel.h"
#include "game/vehicles/physics/CarPh.h"

namespace kestro {
namespace {

/// Clockwise from +z (degrees).
float Heading(const CarControl& car) { return std::atan2(car.body_dir.x, car.body_dir.z) * kRadToDeg; }

struct LettingGo {
  std::string_view name;
  float most_after;  ///< The most that the car may turn on once the key is up, at any of the speeds (degrees).
};

constexpr LettingGo kCars[] = {
    {"Lexi", 8},     {"Pipit", 8},     {"Vesper", 8.5f}, {"Brawler", 7.5f},
    {"Skarn", 7.5f}, {"Harrow", 6.5f}, {"Dunlin", 7.5f}, {"Mammet", 6},
};

void PrintTo(const LettingGo& car, std::ostream* out) { *out << car.name; }

class Steering : public AtTheWheel, public testing::WithParamInterface<LettingGo> {};
INSTANTIATE_TEST_SUITE_P(, Steering, testing::ValuesIn(kCars), testing::PrintToStringParamName());

// A keyboard driver has only full lock: how far the car goes on turning once the key is up is how well it can be
// aimed. The wheels take a few steps to come straight, and the car may turn on only a little while they do. The
// figures are printed, as the sprint's are.
TEST_P(Steering, LettingGoOfTheSteeringStraightensTheWheelsAtOnceAndTheCarSoonAfter) {
  StartOnProvingGround(GetParam().name);
  for (const float kmh : {30.f, 60.f, 90.f}) {
    SCOPED_TRACE(kmh);
    car->Align({}, {}, 5);
    Steer(0);
    Run(1s);
    AccelerateTo(kmh);
    RunWhile(1s, [&] { Cruise(kmh); });
    const float start = Heading(*car);
    Steer(-1);
    RunWhile(1s, [&] { Cruise(kmh); });
    const float let_go = Heading(*car);
    Steer(0);
    RunWhile(0.5s, [&] { Cruise(kmh); });
    EXPECT_EQ(car->ph_car->ang, 0);
    RunWhile(1.5s, [&] { Cruise(kmh); });
    EXPECT_LT(std::abs(car->body_angularW.y), 0.02f);
    const float held = let_go - start, after = Heading(*car) - let_go;
    std::cout << Format("{:8} {:3.0f} km/h, a second at full lock: {:4.1f}° while held, {:4.1f}° more once let go\n",
                        GetParam().name, kmh, held, after);
    EXPECT_GT(held, 18);
    EXPECT_GT(after, 0);
    EXPECT_LT(after, GetParam().most_after);
  }
}

}  // namespace
}  // namespace kestro
