#include "MenuTest.h"
#include "engine/scene/Timing.h"

namespace kestro {
namespace {

TEST_F(MenuTest, EscapePausesTheStreetAndReturnsToIt) {
  Boot();
  EnterStreet();
  Tap(Key::Escape);
  ASSERT_TRUE(MenuEsc::me);
  EXPECT_EQ(timing::TimeScale(), 0);
  Run(0.3s);
  Tap(Key::Escape);
  EXPECT_FALSE(MenuEsc::me);
  EXPECT_EQ(timing::TimeScale(), 1);
}

}  // namespace
}  // namespace kestro
