#include "AtTheWheel.h"
#include "game/vehicles/physics/CarPh.h"

namespace kestro {
namespace {

/// Clockwise from +z (degrees).
float Heading(const CarControl& car) { return std::atan2(car.body_dir.x, car.body_dir.z) * kRadToDeg; }

// A keyboard driver has only full lock: how far the car goes on turning once the key is up is how well it can be
// aimed. The figures are printed, as the sprint's are.
TEST_F(AtTheWheel, LettingGoOfTheSteeringStraightensTheWheelsAtOnceAndTheCarSoonAfter) {
  StartOnProvingGround("Lexi");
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
    EXPECT_LT(std::abs(car->body_angularW.y), 0.1f);
    const float held = let_go - start, after = Heading(*car) - let_go;
    std::cout << Format("{:3.0f} km/h, a second at full lock: {:4.1f}° while held, {:4.1f}° more once let go\n", kmh,
                        held, after);
    EXPECT_GT(held, 25);
    EXPECT_GT(after, 0);
    EXPECT_LT(after, held);
  }
}

}  // namespace
}  // namespace kestro
